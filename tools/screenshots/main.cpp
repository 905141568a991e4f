// corvantis-screenshots: the real application, its main window and its
// secondary windows, photographed page by page on the X display it is given
// (`make screenshots` starts a virtual one). It works on a private copy of
// the bundle's character database, so the bundle's working copy is left as
// it was.
#include "wizard/Main.h"
#include "app/RecentFiles.h"
#include "app/widgets/App.h"
#include "app/widgets/GenerateDialog.h"
#include "app/widgets/RosterWindow.h"
#include "app/widgets/SkillBrowser.h"
#include "app/widgets/WelcomePanel.h"
#include "tools/screenshots/Camera.h"
#include "tools/screenshots/CareerWalk.h"
#include "tools/screenshots/DialogAnswerer.h"
#include "tools/screenshots/HelpShots.h"
#include "wizard/Session.h"
#include "wizard/widgets/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Enough characters for every page; the walk stops once it has them all.
constexpr int MaxCharacters = 60;
constexpr std::uint64_t Seed = 20240;

template <typename Window> Window* findWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible())
            return window;
    return nullptr;
}

bool chooseMenuItem(MainWindow& window, const char* item)
{
    auto* action = window.menuBar()->findChild<QAction*>(QLatin1String(item));
    if (action == nullptr)
        return false;
    action->trigger();
    QApplication::processEvents();
    return true;
}

// The window with its log drawer, the skill browser with a skill selected and the about
// box, each from its menu item, after the last character's career.
QStringList photographSecondaryWindows(MainWindow& window, Camera& camera)
{
    QStringList failures;
    // The log drawer opens by itself with the first line; the menu item
    // brings it back if it was closed.
    QWidget* log = window.findChild<QWidget*>(QStringLiteral("LogTextArea"));
    if (log == nullptr || !log->isVisible()) {
        chooseMenuItem(window, "ShowLogMenuItem");
        log = window.findChild<QWidget*>(QStringLiteral("LogTextArea"));
    }
    if (log == nullptr || !log->isVisible())
        failures << QStringLiteral("the log drawer did not open");
    else
        camera.shoot(log->window(), QStringLiteral("log-window"));

    if (!chooseMenuItem(window, "ShowSkillsMenuItem")) {
        failures << QStringLiteral("no ShowSkillsMenuItem");
    } else if (auto* browser = findWindow<SkillBrowser>()) {
        browser->activateWindow();
        Camera::settle(browser);
        auto* list = browser->findChild<QListWidget*>(QStringLiteral("SkillsListbox"));
        if (list != nullptr && list->count() == 0)
            browser->Event_Activate(); // no window manager to activate it
        const auto found = list ? list->findItems(QStringLiteral("Pilot"), Qt::MatchExactly) : QList<QListWidgetItem*>();
        if (found.isEmpty()) {
            failures << QStringLiteral("the skill browser lists no \"Pilot\"");
        } else {
            list->setCurrentItem(found.front());
            list->scrollToItem(found.front(), QAbstractItemView::PositionAtCenter);
            camera.shoot(browser, QStringLiteral("skill-browser"));
        }
    } else {
        failures << QStringLiteral("the skill browser did not open");
    }

    if (!chooseMenuItem(window, "AboutMenuItem"))
        failures << QStringLiteral("no AboutMenuItem");
    else if (QWidget* version = window.findChild<QWidget*>(QStringLiteral("AboutVersion")); version == nullptr)
        failures << QStringLiteral("the about box did not open");
    else
        camera.shoot(version->window(), QStringLiteral("about-box"));
    return failures;
}

// Generate Characters… with its form filled in, then a batch of a dozen
// and its roster, sorted by rank.
QStringList photographGenerate(MainWindow& window, Camera& camera)
{
    QTemporaryDir folder;
    if (!chooseMenuItem(window, "GenerateMenuItem"))
        return {QStringLiteral("no GenerateMenuItem")};
    auto* dialog = findWindow<GenerateDialog>();
    if (dialog == nullptr)
        return {QStringLiteral("the Generate Characters dialog did not open")};
    dialog->findChild<QSpinBox*>(QStringLiteral("GenerateCount"))->setValue(12);
    dialog->findChild<QLineEdit*>(QStringLiteral("GenerateSeed"))->setText(QStringLiteral("20240"));
    dialog->findChild<QCheckBox*>(QStringLiteral("GeneratePdf"))->setChecked(true);
    dialog->findChild<QLineEdit*>(QStringLiteral("GenerateFolder"))->setText(folder.path());
    camera.shoot(dialog, QStringLiteral("generate-dialog"));
    QEventLoop wait;
    QObject::connect(dialog, &GenerateDialog::batchFinished, &wait, &QEventLoop::quit);
    QTimer::singleShot(120000, &wait, &QEventLoop::quit);
    dialog->start();
    if (dialog->running())
        wait.exec();
    auto* roster = findWindow<RosterWindow>();
    if (roster == nullptr)
        return {QStringLiteral("no roster after the batch")};
    dialog->raise();
    camera.shoot(dialog, QStringLiteral("generate-done"));
    roster->table()->sortByColumn(6, Qt::AscendingOrder);
    roster->raise();
    camera.shoot(roster, QStringLiteral("roster"));
    roster->close();
    dialog->close();
    return {};
}

