#include "wizard/widgets/MainWindow.h"

#include "wizard/Session.h"

#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/PageOdds.h"
#include "wizard/widgets/CharacterPanel.h"
#include "wizard/widgets/ControlWidgets.h"
#include "wizard/widgets/DisplayText.h"
#include "wizard/widgets/Emblem.h"
#include "wizard/widgets/FinalResult.h"
#include "wizard/widgets/OddsStrip.h"
#include "wizard/widgets/OwnDiceDialog.h"
#include "wizard/widgets/RadioAccessible.h"
#include "wizard/widgets/ReplayProgress.h"
#include "wizard/widgets/SelectSkillDialog.h"
#include "wizard/widgets/SelectWeaponDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace {

// The page panel's place in the window; page controls are laid out in
// window coordinates.
const QRect PagePanel(10, 211, 580, 297);
// The header and the pages, whose controls are placed in this area.
const QSize WizardSize(600, 518);

// A button's caption broken into lines that fit beside its indicator.
QString wrapped(const QString& caption, const QWidget* button)
{
    const int width = button->width() - 22;
    const QFontMetrics metrics(button->font());
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

// A caption as a screen reader says it: on one line, without the mnemonic's
// marker.
QString spoken(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.simplified();
}

} // namespace

MainWindow::MainWindow(Session& session) : main_(&session.main())
{
    session.present(*this);
    // Radio buttons as a screen reader should name their kind.
    static const bool radiosAccessible = (QAccessible::installFactory(radioButtonAccessible), true);
    Q_UNUSED(radiosAccessible);
    setWindowTitle(QStringLiteral("Corvantis"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);

    auto* central = new QWidget(this);
    setCentralWidget(central);

    pages_ = new QStackedWidget(central);
    pages_->setGeometry(PagePanel);
    QWidget* pageWidgets[PageCount];
    for (int page = 0; page < PageCount; ++page) {
        pageWidgets[page] = new QWidget;
        pages_->addWidget(pageWidgets[page]);
    }

    // Header controls sit on the window; page controls on their page's
    // placard, which hides them with it.
    Form& form = main_->form();
    QWidget* placardWidget = nullptr;
    QPoint placardOrigin;
    int placardPage = -2;
    for (const auto& owned : form.controls()) {
        Control& control = *owned;
        if (control.page() < 0) {
            makeWidget(control, central, QPoint(0, 0));
            continue;
        }
        if (control.page() != placardPage) {
            placardPage = control.page();
            placardWidget = pageWidgets[placardPage];
            placardOrigin = PagePanel.topLeft();
        }
        QWidget* widget = makeWidget(control, placardWidget, placardOrigin);
        if (control.kind() == ControlKind::Placard) {
            placardOrigin = control.geometry().topLeft();
            placardWidget = widget;
        }
    }

    centreLabelsOnFields(form);
    nameForScreenReaders(form);
    orderTabStops(form);
    // What became of the character, where its generation ends.
    finalResult_ = new FinalResult(FinalResult::Kind::Completed, widgets_.value(form.find(ctl::FinalPlacard)),
                                   QRect(QPoint(0, 0), form.at(ctl::FinalPlacard).geometry().size()));
    refusedResult_ = new FinalResult(FinalResult::Kind::Refused, pageWidgets[pageNumber(Page::Service)],
                                     form.at(ctl::NavyPlacard).geometry().translated(-PagePanel.topLeft()));
    for (FinalResult* result : {finalResult_, refusedResult_}) {
        connect(result, &FinalResult::saveRequested, this, [this] {
            if (save_)
                save_();
        });
        connect(result, &FinalResult::printRequested, this, [this] {
            if (print_)
                print_();
        });
        connect(result, &FinalResult::rollRequested, this, [this] { main_->press(ctl::UPPButton); });
    }
    // Each page's Continue is drawn as the default button: Return presses it.
    for (int page = 0; page < PageCount; ++page)
        if (const Control* button = main_->continueButtonOf(static_cast<Page>(page)))
            if (auto* widget = qobject_cast<QPushButton*>(widgets_.value(button)))
                widget->setDefault(true);

    // The odds sit under the pages: the window grows by the strip, and
    // every control keeps its place.
    odds_ = new OddsStrip(central);
    odds_->move(PagePanel.left(), WizardSize.height());
    // The character beside the header, the pages and the odds.
    const int height = WizardSize.height() + odds_->height() + 10;
    panel_ = new CharacterPanel(central, height - 20);
    panel_->move(WizardSize.width(), 10);
    central->setFixedSize(WizardSize.width() + CharacterPanel::Width + 10, height);
    // What the last roll was and why it came out so.
    statusBar()->setObjectName(QStringLiteral("RollStatus"));
    statusBar()->setSizeGripEnabled(false);

    connect(&form, &Form::controlChanged, this, [this](const Control& control) { mirror(control); });
    connect(&form, &Form::pageChanged, pages_, &QStackedWidget::setCurrentIndex);
    connect(&form, &Form::pageChanged, this, [this] { pageEntered_ = true; });
    // The navy emblem of the final page, drawn the first time it is shown.
    connect(&form, &Form::pageChanged, this, [this](int page) {
        if (page != pageNumber(Page::Final))
            return;
        auto* logo = qobject_cast<QLabel*>(widgets_.value(main_->form().find(ctl::NavyLogo)));
        if (logo != nullptr && logo->pixmap().isNull())
            logo->setPixmap(emblem(main_->resourceFolder(), logo->size(), logo->devicePixelRatioF()));
    });

    // Not resizable: the window keeps the size of its contents, menu bar
    // included. The application's log drawer, when open, widens it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The layout puts the contents in the window's corner, wherever it
    // places them: a window made larger all the same (maximised by a window
    // manager that does not heed the fixed size) moves them to its middle.
    central->installEventFilter(this);
    // At start the keyboard is on "Roll", not in the name field, where a
    // stray key would type.
    focusPage();
}

MainWindow::~MainWindow() = default;

void MainWindow::rollNewCharacter()
{
    if (main_->usable(main_->form().at(ctl::UPPButton)))
        main_->press(ctl::UPPButton);
}

int MainWindow::pagePanelTop() const
{
    return pages_->mapToGlobal(QPoint(0, 0)).y();
}

QRect MainWindow::pageArea()
{
    return PagePanel;
}

QWidget* MainWindow::makeWidget(Control& control, QWidget* parent, QPoint origin)
{
    QWidget* widget = makeControlWidget(control, parent, origin);
    if (control.kind() == ControlKind::RadioButton)
        widget->installEventFilter(this);
    widgets_.insert(&control, widget);
    connectWidget(control, widget);
    mirror(control);
    return widget;
}

void MainWindow::centreLabelsOnFields(const Form& form)
{
    // A label comes just before the field it names. Where the layout sets
    // the field's box a little lower (or higher) than the label's, the
    // label's text moves within its box onto the field's middle, so that
    // both read on one line.
    const auto& controls = form.controls();
    for (size_t i = 0; i + 1 < controls.size(); ++i) {
        const Control& label = *controls[i];
        const Control& field = *controls[i + 1];
        const bool isField = field.kind() == ControlKind::Field || field.kind() == ControlKind::EditField ||
                             field.kind() == ControlKind::PopupMenu;
        if (label.kind() != ControlKind::Label || label.geometry().height() > 24 || !isField || label.page() != field.page())
            continue;
        const QRect& a = label.geometry();
        const QRect& b = field.geometry();
        // Twice the distance between the middles: the margin that moves the
        // middle of the label's text by that distance.
        const int shift = (2 * b.top() + b.height()) - (2 * a.top() + a.height());
        if (QWidget* widget = widgets_.value(&label); widget != nullptr && shift != 0)
            widget->setContentsMargins(0, std::max(0, shift), 0, std::max(0, -shift));
    }
}

void MainWindow::nameForScreenReaders(const Form& form)
{
    // A field is named by what it holds: its tooltip where it has one
    // ("Strength"), else the label just before it ("Age"). The rest of a
    // page reads by its captions; a placard by its page's heading.
    const auto& controls = form.controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& control = *controls[i];
        QWidget* widget = widgets_.value(&control);
        if (widget == nullptr)
            continue;
        const ControlKind kind = control.kind();
        if (kind == ControlKind::Heading && control.page() >= 0) {
            if (QWidget* placard = widget->parentWidget(); placard != nullptr && placard != pages_)
                placard->setAccessibleName(control.caption());
        }
        const bool field = kind == ControlKind::Field || kind == ControlKind::EditField || kind == ControlKind::PopupMenu;
        if (field) {
            const Control* label = i > 0 && controls[i - 1]->kind() == ControlKind::Label &&
                                           controls[i - 1]->page() == control.page()
                                       ? controls[i - 1].get()
                                       : nullptr;
            // The label is the field's buddy: the relation by which a
            // screen reader names a popup menu, whose name is its item.
            if (auto* labelWidget = label ? qobject_cast<QLabel*>(widgets_.value(label)) : nullptr)
                labelWidget->setBuddy(widget);
            QString name = control.tooltip();
            if (name.isEmpty() && label != nullptr)
                name = spoken(label->caption());
            if (name.endsWith(QLatin1Char(':')))
                name.chop(1);
            widget->setAccessibleName(name.isEmpty() ? spoken(control.name()) : name);
        } else if (kind == ControlKind::ImageWell) {
            widget->setAccessibleName(QStringLiteral("Navy emblem"));
        }
    }
}

