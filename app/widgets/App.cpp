#include "app/widgets/App.h"

#include "wizard/Session.h"

#include "app/RecentFiles.h"
#include "app/Settings.h"
#include "app/Version.h"
#include "app/WindowPlacement.h"
#include "app/widgets/AboutBox.h"
#include "app/widgets/AppFont.h"
#include "app/widgets/ExportCommands.h"
#include "app/widgets/HelpCommands.h"
#include "app/widgets/LogWindow.h"
#include "app/widgets/MenuBar1.h"
#include "app/widgets/RecentMenu.h"
#include "app/widgets/RosterWindow.h"
#include "app/widgets/SkillBrowser.h"
#include "app/widgets/WelcomePanel.h"
#include "store/CharacterDatabaseLocation.h"
#include "store/ResourceFolder.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/layout/PlainWords.h"
#include "wizard/widgets/MainWindow.h"

#include "charfile/CharacterFile.h"
#include "print/CharacterSheet.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Where the file dialogs start: the Documents folder, or the home folder
// on a desktop that has none.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// The icon theme's copy once the package is installed; else the emblem the
// program carries in itself, as when it runs from the build tree.
QIcon applicationIcon()
{
    QIcon emblem;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        emblem.addFile(sizes.next());
    return QIcon::fromTheme(QStringLiteral(CORVANTIS_APP_ID), emblem);
}

// What the settings file calls what it keeps.
namespace key {
const QString OpenFolder = QStringLiteral("Folders/Open");
const QString SaveFolder = QStringLiteral("Folders/Save");
const QString ExportFolder = QStringLiteral("Folders/Export");
const QString GenerateFolder = QStringLiteral("Folders/Generate");
const QString OwnDice = QStringLiteral("Edit/OwnDice");
const QString WindowPosition = QStringLiteral("MainWindow/Position");
const QString DrawerOpen = QStringLiteral("Drawer/Open");
const QString DrawerWidth = QStringLiteral("Drawer/Width");
} // namespace key

} // namespace

App::App(int& argc, char** argv, const QString& resourceFolder) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Corvantis"));
    setApplicationVersion(corvantisVersion());
    // The desktop entry's name: Wayland's app id, by which the desktop
    // finds the entry's name and icon for the window.
    setDesktopFileName(QStringLiteral(CORVANTIS_APP_ID));
    setWindowIcon(applicationIcon());
    setFont(applicationFont());
    resources_ = resourceFolder.isEmpty() ? GetResourceFolder(applicationFilePath()) : resourceFolder;
    handOverRetry_.setSingleShot(true);
    handOverRetry_.setInterval(200);
    connect(&handOverRetry_, &QTimer::timeout, this, &App::openHandedOverFile);
}

App::~App()
{
    window_.reset();
}

QString App::characterDatabase()
{
    // An installed bundle is read-only to its user, so the character then
    // lives in a copy in the user's data folder.
    if (characterDatabase_.isEmpty()) {
        const CharacterDatabaseLocation characters = characterDatabasePath(resources_, QStandardPaths::writableLocation(
                                                                                           QStandardPaths::AppDataLocation));
        for (const QString& said : {characters.notice, characters.problem})
            if (!said.isEmpty())
                qWarning("corvantis: %s", qPrintable(said));
        characterDatabase_ = characters.path;
    }
    return characterDatabase_;
}

void App::useScratchDatabase(const QString& path)
{
    characterDatabase_ = path;
    scratch_ = true;
}

void App::start()
{
    settings_ = std::make_unique<Settings>();
    recent_ = new RecentFiles(*settings_, this);
    session_ = std::make_unique<Session>(SessionFiles{resources_, characterDatabase(), scratch_});
    window_ = std::make_unique<MainWindow>(*session_);
    window_->setSaveCommand([this] { return saveWithDialog(); });
    window_->setPrintCommand([this] { _FilePrintMenuItem_Action(); });
    shell_ = std::make_unique<Shell>(window_->main(), this);
    shell_->setLogOpensByItself(settings_->value(key::DrawerOpen, true).toBool());
    connect(window_.get(), &MainWindow::actionFinished, this, [this] {
        noteFiled();
        dismissWelcome();
    });
    connect(&window_->main().log(), &LogModel::touched, this, &App::dismissWelcome);
    connect(window_.get(), &MainWindow::closing, this, &App::rememberWindow);
    buildMenuBar();
    showWelcome();
    placeMainWindow();
    window_->show();
    // The keyboard is on "Roll", and its focus frame says so from the first
    // moment, not only once Tab has been pressed (showing clears the mark).
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    for (const QString& path : std::exchange(pendingOpens_, {}))
        Event_OpenDocument(path);
}