// A dark palette, as a desktop with a dark theme gives it: every colour
// must come from the palette.
QPalette darkPalette()
{
    QPalette dark;
    const QColor ground(45, 45, 48), base(30, 30, 32), text(230, 230, 230), grey(140, 140, 140);
    for (auto [role, colour] : {std::pair{QPalette::Window, ground},
                                {QPalette::WindowText, text},
                                {QPalette::Base, base},
                                {QPalette::AlternateBase, ground},
                                {QPalette::Text, text},
                                {QPalette::Button, ground},
                                {QPalette::ButtonText, text},
                                {QPalette::ToolTipBase, base},
                                {QPalette::ToolTipText, text},
                                {QPalette::Highlight, QColor(42, 130, 218)},
                                {QPalette::HighlightedText, QColor(Qt::white)},
                                {QPalette::Light, QColor(80, 80, 84)},
                                {QPalette::Midlight, QColor(62, 62, 66)},
                                {QPalette::Mid, QColor(35, 35, 38)},
                                {QPalette::Dark, QColor(20, 20, 22)},
                                {QPalette::Shadow, QColor(Qt::black)},
                                {QPalette::Link, QColor(90, 160, 240)}})
        dark.setColor(role, colour);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, grey);
    return dark;
}

// The welcome of the first window, with a few recent files, in the light
// palette and in the dark one; then the light one again for the walk.
QStringList photographWelcome(App& app, MainWindow& window, Camera& camera)
{
    if (app.welcome() == nullptr || !app.welcome()->isVisible())
        return {QStringLiteral("the welcome is not shown")};
    for (const char* name : {"Old Hand.vcx2", "Ensign Brandt.vcx2", "Kira Vance.vcx2"})
        app.recentFiles().add(QDir::home().filePath(QStringLiteral("Documents/") + QLatin1String(name)));
    QApplication::processEvents();
    camera.shoot(&window, QStringLiteral("welcome"));
    const QString style = QApplication::style()->name();
    const QPalette light = QApplication::palette();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(darkPalette());
    QApplication::processEvents();
    camera.shoot(&window, QStringLiteral("welcome-dark"));
    QApplication::setStyle(style);
    QApplication::setPalette(light);
    QApplication::processEvents();
    return {};
}

// The window and the about box again in the dark palette.
void photographDarkPalette(MainWindow& window, Camera& camera)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(darkPalette());
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != &window)
            other->hide(); // the about box and the skill browser, shown earlier
    QApplication::processEvents();
    camera.shoot(&window, QStringLiteral("dark-palette"));
    if (chooseMenuItem(window, "AboutMenuItem"))
        if (QWidget* version = window.findChild<QWidget*>(QStringLiteral("AboutVersion")))
            camera.shoot(version->window(), QStringLiteral("about-box-dark"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvantis-screenshots OUTPUT-FOLDER\n");
        return 2;
    }
    const QString resources = QStringLiteral(CORVANTIS_SCREENSHOT_RESOURCES);
    // The program's settings (its recent files, its window's place) are a
    // scratch folder's, not the user's: the pictures are the same for all.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    App app(argc, argv, resources);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    QTemporaryDir scratch;
    const QString chardata = scratch.filePath(QStringLiteral("chardata.rsd"));
    if (!QFile::copy(QDir(resources).filePath(QStringLiteral("chardata.rsd")), chardata)) {
        std::fprintf(stderr, "screenshots: no chardata.rsd in %s; build the bundle first\n", qPrintable(resources));
        return 1;
    }
    QFile(chardata).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    app.useScratchDatabase(chardata); // a throwaway copy needs no disk flush
    app.start();
    auto* window = findWindow<MainWindow>();
    if (window == nullptr) {
        std::fprintf(stderr, "screenshots: the main window did not open\n");
        return 1;
    }

    Camera camera(out);
    DialogAnswerer dialogs(camera, [window] { return pageNumber(window->main().form().currentPage()); });
    app.installEventFilter(&dialogs);

    CareerWalk walk(*window, app.session().dice(), camera, dialogs, Seed);
    QStringList failures = photographWelcome(app, *window, camera);
    if (auto error = walk.run(MaxCharacters))
        failures << *error;
    if (auto error = walk.photographSurvivalTable(QStringLiteral("page-15-survival-table")))
        failures << *error;
    if (auto error = walk.photographEndings())
        failures << *error;
    failures << photographSecondaryWindows(*window, camera);
    failures << photographGenerate(*window, camera);
    failures << photographHelp(*window, camera, QString());
    photographDarkPalette(*window, camera);
    failures << photographHelp(*window, camera, QStringLiteral("-dark"));
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window)
            other->hide(); // the about box, over the window
    if (auto error = walk.photographSurvivalTable(QStringLiteral("page-15-survival-table-dark")))
        failures << *error;
    for (const QString& message : dialogs.messages())
        if (message.startsWith(QStringLiteral("Database Error")))
            failures << message;
    window->close(); // the last character may be in progress: the answerer discards it
    app.removeEventFilter(&dialogs);

    if (!failures.isEmpty()) {
        for (const QString& failure : failures)
            std::fprintf(stderr, "screenshots: %s\n", qPrintable(failure));
        return 1;
    }
    std::fprintf(stderr, "screenshots: %lld pictures in %s\n", static_cast<long long>(camera.taken().size()),
                 qPrintable(out.absolutePath()));
    return 0;
}