void MainWindow::orderTabStops(const Form& form)
{
    // Tab reads the header, then the page, each row left to right from the
    // top; controls whose tops lie within a few pixels share a row.
    constexpr int SameRow = 8;
    for (int page = -1; page < PageCount; ++page) {
        std::vector<const Control*> stops;
        for (const auto& control : form.controls()) {
            const ControlKind kind = control->kind();
            if (control->page() == page &&
                (kind == ControlKind::EditField || kind == ControlKind::PushButton || kind == ControlKind::RadioButton ||
                 kind == ControlKind::CheckBox || kind == ControlKind::PopupMenu))
                stops.push_back(control.get());
        }
        std::stable_sort(stops.begin(), stops.end(),
                         [](const Control* a, const Control* b) { return a->geometry().top() < b->geometry().top(); });
        for (size_t first = 0; first < stops.size();) {
            size_t end = first + 1;
            while (end < stops.size() && stops[end]->geometry().top() - stops[first]->geometry().top() < SameRow)
                ++end;
            std::stable_sort(stops.begin() + static_cast<std::ptrdiff_t>(first),
                             stops.begin() + static_cast<std::ptrdiff_t>(end),
                             [](const Control* a, const Control* b) { return a->geometry().left() < b->geometry().left(); });
            first = end;
        }
        for (size_t i = 1; i < stops.size(); ++i)
            QWidget::setTabOrder(widgets_.value(stops[i - 1]), widgets_.value(stops[i]));
    }
}