void App::buildMenuBar()
{
    // What each item does; items not listed belong to later features.
    const QHash<QString, std::function<bool()>> handlers = {
        {QStringLiteral("AboutMenuItem"), [this] { return _AboutMenuItem_Action(); }},
        {QStringLiteral("ShowLogMenuItem"), [this] { return _ShowLogMenuItem_Action(); }},
        {QStringLiteral("FilePrintMenuItem"), [this] { return _FilePrintMenuItem_Action(); }},
        {QStringLiteral("FilePageSetupMenuItem"), [this] { return _FilePageSetupMenuItem_Action(); }},
        {QStringLiteral("ShowSkillsMenuItem"), [this] { return _ShowSkillsMenuItem_Action(); }},
        {QStringLiteral("FileOpenMenuItem"), [this] { return _FileOpenMenuItem_Action(); }},
        {QStringLiteral("FileSaveMenuItem"), [this] { return _FileSaveMenuItem_Action(); }},
        {QStringLiteral("FileQuit"), [this] { return window_->close(); }},
    };
    // The Edit items act on whichever text field has the keyboard focus.
    const QHash<QString, std::function<void(QLineEdit*)>> editing = {
        {QStringLiteral("EditUndo"), &QLineEdit::undo},
        {QStringLiteral("EditRedo"), &QLineEdit::redo},
        {QStringLiteral("EditCut"), &QLineEdit::cut},
        {QStringLiteral("EditCopy"), &QLineEdit::copy},
        {QStringLiteral("EditPaste"), &QLineEdit::paste},
        {QStringLiteral("EditClear"), &QLineEdit::del},
        {QStringLiteral("EditSelectAll"), &QLineEdit::selectAll},
    };

    QMenuBar* bar = window_->menuBar();
    QHash<QString, QMenu*> menus;
    int count = 0;
    const MenuItemSpec* items = menuBar1Items(&count);
    for (int i = 0; i < count; ++i) {
        const MenuItemSpec& item = items[i];
        QMenu*& menu = menus[QLatin1String(item.menu)];
        if (menu == nullptr) {
            menu = bar->addMenu(QString::fromUtf8(item.menuText));
            menu->setObjectName(QLatin1String(item.menu));
        }
        if (item.name == nullptr) {
            menu->addSeparator();
            continue;
        }
        const QString name = QLatin1String(item.name);
        QAction* action = menu->addAction(QString::fromUtf8(item.text));
        action->setObjectName(name);
        action->setShortcut(item.shortcut);
        // An item in short ("Print VLB Form 2…") says what it means while
        // the pointer rests on it.
        if (const QString plain = plainWordsIn(action->text()); !plain.isEmpty()) {
            action->setToolTip(plain);
            action->setStatusTip(plain);
            menu->setToolTipsVisible(true);
        }
        items_.insert(name, action);
        if (const auto handler = handlers.value(name)) {
            connect(action, &QAction::triggered, this, [this, handler] { window_->main().action([&] { handler(); }); });
        } else if (const auto edit = editing.value(name)) {
            const bool undo = name == QLatin1String("EditUndo");
            const bool redo = name == QLatin1String("EditRedo");
            connect(action, &QAction::triggered, this, [this, edit, undo, redo] {
                auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                // Outside a text field, Undo and Redo take the character's
                // steps back and again.
                const bool character = field == nullptr || field->isReadOnly();
                if (undo && character)
                    window_->main().undo();
                else if (redo && character)
                    window_->main().redo();
                else if (field != nullptr)
                    edit(field);
            });
        }
    }
    // Not wrapped in an action of its own: the roll is the player's action.
    if (QAction* roll = items_.value(QStringLiteral("FileRollMenuItem")))
        connect(roll, &QAction::triggered, window_.get(), &MainWindow::rollNewCharacter);
    addGenerateCommand(menus.value(QStringLiteral("FileMenu")), items_.value(QStringLiteral("FileRollMenuItem")));
    // Open Recent beside Open.
    if (QMenu* file = menus.value(QStringLiteral("FileMenu")))
        addRecentMenu(file, items_.value(QStringLiteral("FileRollMenuItem")), *recent_,
                      [this](const QString& path) { openRecent(path); });
    addExportCommands(
        *window_, menus.value(QStringLiteral("FileMenu")), items_.value(QStringLiteral("FilePageSetupMenuItem")),
        menus.value(QStringLiteral("EditMenu")), items_.value(QStringLiteral("EditPaste")),
        [this] { return settings_->folder(key::ExportFolder, documentsFolder()); },
        [this](const QString& file) { settings_->setFolderOf(key::ExportFolder, file); });
    addHelpCommands(*window_, menus.value(QStringLiteral("HelpMenu")));
    if (QAction* own = items_.value(QStringLiteral("OwnDiceMenuItem"))) {
        own->setCheckable(true);
        connect(own, &QAction::toggled, this, [this](bool on) {
            window_->main().setOwnDice(on);
            settings_->setValue(key::OwnDice, on);
        });
        own->setChecked(settings_->value(key::OwnDice, false).toBool());
    }
    if (QAction* keep = items_.value(QStringLiteral("UndoKeepsDiceMenuItem"))) {
        keep->setCheckable(true);
        connect(keep, &QAction::toggled, this, [this](bool on) { window_->main().setUndoKeepsDice(on); });
    }
    menuTextsChanged();
}

void App::addGenerateCommand(QMenu* file, QAction* after)
{
    if (file == nullptr)
        return;
    // Right after "Open Character…": the other way to get characters.
    const QList<QAction*> actions = file->actions();
    const auto at = actions.indexOf(after);
    QAction* before = at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
    auto* generate = new QAction(QStringLiteral("&Generate Characters\u2026"), file);
    generate->setObjectName(QStringLiteral("GenerateMenuItem"));
    file->insertAction(before, generate);
    items_.insert(generate->objectName(), generate);
    connect(generate, &QAction::triggered, this, &App::showGenerateDialog);
}

void App::showGenerateDialog()
{
    if (generate_ == nullptr)
        generate_ = new GenerateDialog(
            resources_,
            settings_->folder(key::GenerateFolder, QDir(documentsFolder()).filePath(QStringLiteral("Corvantis Crew"))),
            [this](const GenerateDialog::Finished& finished) { showRoster(finished); }, window_.get());
    generate_->show();
    generate_->raise();
    generate_->activateWindow();
}

void App::showRoster(const GenerateDialog::Finished& finished)
{
    if (roster_ == nullptr) {
        roster_ = new RosterWindow([this](const QString& path) { Event_OpenDocument(path); }, window_.get());
        // Over the main window and on its screen, as the other windows open.
        QRect place(QPoint(), roster_->size());
        place.moveCenter(window_->frameGeometry().center());
        if (const QScreen* screen = window_->screen()) {
            const QRect free = screen->availableGeometry();
            place.moveBottom(std::min(place.bottom(), free.bottom()));
            place.moveRight(std::min(place.right(), free.right()));
            place.moveTopLeft(QPoint(std::max(place.left(), free.left()), std::max(place.top(), free.top())));
        }
        roster_->move(place.topLeft());
    }
    const BatchOptions& options = finished.options;
    settings_->setValue(key::GenerateFolder, options.outDir);
    const auto made = static_cast<int>(finished.result.rows.size());
    QString about = QStringLiteral("%1 %2 of %3, %4, seed %5, saved in %6 with roster.csv.")
                        .arg(made)
                        .arg(made == 1 ? QStringLiteral("character") : QStringLiteral("characters"))
                        .arg(options.count)
                        .arg(policyName(options.player.policy))
                        .arg(options.seed)
                        .arg(QDir::toNativeSeparators(options.outDir));
    roster_->showRoster(finished.result.rows, options.outDir, about);
    roster_->show();
    roster_->raise();
    roster_->activateWindow();
}