void MainWindow::connectWidget(Control& control, QWidget* widget)
{
    const QString name = control.name();
    const int index = control.index();
    Main* main = main_;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QPushButton::clicked, this, [main, name] { main->press(name); });
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        connect(radio, &QRadioButton::clicked, this, [this, main, name, index, &control] {
            main->select(name, index);
            mirror(control); // a click on a selected member must not clear it
        });
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        connect(box, &QCheckBox::clicked, this, [main, name](bool on) { main->check(name, on); });
    } else if (auto* popup = qobject_cast<QComboBox*>(widget)) {
        connect(popup, &QComboBox::activated, this, [main, name](int item) { main->popup(name, item); });
    } else if (auto* field = qobject_cast<QLineEdit*>(widget); field && !field->isReadOnly()) {
        connect(field, &QLineEdit::textEdited, this, [main, name](const QString& text) { main->type(name, text); });
    }
}

void MainWindow::mirror(const Control& control)
{
    QWidget* widget = widgets_.value(&control);
    if (widget == nullptr)
        return;
    widget->setEnabled(control.enabled());
    widget->setVisible(control.visible());
    explainControl(widget, control);
    const QString& caption = control.caption();
    // A screen reader names a button by its caption, read as one line.
    if (qobject_cast<QAbstractButton*>(widget) != nullptr || qobject_cast<QGroupBox*>(widget) != nullptr)
        widget->setAccessibleName(spoken(caption));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(caption);
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        if (field->text() != caption)
            field->setText(caption);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(caption);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        radio->setText(caption);
        radio->setChecked(control.checked());
        radioTabStops(control);
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setText(control.geometry().height() > 24 ? wrapped(caption, box) : caption);
        box->setChecked(control.checked());
    } else if (auto* popup = qobject_cast<QComboBox*>(widget)) {
        if (popup->count() != control.items().size()) {
            popup->clear();
            popup->addItems(control.items());
        }
        popup->setCurrentIndex(control.currentItem());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(caption);
    }
}