void App::menuTextsChanged()
{
    // "Show Log" or "Hide Log", each with its mnemonic.
    if (QAction* log = items_.value(QStringLiteral("ShowLogMenuItem")))
        log->setText(QString(shell_->showLogText()).replace(QStringLiteral("Log"), QStringLiteral("&Log")));
    if (QAction* skills = items_.value(QStringLiteral("ShowSkillsMenuItem")))
        skills->setText(QString(shell_->showSkillsText()).replace(QStringLiteral("Skills"), QStringLiteral("S&kills")));
}

namespace {

// The room a window manager's frame takes around a window; none is known
// before it has framed the window.
QMargins frameMargins(const QWidget* window)
{
    return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
}

} // namespace

void App::placeMainWindow()
{
    window_->adjustSize();
    const QMargins frame = frameMargins(window_.get());
    // The drawer, when it opens, widens the window by itself and its handle.
    const int drawerWidth = rememberedDrawerWidth() +
                            window_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window_.get());
    const QSize size = window_->size().grownBy(frame);
    // Where the player left it, if that is still on a screen.
    const QVariant remembered = settings_->value(key::WindowPosition);
    if (remembered.canConvert<QPoint>() && remembered.toPoint() != QPoint()) {
        QList<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens << screen->availableGeometry();
        const int drawer = settings_->value(key::DrawerOpen, true).toBool() ? drawerWidth : 0;
        if (const auto place = rememberedWindowPosition(remembered.toPoint(), size, drawer, screens)) {
            window_->move(*place);
            return;
        }
    }
    window_->move(mainWindowPosition(size, drawerWidth, window_->screen()->availableGeometry()));
}

int App::rememberedDrawerWidth() const
{
    // Never narrower than it opens, never wider than a screen would hold
    // beside the pages: a hand-edited file may say anything.
    const int width = settings_->value(key::DrawerWidth, LogWindow::DefaultSize.width()).toInt();
    const int widest = window_->screen()->availableGeometry().width() - window_->centralWidget()->width();
    return std::clamp(width, LogWindow::DefaultSize.width(), std::max(LogWindow::DefaultSize.width(), widest));
}

void App::rememberWindow()
{
    if (!window_->isMaximized() && !window_->isFullScreen())
        settings_->setValue(key::WindowPosition, window_->pos());
    // A sitting that never showed the log leaves its state as it was.
    if (log_ != nullptr) {
        settings_->setValue(key::DrawerOpen, log_->isVisible());
        settings_->setValue(key::DrawerWidth, log_->isVisible() ? log_->width() : drawerWidth_);
    }
}

LogWindow& App::logWindow()
{
    if (log_ == nullptr) {
        log_ = new LogWindow(window_->main().log(), window_.get());
        log_->hide();
        drawerWidth_ = rememberedDrawerWidth();
        // From here the window's size is set by fitMainWindow, so that the
        // drawer can be widened.
        window_->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        window_->addDockWidget(Qt::RightDockWidgetArea, log_);
        connect(log_, &LogWindow::closed, this, [this] {
            drawerWidth_ = log_->width();
            shell_->logWindowClosed();
            fitMainWindow();
        });
        const auto showRolls = [this] {
            QStringList lines;
            for (const RollRecord& roll : window_->main().rolls())
                lines << roll.explanation();
            log_->showRolls(lines);
        };
        connect(window_.get(), &MainWindow::actionFinished, log_, showRolls);
        showRolls();
    }
    return *log_;
}

void App::setLogWindowVisible(bool visible)
{
    if (!visible && log_ != nullptr && log_->isVisible())
        drawerWidth_ = log_->width();
    logWindow().setVisible(visible);
    fitMainWindow();
}

// The window grows by the drawer and shrinks again without it; a window
// that would now leave the screen moves back onto it.
void App::fitMainWindow()
{
    const int pagesWidth = window_->centralWidget()->width();
    const int height = window_->sizeHint().height();
    if (!log_->isVisible()) {
        window_->setFixedSize(pagesWidth, height);
        return;
    }
    // Only the drawer's width can change, so only the window's width; a
    // drawer opened again keeps the width it was given.
    const int separator = window_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window_.get());
    window_->setMinimumSize(pagesWidth + separator + log_->minimumWidth(), height);
    window_->setMaximumSize(QWIDGETSIZE_MAX, height);
    window_->resize(pagesWidth + separator + drawerWidth_, height);
    const QRect available = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    if (frame.right() > available.right())
        window_->move(std::max(available.left(), window_->x() - (frame.right() - available.right())), window_->y());
}