void MainWindow::radioTabStops(const Control& member)
{
    const std::vector<Control*> members = main_->form().groupOf(member);
    const Control* stop = nullptr;
    for (const Control* m : members)
        if (m->checked() && m->enabled())
            stop = m;
    for (auto m = members.begin(); stop == nullptr && m != members.end(); ++m)
        if ((*m)->enabled())
            stop = *m;
    for (const Control* m : members)
        if (QWidget* widget = widgets_.value(m))
            widget->setFocusPolicy(m == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    keepContentsCentred();
}

void MainWindow::keepContentsCentred()
{
    QWidget* contents = centralWidget();
    for (const QDockWidget* dock : findChildren<QDockWidget*>())
        if (dock->isVisible() && !dock->isFloating())
            return; // the drawer takes the room beside the contents
    const QWidget* menus = menuWidget();
    const int top = menus != nullptr && menus->isVisible() ? menus->geometry().bottom() + 1 : 0;
    const int bottom = statusBar()->isVisible() ? statusBar()->y() : height();
    const QPoint middle(std::max(0, (width() - contents->width()) / 2),
                        top + std::max(0, (bottom - top - contents->height()) / 2));
    if (contents->pos() != middle)
        contents->move(middle);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Move) {
        keepContentsCentred();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int step = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 0;
    const Control* member = nullptr;
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
        if (it.value() == watched)
            member = it.key();
    if (step == 0 || member == nullptr)
        return QMainWindow::eventFilter(watched, event);
    // The next enabled member that way, round the group's end.
    const std::vector<Control*> members = main_->form().groupOf(*member);
    const auto count = static_cast<int>(members.size());
    const int at = static_cast<int>(std::find(members.begin(), members.end(), member) - members.begin());
    for (int i = 1; i < count; ++i) {
        Control* next = members[static_cast<std::size_t>(((at + step * i) % count + count) % count)];
        if (!main_->usable(*next))
            continue;
        main_->select(next->name(), next->index());
        if (QWidget* widget = widgets_.value(next))
            widget->setFocus(Qt::TabFocusReason);
        break;
    }
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Return presses the shown page's Continue, the default button, as in a
    // dialog: only once the widget with the keyboard has left the key
    // unused. An open popup list takes it to choose its item, and that is
    // all it does; a shortcut would have seen the key first.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        pressDefault();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::pressDefault()
{
    Control* button = main_->continueButton();
    if (button != nullptr && main_->usable(*button))
        main_->press(button->name());
}

void MainWindow::showMessages(const QStringList& texts)
{
    QApplication::beep();
    for (const QString& text : texts) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvantis"), text, QMessageBox::Ok, this);
        // A message may quote a file's text, which must never be read as
        // markup (an image it names would be loaded, a heading drawn).
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
    }
}

QString MainWindow::pickSkill(const QString& label, const QStringList& offered,
                              const std::function<QString(const QString&)>& describe)
{
    SelectSkillDialog dialog(label, offered, describe, this);
    dialog.exec();
    return dialog.choice();
}

Host::WeaponChoice MainWindow::pickWeapon(const QStringList& weapons, const std::function<QString(const QString&)>& describe,
                                          const std::function<bool(const QString&)>& held)
{
    SelectWeaponDialog dialog(weapons, describe, held, this);
    dialog.exec();
    return dialog.choice();
}

void MainWindow::replayProgress(long long done, long long total)
{
    if (!replayProgress_)
        replayProgress_ = std::make_unique<ReplayProgress>(this);
    replayProgress_->step(done, total);
}

std::optional<std::vector<int>> MainWindow::askDice(const DiceQuestion& question)
{
    OwnDiceDialog dialog(question, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt; // the program rolls this one
    return dialog.faces();
}

bool MainWindow::confirmDiscard()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Corvantis"), QStringLiteral("Discard the character in progress?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setWindowModality(Qt::WindowModal);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save_ && save_();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::actionEnded()
{
    showCharacter();
    if (std::exchange(pageEntered_, false)) {
        focusPage();
        announcePage();
    }
}

void MainWindow::viewsRefreshed()
{
    showCharacter();
}

void MainWindow::showCharacter()
{
    odds_->setOdds(main_->odds());
    describeOdds();
    panel_->setSummary(main_->summary());
    finalResult_->setSummary(main_->summary());
    refusedResult_->setSummary(main_->summary());
    const auto& rolls = main_->rolls();
    if (rolls.empty())
        statusBar()->clearMessage(); // a character opened, or none yet
    else if (main_->rollsMade() != rollsShown_)
        statusBar()->showMessage(rolls.back().explanation());
    rollsShown_ = main_->rollsMade();
    // An opened file's journal: "Rolled by the rules, 37 dice", or
    // "Edited outside the program".
    if (main_->opensMade() != opensShown_) {
        opensShown_ = main_->opensMade();
        const JournalCheck& check = main_->journalCheck();
        if (!check.verdict().isEmpty())
            statusBar()->showMessage(check.verdict());
        statusBar()->setToolTip(display_text::toolTip(check.detail));
    }
    if (main_->savesMade() != savesShown_) {
        savesShown_ = main_->savesMade();
        statusBar()->showMessage(QStringLiteral("Saved to ") + QDir::toNativeSeparators(main_->documentPath()));
    }
    // "Kira Vance.vcx2 — Corvantis", marked while it differs from its file;
    // a file saved partway and shown as read says so.
    const QString& path = main_->documentPath();
    const CharacterSummary& shown = main_->summary();
    const QString unfinished = shown.state == QLatin1String("Unfinished") ? shown.fate + QStringLiteral(" \u2014 ") : QString();
    setWindowTitle(path.isEmpty()
                       ? QStringLiteral("Corvantis")
                       : QFileInfo(path).fileName() + QStringLiteral("[*] \u2014 ") + unfinished + QStringLiteral("Corvantis"));
    setWindowModified(!path.isEmpty() && main_->changedSinceFiled());
    Q_EMIT actionFinished();
}

void MainWindow::describeOdds()
{
    // Each choice is described by its own odds as the strip shows them;
    // the page's Continue, which makes the roll, by all of them.
    const QStringList lines = oddsLines(main_->odds());
    Form& form = main_->form();
    for (Control* control : form.controlsOnPage(form.currentPage())) {
        QWidget* widget = widgets_.value(control);
        const ControlKind kind = control->kind();
        if (widget == nullptr ||
            (kind != ControlKind::RadioButton && kind != ControlKind::CheckBox && kind != ControlKind::PopupMenu))
            continue;
        const QString prefix = spoken(control->caption()) + QStringLiteral(": ");
        QStringList own;
        for (const QString& line : lines)
            if (line.startsWith(prefix))
                own << line.mid(prefix.size());
        // What the choice means comes before what it may bring.
        if (const QString plain = control->explanation(); !plain.isEmpty())
            own.prepend(plain);
        widget->setAccessibleDescription(own.join(QStringLiteral("; ")));
    }
    if (const Control* button = main_->continueButton())
        if (QWidget* widget = widgets_.value(button))
            widget->setAccessibleDescription(lines.join(QStringLiteral(". ")));
}

void MainWindow::announcePage()
{
    // The focus moves onto the new page's first choice inside its placard,
    // which a screen reader names by the page's heading; the event says the
    // page changed even where the focus stays on the same kind of control.
    Form& form = main_->form();
    for (Control* control : form.controlsOnPage(form.currentPage()))
        if (control->kind() == ControlKind::Placard)
            if (QWidget* placard = widgets_.value(control); placard != nullptr && placard->isVisible()) {
                QAccessibleEvent event(placard, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
}

void MainWindow::focusPage()
{
    Form& form = main_->form();
    const Control* target = nullptr;
    for (Control* control : form.controlsOnPage(form.currentPage())) {
        const ControlKind kind = control->kind();
        const bool choice = kind == ControlKind::RadioButton || kind == ControlKind::CheckBox || kind == ControlKind::PopupMenu;
        if (!choice || !main_->usable(*control))
            continue;
        target = control;
        // In a radio group, the member already selected.
        if (kind == ControlKind::RadioButton)
            for (Control* member : form.groupOf(*control))
                if (member->checked() && main_->usable(*member))
                    target = member;
        break;
    }
    if (target == nullptr) {
        const Control* button = main_->continueButton();
        target = button != nullptr && main_->usable(*button) ? button : form.find(ctl::UPPButton);
    }
    if (QWidget* widget = widgets_.value(target))
        widget->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A replay runs the event loop between its steps; closing the window
    // then would reset the character under it. The player closes it after.
    if (replayProgress_ && replayProgress_->running()) {
        event->ignore();
        return;
    }
    if (!main_->mayDiscardCharacter()) {
        event->ignore();
        return;
    }
    // Closing the window leaves an empty character in the store.
    main_->Event_Close();
    Q_EMIT closing();
    event->accept();
}