namespace {

// A window the player asked for opens centred on the main window and takes
// the keyboard; Escape closes it.
void presentOver(QWidget* window, const QWidget* over)
{
    window->move(over->frameGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    window->show();
    window->raise();
    window->activateWindow();
}

// Escape pressed anywhere in the window, and left unused by the widget that
// had it, closes the window.
class CloseOnEscape : public QObject {
public:
    explicit CloseOnEscape(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            window_->close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

void closeOnEscape(QWidget* window)
{
    new CloseOnEscape(window);
}

} // namespace

void App::setSkillsWindowVisible(bool visible)
{
    if (skills_ == nullptr) {
        Main& main = window_->main();
        skills_ = new SkillBrowser(
            [&main] {
                QStringList names;
                main.action([&] { names = main.allSkills(); });
                return names;
            },
            [&main](const QString& skill) {
                QString text;
                main.action([&] { text = main.skillDescription(skill); });
                return text;
            },
            window_.get());
        connect(skills_, &SkillBrowser::closed, this, [this] { shell_->skillsWindowClosed(); });
        closeOnEscape(skills_);
    }
    if (visible)
        presentOver(skills_, window_.get());
    else
        skills_->hide();
}

void App::showAboutBox()
{
    if (about_ == nullptr) {
        about_ = new AboutBox(resources_, window_.get());
        closeOnEscape(about_);
    }
    presentOver(about_, window_.get());
}

bool App::_AboutMenuItem_Action()
{
    return shell_->_AboutMenuItem_Action();
}
bool App::_ShowLogMenuItem_Action()
{
    return shell_->_ShowLogMenuItem_Action();
}
bool App::_ShowSkillsMenuItem_Action()
{
    return shell_->_ShowSkillsMenuItem_Action();
}

namespace {

QString characterFilter()
{
    return QStringLiteral("%1 (*%2)").arg(QLatin1String(charfile::TypeName), QLatin1String(charfile::Extension));
}

// A short readable account of a page setup: paper, orientation, margins.
QString describePageLayout(const QPageLayout& layout)
{
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    return QStringLiteral("%1;%2;%3,%4,%5,%6")
        .arg(layout.pageSize().key(),
             layout.orientation() == QPageLayout::Landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"))
        .arg(margins.left())
        .arg(margins.top())
        .arg(margins.right())
        .arg(margins.bottom());
}

} // namespace

bool App::_FileSaveMenuItem_Action()
{
    saveWithDialog();
    return true;
}

bool App::saveWithDialog()
{
    Main& main = window_->main();
    QFileDialog dialog(window_.get(), QStringLiteral("Save Character Data"),
                       QDir(settings_->folder(key::SaveFolder, documentsFolder())).filePath(main.suggestedFileName()),
                       characterFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QLatin1String(charfile::Extension).mid(1));
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    bool saved = false;
    main.action([&] { saved = main.saveTo(dialog.selectedFiles().front()); });
    settings_->setFolderOf(key::SaveFolder, dialog.selectedFiles().front());
    noteFiled();
    return saved;
}

bool App::_FileOpenMenuItem_Action()
{
    if (!window_->main().mayDiscardCharacter())
        return true;
    QFileDialog dialog(window_.get(), QStringLiteral("Select a Character File"),
                       // Before any file was opened, where the last one was saved.
                       settings_->folder(key::OpenFolder, settings_->folder(key::SaveFolder, documentsFolder())),
                       characterFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setWindowModality(Qt::WindowModal);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (chosen)
        settings_->setFolderOf(key::OpenFolder, dialog.selectedFiles().front());
    window_->main().openFrom(chosen ? dialog.selectedFiles().front() : QString());
    noteFiled();
    return true;
}

void App::Event_OpenDocument(const QString& path)
{
    if (!window_) {
        pendingOpens_ << path;
        return;
    }
    Main& main = window_->main();
    main.action([&] {
        if (main.mayDiscardCharacter())
            main.openFrom(path);
    });
    noteFiled();
}

void App::secondStart(const QString& path)
{
    if (!window_) {
        if (!path.isEmpty())
            pendingOpens_ << path;
        return;
    }
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
    // A dialog the player has open stays in front of its window.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
    if (path.isEmpty())
        return;
    // Only the latest file is kept: each open replaces the character, so
    // opening an earlier one first would only be undone at once.
    handedOver_ = path;
    openHandedOverFile();
}

void App::openHandedOverFile()
{
    if (handedOver_.isEmpty())
        return;
    // Opening resets the character on screen. Under an open dialog (a skill
    // picker, a file dialog, a question), or inside a user action whose
    // dialog is running the event loop that brought the message, it would
    // pull the character out from under the player: it waits its turn.
    if (QApplication::activeModalWidget() != nullptr || window_->main().inAction()) {
        handOverRetry_.start();
        return;
    }
    Event_OpenDocument(std::exchange(handedOver_, {}));
}

bool App::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QApplication::event(event);
}

bool App::_FilePageSetupMenuItem_Action()
{
    auto setup = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (PrintSetup)
        setup->setPageLayout(PrintSetup->pageLayout());
    QPageSetupDialog dialog(setup.get(), window_.get());
    if (dialog.exec() == QDialog::Accepted) {
        PrintSettings = describePageLayout(setup->pageLayout());
        PrintSetup = std::move(setup);
    }
    return true;
}

bool App::_FilePrintMenuItem_Action()
{
    QPrinter printer(QPrinter::HighResolution);
    if (PrintSetup) {
        printer.setPrinterName(PrintSetup->printerName());
        printer.setPageLayout(PrintSetup->pageLayout());
    }
    const SheetData sheet = window_->main().sheetData();
    // The dialog offers to print to "<document name less its suffix>.pdf":
    // given a suffix of its own, the name keeps any dot it holds.
    printer.setDocName(QFileInfo(window_->main().suggestedFileName()).completeBaseName() + QStringLiteral(".pdf"));
    QPrintDialog dialog(&printer, window_.get());
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted)
        return true;
    // The print job's name, and a PDF's title.
    printer.setDocName(sheetTitle(sheet));
    printCharacterSheet(printer, sheet);
    return true;
}

WelcomePanel* App::welcome() const
{
    return welcome_;
}

void App::showWelcome()
{
    welcome_ = new WelcomePanel(window_->centralWidget());
    welcome_->setGeometry(window_->pageArea());
    welcome_->setRecentFiles(recent_->paths());
    // Later, not at once: the entry clicked may be the one that leaves.
    WelcomePanel* welcome = welcome_;
    connect(
        recent_, &RecentFiles::changed, welcome, [this, welcome] { welcome->setRecentFiles(recent_->paths()); },
        Qt::QueuedConnection);
    connect(welcome_, &WelcomePanel::rollRequested, this, [this] {
        Main& main = window_->main();
        if (main.usable(main.form().at(ctl::UPPButton)))
            main.press(ctl::UPPButton);
    });
    connect(welcome_, &WelcomePanel::openRequested, this,
            [this] { window_->main().action([this] { _FileOpenMenuItem_Action(); }); });
    connect(welcome_, &WelcomePanel::generateRequested, this, &App::showGenerateDialog);
    connect(welcome_, &WelcomePanel::recentRequested, this, &App::openRecent);
    welcome_->show();
}

void App::dismissWelcome()
{
    Main& main = window_->main();
    if (welcome_ == nullptr || (main.log().lines().isEmpty() && main.opensMade() == 0))
        return;
    // Deleted later: it may be its own button that rolled.
    welcome_->hide();
    welcome_->deleteLater();
    welcome_ = nullptr;
}

void App::openRecent(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        Main& main = window_->main();
        main.action([&] {
            main.notify(QStringLiteral("\u201C%1\u201D is no longer at %2. It has been taken off the recent files.")
                            .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        });
        recent_->remove(path);
        return;
    }
    Event_OpenDocument(path);
}

void App::noteFiled()
{
    const Main& main = window_->main();
    if (main.opensMade() == opensNoted_ && main.savesMade() == savesNoted_)
        return;
    opensNoted_ = main.opensMade();
    savesNoted_ = main.savesMade();
    if (!main.documentPath().isEmpty())
        recent_->add(main.documentPath());
}
