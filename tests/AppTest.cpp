// The application as a person uses it, on Qt's offscreen platform: the
// question before a character in progress is lost, and where the keyboard
// focus goes. The application works on copies of the bundle's databases.
#include "app/widgets/GenerateDialog.h"
#include "app/widgets/RosterWindow.h"
#include "tests/AppTesting.h"
#include "tests/Fixtures.h"
#include "tests/HostileFiles.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"
#include "wizard/widgets/MainWindow.h"
#include "wizard/widgets/OwnDiceDialog.h"
#include "wizard/widgets/SelectSkillDialog.h"
#include "wizard/widgets/SelectWeaponDialog.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <deque>
#include <functional>

namespace {

using app_testing::enlist;
using app_testing::main;
using app_testing::rollCharacter;
using app_testing::window;

// Sees each dialog of the application open and answers it from within the
// dialog's own event loop, once it runs.
class DialogWatcher : public QObject {
public:
    DialogWatcher() { testApp().installEventFilter(this); }
    ~DialogWatcher() override { testApp().removeEventFilter(this); }

protected:
    virtual void answer(QDialog* dialog) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog != nullptr && dialog->isWindow()) {
            QPointer<QDialog> shown(dialog);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown)
                    answer(shown);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// Answers the modal dialogs as they open, in the order the test queued the
// answers. A dialog with no answer waiting is cancelled, and counted, so
// that a test never hangs on one.
class Answers : public DialogWatcher {
public:
    using Answer = std::function<void(QWidget*)>;

    void queue(Answer answer) { answers_.push_back(std::move(answer)); }
    bool allGiven() const { return answers_.empty(); }
    QStringList questions; // the texts of the message boxes shown
    int unexpected = 0;

    static Answer button(QMessageBox::StandardButton which)
    {
        return [which](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr) << "expected a message box, got " << dialog->metaObject()->className();
            ASSERT_NE(box->button(which), nullptr);
            box->button(which)->click();
        };
    }
    static Answer file(const QString& path)
    {
        return [path](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr) << "expected a file dialog, got " << dialog->metaObject()->className();
            files->selectFile(path);
            QMetaObject::invokeMethod(files, "accept"); // as its Open or Save button does
        };
    }
    static Answer cancel()
    {
        return [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); };
    }

protected:
    void answer(QDialog* shown) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(shown))
            questions << box->text();
        if (qobject_cast<SelectSkillDialog*>(shown) || qobject_cast<SelectWeaponDialog*>(shown)) {
            pickFirst(shown);
        } else if (answers_.empty()) {
            ++unexpected;
            shown->reject();
        } else {
            Answer next = std::move(answers_.front());
            answers_.pop_front();
            next(shown);
        }
    }

private:
    // The skill picker and the weapon dialog: the first thing offered.
    static void pickFirst(QDialog* dialog)
    {
        if (auto* weapon = dialog->findChild<QRadioButton*>(QStringLiteral("WeaponRadioButton_0")))
            weapon->click();
        for (const char* name : {"SelectSkillButton", "WeaponButton"})
            if (auto* select = dialog->findChild<QPushButton*>(QLatin1String(name)))
                select->click();
    }

    std::deque<Answer> answers_;
};

void triggerMenuItem(const char* name)
{
    auto* item = window().menuBar()->findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
}

// A new character in progress, rolled with every die showing `face`.
// A character file to open, named "Opened One".
QString savedCharacter(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("opened.vcx2"));
    if (!QFile::exists(path)) {
        main().action([] { main().ResetData(); });
        main().type(ctl::NameText, QStringLiteral("Opened One"));
        rollCharacter(4);
        main().action([&] { fileOf(main()).DoSave(path); });
        main().type(ctl::NameText, QString());
    }
    return path;
}

TEST(Focus, StartsOnRoll)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow*>(widget))
            GTEST_SKIP() << "an earlier test of this run opened the window";
    EXPECT_EQ(window().focusWidget()->objectName().toStdString(), "UPPButton");
}

enum class Trigger { Roll, Open, HandedOver, Close, Quit };
enum class Reply { Save, SaveCancelled, Discard, Cancel };

const char* nameOf(Trigger trigger)
{
    static const char* const names[] = {"Roll", "Open Character", "a file handed over", "closing the window", "Quit"};
    return names[static_cast<int>(trigger)];
}

TEST(DiscardQuestion, EveryWayOfLosingACharacterAsksAndHeedsTheAnswer)
{
    QTemporaryDir dir;
    const QString opened = savedCharacter(dir);
    int saves = 0;
    for (Trigger trigger : {Trigger::Roll, Trigger::Open, Trigger::HandedOver, Trigger::Close, Trigger::Quit}) {
        for (Reply reply : {Reply::Save, Reply::SaveCancelled, Reply::Discard, Reply::Cancel}) {
            SCOPED_TRACE(testing::Message() << nameOf(trigger) << ", reply " << static_cast<int>(reply));
            window().show();
            main().action([] { main().ResetData(); });
            rollCharacter(3);
            const QStringList before = main().log().lines();
            ASSERT_TRUE(main().characterInProgress());

            Answers answers;
            const QString saveAs = dir.filePath(QStringLiteral("save-%1.vcx2").arg(++saves));
            switch (reply) {
            case Reply::Save:
                answers.queue(Answers::button(QMessageBox::Save));
                answers.queue(Answers::file(saveAs));
                break;
            case Reply::SaveCancelled:
                answers.queue(Answers::button(QMessageBox::Save));
                answers.queue(Answers::cancel());
                break;
            case Reply::Discard:
                answers.queue(Answers::button(QMessageBox::Discard));
                break;
            case Reply::Cancel:
                answers.queue(Answers::button(QMessageBox::Cancel));
                break;
            }
            const bool goesOn = reply == Reply::Save || reply == Reply::Discard;
            if (goesOn && trigger == Trigger::Open)
                answers.queue(Answers::file(opened));

            switch (trigger) {
            case Trigger::Roll:
                rollCharacter(5);
                break;
            case Trigger::Open:
                triggerMenuItem("FileOpenMenuItem");
                break;
            case Trigger::HandedOver:
                testApp().Event_OpenDocument(opened);
                break;
            case Trigger::Close:
                window().close();
                break;
            case Trigger::Quit:
                triggerMenuItem("FileQuit");
                break;
            }
            testApp().session().dice().clearQueue();

            EXPECT_EQ(answers.questions, QStringList({"Discard the character in progress?"}));
            EXPECT_TRUE(answers.allGiven());
            EXPECT_EQ(answers.unexpected, 0);
            EXPECT_EQ(QFile::exists(saveAs), reply == Reply::Save);
            if (!goesOn) {
                EXPECT_EQ(main().log().lines(), before);
                EXPECT_TRUE(window().isVisible());
                continue;
            }
            switch (trigger) {
            case Trigger::Roll:
                EXPECT_EQ(main().log().lines().value(1), "Strength=A");
                break;
            case Trigger::Open:
            case Trigger::HandedOver:
                EXPECT_EQ(main().form().at(ctl::NameText).caption().toStdString(), "Opened One");
                // Saved just after its Roll, and taken up there again.
                EXPECT_EQ(main().form().currentPage(), Page::Service);
                break;
            case Trigger::Close:
            case Trigger::Quit:
                EXPECT_FALSE(window().isVisible());
                EXPECT_TRUE(main().log().lines().isEmpty());
                break;
            }
            main().type(ctl::NameText, QString());
        }
    }
}

// A file saved partway is taken up on its page with its journal, and
// without one says so where a finished character shows its fate.
TEST(Resume, TheWindowTakesUpACharacterOrSaysItIsUnfinished)
{
    QTemporaryDir dir;
    const QString saved = savedCharacter(dir);
    window().show();
    main().action([] { main().ResetData(); });
    testApp().Event_OpenDocument(saved);
    EXPECT_EQ(main().form().currentPage(), Page::Service);
    EXPECT_TRUE(window().findChild<QWidget*>(QStringLiteral("NavyPlacard"))->isVisible());
    EXPECT_FALSE(window().windowTitle().contains(QStringLiteral("Unfinished")));

    testApp().Event_OpenDocument(copyWithoutJournal(saved, dir.filePath(QStringLiteral("no journal.vcx2"))));
    const QString unfinished = QStringLiteral("Unfinished: saved during term 0");
    EXPECT_EQ(main().form().currentPage(), Page::Final);
    EXPECT_EQ(window().windowTitle(),
              QStringLiteral("no journal.vcx2[*] \u2014 ") + unfinished + QStringLiteral(" \u2014 Corvantis"));
    EXPECT_EQ(window()
                  .findChild<QWidget*>(QStringLiteral("FinalResult"))
                  ->findChild<QLabel*>(QStringLiteral("FateLabel"))
                  ->text(),
              unfinished);
    EXPECT_TRUE(window().findChild<QLabel*>(QStringLiteral("CharacterText"))->text().contains(unfinished));
    main().action([] { main().ResetData(); });
    main().type(ctl::NameText, QString());
}

TEST(DiscardQuestion, NotAskedWhenNothingWouldBeLost)
{
    QTemporaryDir dir;
    const QString opened = savedCharacter(dir);
    window().show();
    main().action([] { main().ResetData(); });
    Answers answers;
    rollCharacter(3); // nothing on screen yet
    main().action([&] { fileOf(main()).DoSave(dir.filePath("kept.vcx2")); });
    testApp().Event_OpenDocument(opened); // saved
    rollCharacter(3);                     // opened, unchanged
    EXPECT_TRUE(answers.questions.isEmpty()) << qPrintable(answers.questions.join('\n'));
    EXPECT_EQ(answers.unexpected, 0);
}

// The focus is where the next key press belongs: on the page's first
// choice (the one selected, in a radio group), or its Continue button, and
// never in the name field unless the player put it there.
TEST(Focus, FollowsEveryPageAndNeverTakesTheName)
{
    window().show();
    QApplication::setActiveWindow(&window());
    main().action([] { main().ResetData(); });
    main().type(ctl::NameText, QString());
    auto* name = window().findChild<QLineEdit*>("NameText");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Kira"));
    EXPECT_EQ(main().form().at(ctl::NameText).caption().toStdString(), "Kira");

    Answers answers;
    rollCharacter(3);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "ServiceRadioButton_0");
    // Return presses Continue: 6 + 6 enlists.
    testApp().session().dice().queue(6);
    testApp().session().dice().queue(6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(main().form().currentPage(), Page::NA);
    // Social 6 closes the academy: the first choice open is college.
    ASSERT_FALSE(main().form().at(ctl::NARadioButton, 0).enabled());
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "NARadioButton_1");

    // Page 12 closes every branch but those trained in: the focus goes to
    // the first one open, not round to the name field.
    storeOf(main()).AddXT(QStringLiteral("Gunnery"));
    storeOf(main()).AddXT(QStringLiteral("Medical"));
    main().action([] { main().setPage(Page::BranchOCS); });
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "BranchOCSRadioButton_2");

    // Every other page: a usable control of the page, never the name.
    for (int page : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 13, 15, 16, 17}) {
        SCOPED_TRACE(page);
        main().action([&] { main().setPage(static_cast<Page>(page)); });
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_NE(focus, name);
        EXPECT_TRUE(focus->isEnabled() && focus->isVisible()) << qPrintable(focus->objectName());
        const Control* control = nullptr;
        for (const auto& c : main().form().controls())
            if (c->key() == focus->objectName())
                control = c.get();
        ASSERT_NE(control, nullptr) << qPrintable(focus->objectName());
        if (pageNumber(main().form().currentPage()) == page) {
            EXPECT_EQ(control->page(), page) << qPrintable(focus->objectName());
        }
    }
    EXPECT_EQ(main().form().at(ctl::NameText).caption().toStdString(), "Kira");
    EXPECT_EQ(answers.unexpected, 0);
}

// The log drawer appears with the first "Roll" at the window's side,
// widening it, and leaves the keyboard on the page, so Return still presses
// Continue; View > Hide Log closes it and the window narrows again.
TEST(LogDrawer, OpensBesideThePagesWithoutTakingTheFocus)
{
    window().show();
    QApplication::setActiveWindow(&window());
    main().action([] { main().ResetData(); });
    rollCharacter(3);
    auto* drawer = window().findChild<QDockWidget*>(QStringLiteral("LogDrawer"));
    ASSERT_NE(drawer, nullptr);
    EXPECT_TRUE(drawer->isVisible());
    EXPECT_FALSE(drawer->isFloating());
    EXPECT_EQ(drawer->features() & QDockWidget::DockWidgetFloatable, 0);
    EXPECT_FALSE(drawer->geometry().intersects(window().centralWidget()->geometry()));
    const int pagesWidth = window().centralWidget()->width();
    EXPECT_GE(window().width(), pagesWidth + 300);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(drawer->isAncestorOf(focus)) << qPrintable(focus->objectName());
    // The drawer takes the window's extra width; the height stays.
    const int height = window().height();
    window().resize(window().width() + 150, height + 200);
    QApplication::processEvents();
    EXPECT_EQ(window().height(), height);
    EXPECT_EQ(window().centralWidget()->width(), pagesWidth);

    auto* item = window().menuBar()->findChild<QAction*>(QStringLiteral("ShowLogMenuItem"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(drawer->isVisible());
    EXPECT_EQ(window().width(), pagesWidth);
    item->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(drawer->isVisible());
}

// A screen reader finds a name on everything the player can use, the odds
// of each choice in its description, and the page's heading on its placard.
TEST(ScreenReader, NamesEveryControlAndDescribesTheOdds)
{
    window().show();
    QApplication::setActiveWindow(&window());
    main().action([] { main().ResetData(); });
    rollCharacter(3);
    const auto nameOf = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? face->text(QAccessible::Name) : QString();
    };
    for (const auto& control : main().form().controls()) {
        const ControlKind kind = control->kind();
        if (kind == ControlKind::Label || kind == ControlKind::Heading || kind == ControlKind::Line ||
            kind == ControlKind::Placard)
            continue;
        auto* widget = window().findChild<QWidget*>(control->key());
        ASSERT_NE(widget, nullptr) << qPrintable(control->key());
        EXPECT_FALSE(nameOf(widget).isEmpty()) << qPrintable(control->key());
    }
    struct Case {
        const char* widget;
        const char* name;
    };
    const Case fields[] = {{"StrText", "Strength"}, {"SocText", "Social Standing"},  {"NameText", "Character Name"},
                           {"AgeText", "Age"},      {"NobilityText", "Noble Title"}, {"ServiceRadioButton_0", "Imperial"}};
    for (const Case& c : fields)
        EXPECT_EQ(nameOf(window().findChild<QWidget*>(QLatin1String(c.widget))), QLatin1String(c.name)) << c.widget;
    // A popup menu is named by the label it is related to.
    QAccessibleInterface* homeTL = QAccessible::queryAccessibleInterface(
        window().findChild<QWidget*>(QStringLiteral("HomeTLPopupMenu")));
    const auto labels = homeTL->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Home TL:");

    auto* imperial = window().findChild<QWidget*>(QStringLiteral("ServiceRadioButton_0"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(imperial);
    EXPECT_EQ(face->role(), QAccessible::RadioButton); // not the check box Qt takes it for
    EXPECT_TRUE(face->state().checked);
    EXPECT_TRUE(face->text(QAccessible::Description).startsWith(QStringLiteral("enlists ")))
        << qPrintable(face->text(QAccessible::Description));
    EXPECT_TRUE(face->text(QAccessible::Description).endsWith(QLatin1Char('%')));
    auto* placard = window().findChild<QWidget*>(QStringLiteral("NavyPlacard"));
    EXPECT_EQ(nameOf(placard), "Select Naval Service");
    EXPECT_TRUE(placard->isAncestorOf(QApplication::focusWidget()));
}

// Answers every dialog with keys alone: the skill picker and the weapon
// dialog by their first offer, a message by Return, the file dialog by the
// name typed into it.
class KeyboardAnswers : public DialogWatcher {
public:
    explicit KeyboardAnswers(QString path) : path_(std::move(path)) {}
    int answered = 0;

protected:
    void answer(QDialog* dialog) override
    {
        const QPointer<QDialog> shown(dialog);
        ++answered;
        QApplication::setActiveWindow(shown);
        if (qobject_cast<QFileDialog*>(shown.data()))
            QTest::keyClicks(shown->focusWidget(), path_);
        if (qobject_cast<SelectWeaponDialog*>(shown.data())) {
            for (int i = 0; i < 10 && !qobject_cast<QRadioButton*>(shown->focusWidget()); ++i)
                QTest::keyClick(shown->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(shown->focusWidget(), Qt::Key_Space);
        }
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown.data(), Qt::Key_Return);
        if (shown && shown->isVisible())
            shown->reject(); // the keys did not close it: the test fails below
    }

private:
    QString path_;
};

// A whole character by the keyboard alone: Ctrl+R, Shift+Tab back to type
// the name, every page by Space on a choice and Return for Continue, the
// dialogs by their keys, and Ctrl+S with the file's name typed.
TEST(Keyboard, AWholeCharacterFromTheNameToTheSavedFile)
{
    window().show();
    QApplication::setActiveWindow(&window());
    main().action([] { main().ResetData(); });
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kira Vance.vcx2"));
    KeyboardAnswers dialogs(path);
    const auto focus = [] { return QApplication::focusWidget(); };
    window().findChild<QWidget*>(QStringLiteral("UPPButton"))->setFocus(); // where the window starts

    testApp().session().dice().reseed(7);
    QTest::keyClick(focus(), Qt::Key_R, Qt::ControlModifier);
    for (int i = 0; i < 10 && focus()->objectName() != QLatin1String("NameText"); ++i)
        QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focus()->objectName().toStdString(), "NameText");
    QTest::keyClicks(focus(), QStringLiteral("Kira Vance"));

    int keys = 0;
    for (; keys < 3000 && main().form().currentPage() != Page::Final; ++keys) {
        const Control* next = main().continueButton();
        // A closed dialog hands the keyboard back to the window, as a
        // window manager does; the offscreen platform needs telling.
        if (focus() == nullptr)
            QApplication::setActiveWindow(&window());
        QWidget* at = focus();
        ASSERT_NE(at, nullptr) << "page " << pageNumber(main().form().currentPage());
        auto* radio = qobject_cast<QRadioButton*>(at);
        if (next != nullptr && main().usable(*next))
            QTest::keyClick(at, Qt::Key_Return);
        else if (radio != nullptr && !radio->isChecked())
            QTest::keyClick(at, Qt::Key_Space);
        else
            QTest::keyClick(at, Qt::Key_Tab);
    }
    ASSERT_EQ(main().form().currentPage(), Page::Final) << keys << " keys";
    if (focus() == nullptr)
        QApplication::setActiveWindow(&window());
    QTest::keyClick(focus(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(main().documentPath(), path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(main().form().at(ctl::NameText).caption(), "Kira Vance");
    EXPECT_FALSE(main().summary().fate.isEmpty());
    EXPECT_GT(dialogs.answered, 0);
}

// The own-dice dialog takes a digit a die and nothing but 1 to 6, shows
// what the faces give once all are typed, and Enter uses them.
TEST(OwnDiceDialogTest, TakesADigitADieAndShowsTheOutcome)
{
    const Host::DiceQuestion question{QStringLiteral("Survival: 2D, 5+"), 2, [](const std::vector<int>& faces) {
                                          return QStringLiteral("total %1").arg(faces[0] + faces[1]);
                                      }};
    OwnDiceDialog dialog(question, nullptr);
    dialog.show();
    auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("DiceEntry"));
    auto* preview = dialog.findChild<QLabel*>(QStringLiteral("DicePreview"));
    auto* use = dialog.findChild<QPushButton*>(QStringLiteral("UseDiceButton"));
    ASSERT_TRUE(entry && preview && use);
    QTest::keyClicks(entry, QStringLiteral("7093"));
    EXPECT_EQ(entry->text(), "3"); // 7, 0 and 9 are no faces of a die
    EXPECT_FALSE(use->isEnabled());
    EXPECT_FALSE(dialog.faces());
    QTest::keyClicks(entry, QStringLiteral("56"));
    EXPECT_EQ(entry->text(), "35"); // two dice, two digits
    EXPECT_EQ(dialog.faces(), (std::vector<int>{3, 5}));
    EXPECT_EQ(preview->text(), "total 8");
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Every menu and every item has a mnemonic, and Ctrl+R rolls a new character.
TEST(Keyboard, MenusHaveMnemonicsAndCtrlRRolls)
{
    for (const QAction* menu : window().menuBar()->actions()) {
        EXPECT_TRUE(menu->text().contains(QLatin1Char('&'))) << qPrintable(menu->text());
        for (const QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator()) {
                EXPECT_TRUE(item->text().contains(QLatin1Char('&'))) << qPrintable(item->text());
            }
        }
    }
    window().show();
    QApplication::setActiveWindow(&window());
    main().action([] { main().ResetData(); });
    EXPECT_TRUE(main().log().lines().isEmpty());
    QTest::keyClick(&window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(main().log().lines().value(0), QStringLiteral("Age=18"));
}

// A radio group is one Tab stop, the arrow keys move its selection, and the
// page's Continue is drawn as the default button.
TEST(Keyboard, ARadioGroupIsOneTabStopAndTheArrowsSelect)
{
    window().show();
    QApplication::setActiveWindow(&window());
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    auto* imperial = window().findChild<QRadioButton*>(QStringLiteral("ServiceRadioButton_0"));
    auto* subsector = window().findChild<QRadioButton*>(QStringLiteral("ServiceRadioButton_1"));
    auto* continueButton = window().findChild<QPushButton*>(QStringLiteral("ServiceButton"));
    ASSERT_TRUE(imperial && subsector && continueButton);
    EXPECT_TRUE(continueButton->isDefault());
    imperial->setFocus();
    QTest::keyClick(imperial, Qt::Key_Right);
    EXPECT_EQ(main().form().selectedIndex(ctl::ServiceRadioButton), 1);
    EXPECT_EQ(QApplication::focusWidget(), subsector);
    QTest::keyClick(subsector, Qt::Key_Left);
    QTest::keyClick(imperial, Qt::Key_Left); // round the end, to Planetary
    EXPECT_EQ(main().form().selectedIndex(ctl::ServiceRadioButton), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // round again, to Imperial
    EXPECT_EQ(QApplication::focusWidget(), imperial);
    QTest::keyClick(imperial, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), continueButton) << "the other members are no Tab stops";
}

// The title names the character's file and marks it changed; a save says
// where it went.
TEST(Title, NamesTheFileAndMarksItChanged)
{
    QTemporaryDir dir;
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Corvantis"));
    const QString path = dir.filePath(QStringLiteral("Kira Vance.vcx2"));
    main().action([&] { main().saveTo(path); });
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Kira Vance.vcx2[*] \u2014 Corvantis"));
    EXPECT_FALSE(window().isWindowModified());
    EXPECT_EQ(window().statusBar()->currentMessage(), QStringLiteral("Saved to ") + QDir::toNativeSeparators(path));
    main().type(ctl::NameText, QStringLiteral("Kira Vance"));
    EXPECT_TRUE(window().isWindowModified());
    main().action([] { main().ResetData(); }); // as "Roll" does, without its question
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Corvantis")) << "a new character has no file";
}

// Ctrl+Z outside a text field takes back the character's last step; in the
// name field it is the field's own. An opened file's journal is checked and
// the verdict shown in the status line.
TEST(UndoAndJournal, CtrlZTakesBackAStepAndAnOpenedFileSaysItsVerdict)
{
    window().show();
    QApplication::setActiveWindow(&window());
    const QTemporaryDir dir;
    enlist();
    ASSERT_EQ(main().form().currentPage(), Page::NA);
    main().action([&] { main().saveTo(dir.filePath(QStringLiteral("enlisted.vcx2"))); });
    window().findChild<QWidget*>(QStringLiteral("UPPButton"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(main().form().currentPage(), Page::Service);
    // Still that file's character, now differing from it; nothing written.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("enlisted.vcx2[*] \u2014 Corvantis"));
    EXPECT_TRUE(window().isWindowModified());
    EXPECT_EQ(main().log().lines().last(), "Term 0 Assignment 0");
    EXPECT_TRUE(main().form().at(ctl::ServiceRadioButton, 2).checked());

    auto* name = window().findChild<QLineEdit*>(QStringLiteral("NameText"));
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Kira"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(name->text().isEmpty()); // the field's undo
    EXPECT_EQ(main().form().currentPage(), Page::Service);
    EXPECT_EQ(main().log().lines().last(), "Term 0 Assignment 0");

    const QString path = dir.filePath(QStringLiteral("rolled.vcx2"));
    main().action([&] { main().saveTo(path); });
    main().action([&] { main().openFrom(path); });
    // The enlistment taken back above stays in the journal, with its dice.
    EXPECT_EQ(window().statusBar()->currentMessage(), "Rolled by the rules, 14 dice; 1 step taken back, no dice rolled again");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    file.resize(0);
    file.write(bytes.replace("age=\"18\"", "age=\"19\""));
    file.close();
    main().action([&] { main().openFrom(path); });
    EXPECT_EQ(window().statusBar()->currentMessage(), "Edited outside the program");
    EXPECT_TRUE(window().statusBar()->toolTip().startsWith(QLatin1String("age:")))
        << qPrintable(window().statusBar()->toolTip());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    bytes = file.readAll();
    file.resize(0);
    file.write(bytes.replace("<journal", "<notes"));
    file.close();
    main().action([&] { main().openFrom(path); });
    EXPECT_EQ(window().statusBar()->currentMessage(), "No journal: not checked");
}

// A long replay leaves the event loop running between its steps: the window
// is drawn, timers fire and a second start's file is answered meanwhile.
// Edit > Undo Keeps the Dice serves an undone step's dice again.
TEST(UndoAndJournal, ALongReplayKeepsTheWindowAliveAndUndoMayKeepTheDice)
{
    window().show();
    const QTemporaryDir dir;
    main().action([] { main().ResetData(); });
    rollCharacter(5);
    for (int i = 0; i < 1500; ++i) {
        main().select(ctl::ServiceRadioButton, i % 3);
        main().select(ctl::SexRadioButton, i % 2);
    }
    const QString path = dir.filePath(QStringLiteral("fickle.vcx2"));
    main().action([&] { main().saveTo(path); });
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    main().action([&] { main().openFrom(path); });
    timer.stop();
    EXPECT_EQ(main().journalCheck().result, JournalCheck::Result::Verified) << qPrintable(main().journalCheck().detail);
    EXPECT_GT(ticks, 0) << "the open held the event loop from start to end";

    ASSERT_FALSE(main().undoKeepsDice());
    triggerMenuItem("UndoKeepsDiceMenuItem");
    EXPECT_TRUE(main().undoKeepsDice());
    rollCharacter(6);
    main().select(ctl::ServiceRadioButton, 1);
    main().press(ctl::ServiceButton);
    const QStringList first = main().log().lines();
    main().undo();
    main().press(ctl::ServiceButton);
    EXPECT_EQ(main().log().lines(), first);
    triggerMenuItem("UndoKeepsDiceMenuItem");
    EXPECT_FALSE(main().undoKeepsDice());
}

// The about box and the skill browser open centred on the main window and
// close with Escape.
TEST(SecondaryWindows, OpenCentredAndCloseWithEscape)
{
    window().show();
    for (const char* item : {"AboutMenuItem", "ShowSkillsMenuItem"}) {
        SCOPED_TRACE(item);
        triggerMenuItem(item);
        QWidget* opened = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() &&
                (top->windowTitle() == QLatin1String("About Corvantis") || top->windowTitle() == QLatin1String("Skills")))
                opened = top;
        ASSERT_NE(opened, nullptr);
        EXPECT_LE((opened->frameGeometry().center() - window().frameGeometry().center()).manhattanLength(), 8);
        QTest::keyClick(opened, Qt::Key_Escape);
        EXPECT_FALSE(opened->isVisible());
    }
}

// Each roll is explained in the status line as it happens and listed in the
// log window's second view; the strip under the pages shows the odds of the
// page's choices and follows them.
TEST(Rolls, TheLastIsExplainedEveryOneListedAndTheOddsShown)
{
    window().show();
    main().action([] { main().ResetData(); });
    rollCharacter(4); // Str to Soc all 8: Int 8+ gives +1, Edu 9+ nothing
    const QStatusBar* status = window().statusBar();
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Social Standing: 2D 8: 8"));
    auto* odds = window().findChild<QLabel*>(QStringLiteral("OddsText"));
    ASSERT_NE(odds, nullptr);
    EXPECT_TRUE(odds->text().contains(QStringLiteral("Imperial"))) << qPrintable(odds->text());

    testApp().session().dice().queue(6);
    testApp().session().dice().queue(1);
    window().findChild<QPushButton*>(QStringLiteral("ServiceButton"))->click();
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Imperial Navy enlistment: 2D 7 + 1 (Int 8+) = 8 against 9+: refused"));
    // The Imperial Navy is closed to this character now: its odds are gone.
    EXPECT_FALSE(odds->text().contains(QStringLiteral("Imperial"))) << qPrintable(odds->text());

    auto* rolls = window().findChild<QPlainTextEdit*>(QStringLiteral("RollListArea"));
    ASSERT_NE(rolls, nullptr);
    QStringList expected;
    for (const RollRecord& roll : main().rolls())
        expected << roll.explanation();
    EXPECT_EQ(expected.size(), 7);
    EXPECT_EQ(rolls->toPlainText(), expected.join(QLatin1Char('\n')));
}

// Every text of every widget that Qt would read as markup: a label's rich
// text, a tooltip that looks like markup, a text area's document, an item's
// tooltip.
QStringList richTexts()
{
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (Qt::mightBeRichText(text))
            texts << text;
    };
    for (QWidget* widget : QApplication::allWidgets()) {
        add(widget->toolTip());
        add(widget->whatsThis());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText)
                texts << label->text();
            else if (label->textFormat() == Qt::AutoText)
                add(label->text());
        }
        if (auto* area = qobject_cast<QTextEdit*>(widget))
            texts << area->toHtml();
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view != nullptr && view->model() != nullptr)
            for (int row = 0; row < view->model()->rowCount(); ++row)
                for (int column = 0; column < view->model()->columnCount(); ++column)
                    add(view->model()->index(row, column).data(Qt::ToolTipRole).toString());
    }
    return texts;
}

// No rich text in any widget carries a file's markup: its tags reach the
// screen only escaped, as text.
void expectNoMarkupFromFiles()
{
    static const QRegularExpression tag(QStringLiteral("<\\s*(img|h1|a)\\b"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : richTexts())
        EXPECT_FALSE(tag.match(text).hasMatch()) << qPrintable(text.left(300));
}

// What a rich text shows, as a person reads it.
QString shown(const QString& richText)
{
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

// The hostile files of the driver's table, handed to the window with a
// character in progress: the message box shows the file's text as plain
// text, a refused file leaves the character, no open freezes the window,
// and no widget shows a file's text as markup.
TEST(HostileFilesInTheWindow, ArePlainTextNeverFreezeAndKeepTheCharacter)
{
    QTemporaryDir dir;
    window().show();
    for (const HostileFile& file : hostileFiles()) {
        SCOPED_TRACE(file.what);
        const QString path = makeHostileFile(file, dir.path());
        ASSERT_FALSE(path.isEmpty());
        main().action([] { main().ResetData(); });
        rollCharacter(3);
        const QStringList before = main().log().lines();
        const Page page = main().form().currentPage();

        Answers answers;
        answers.queue(Answers::button(QMessageBox::Discard));
        QList<Qt::TextFormat> formats;
        if (!file.message.isEmpty())
            answers.queue([&formats](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                ASSERT_NE(box, nullptr);
                formats << box->textFormat();
                box->button(QMessageBox::Ok)->click();
            });
        QElapsedTimer clock;
        clock.start();
        testApp().Event_OpenDocument(path);
        QApplication::processEvents();
        const qint64 took = clock.elapsed();
        EXPECT_LT(took, 10'000) << "the window froze";
        std::fprintf(stderr, "%-40s %6lld ms\n", file.what, static_cast<long long>(took));

        EXPECT_TRUE(answers.allGiven());
        EXPECT_EQ(answers.unexpected, 0);
        expectNoMarkupFromFiles();
        if (file.message.isEmpty()) {
            EXPECT_EQ(answers.questions.size(), 1);
            EXPECT_EQ(main().form().currentPage(), Page::Final);
            // A journal that does not replay is named on the status line's
            // tooltip as the file has it.
            if (QByteArray(file.what).contains("journal")) {
                EXPECT_TRUE(shown(window().statusBar()->toolTip()).contains("<img src=\"/dev/null\">"))
                    << qPrintable(window().statusBar()->toolTip());
            }
            continue;
        }
        ASSERT_EQ(answers.questions.size(), 2);
        EXPECT_TRUE(answers.questions[1].contains(file.message)) << qPrintable(answers.questions[1].left(300));
        EXPECT_EQ(formats, QList<Qt::TextFormat>{Qt::PlainText});
        EXPECT_EQ(main().log().lines(), before);
        EXPECT_EQ(main().form().currentPage(), page);
    }
}

} // namespace

namespace {

template <typename T> T* generateField(GenerateDialog* dialog, const char* name)
{
    auto* field = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

GenerateDialog* openGenerateDialog(const QString& folder, int count, const QString& seed, bool pdf)
{
    triggerMenuItem("GenerateMenuItem");
    auto* dialog = window().findChild<GenerateDialog*>();
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr)
        return nullptr;
    generateField<QSpinBox>(dialog, "GenerateCount")->setValue(count);
    generateField<QComboBox>(dialog, "GenerateNavy")->setCurrentIndex(1); // Imperial
    generateField<QLineEdit>(dialog, "GenerateSeed")->setText(seed);
    generateField<QCheckBox>(dialog, "GeneratePdf")->setChecked(pdf);
    generateField<QLineEdit>(dialog, "GenerateFolder")->setText(folder);
    return dialog;
}

} // namespace

TEST(GenerateCharacters, ABatchFromTheMenuGivesARosterWhoseRowsOpenTheirCharacters)
{
    main().action([] { main().ResetData(); });
    QTemporaryDir top;
    // A folder may be called anything: the roster names it as plain text.
    QDir folder(top.filePath("<a href=x>crew"));
    GenerateDialog* dialog = openGenerateDialog(folder.path(), 4, "11", true);
    ASSERT_NE(dialog, nullptr);
    QSignalSpy finished(dialog, &GenerateDialog::batchFinished);
    // Return in the folder's field generates, as the default button.
    QTest::keyClick(generateField<QLineEdit>(dialog, "GenerateFolder"), Qt::Key_Return);
    EXPECT_TRUE(dialog->running());
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_EQ(generateField<QLabel>(dialog, "GenerateStatus")->text().section(' ', 0, 2), "Generated 4 characters");
    EXPECT_TRUE(generateField<QLabel>(dialog, "GenerateStatus")->text().endsWith("(seed 11)."));

    QStringList files = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 9) << qPrintable(files.join(' '));
    EXPECT_TRUE(files.contains("roster.csv"));

    auto* roster = window().findChild<RosterWindow*>();
    ASSERT_NE(roster, nullptr);
    EXPECT_TRUE(roster->isVisible());
    QAbstractItemModel* model = roster->table()->model();
    ASSERT_EQ(model->rowCount(), 4);
    // Sorted by age, oldest first, as a number.
    roster->table()->sortByColumn(8, Qt::DescendingOrder);
    for (int row = 1; row < 4; ++row)
        EXPECT_GE(model->index(row - 1, 8).data().toInt(), model->index(row, 8).data().toInt());
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model->index(row, 4).data().toString(), "Imperial");
    expectNoMarkupFromFiles();

    // A row opens its character, whose journal says it was rolled by the rules.
    const QString name = model->index(2, 1).data().toString();
    roster->openRow(2);
    EXPECT_EQ(main().form().at(ctl::NameText).caption(), name);
    EXPECT_EQ(main().journalCheck().result, JournalCheck::Result::Verified);

    // The same batch again would replace the files: the player is asked, and
    // a No leaves them.
    const QDateTime written = QFileInfo(QDir(folder.path()).filePath("roster.csv")).lastModified();
    Answers answers;
    answers.queue(Answers::button(QMessageBox::No));
    generateField<QPushButton>(dialog, "GenerateButton")->click();
    EXPECT_TRUE(answers.allGiven());
    ASSERT_EQ(answers.questions.size(), 1);
    EXPECT_TRUE(answers.questions[0].contains("already holds files that this batch would replace: roster.csv, "
                                              "character-0001.vcx2, character-0001.pdf and 6 more"))
        << qPrintable(answers.questions[0]);
    EXPECT_FALSE(dialog->running());
    EXPECT_EQ(QFileInfo(QDir(folder.path()).filePath("roster.csv")).lastModified(), written);
    dialog->close();
    // Escape closes the roster, as it closes the other windows.
    QTest::keyClick(roster->table(), Qt::Key_Escape);
    EXPECT_FALSE(roster->isVisible());
}

TEST(GenerateCharacters, CancelStopsABatchAndKeepsWhatItMade)
{
    QTemporaryDir folder;
    GenerateDialog* dialog = openGenerateDialog(folder.path(), 1000, "", false);
    ASSERT_NE(dialog, nullptr);
    QSignalSpy finished(dialog, &GenerateDialog::batchFinished);
    generateField<QPushButton>(dialog, "GenerateButton")->click();
    auto* progress = generateField<QProgressBar>(dialog, "GenerateProgress");
    QElapsedTimer clock;
    clock.start();
    while (progress->value() < 2 && clock.elapsed() < 60000)
        QTest::qWait(20);
    // The window stays live meanwhile: Escape is heard, and cancels.
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(finished.wait(60000));
    const QString status = generateField<QLabel>(dialog, "GenerateStatus")->text();
    EXPECT_TRUE(status.startsWith("Cancelled after ")) << qPrintable(status);
    EXPECT_TRUE(dialog->isVisible()) << "Escape cancels the batch, not the dialog";
    const int made = status.section(' ', 2, 2).toInt();
    EXPECT_GE(made, 2);
    EXPECT_LT(made, 1000);
    EXPECT_EQ(QDir(folder.path()).entryList({"*.vcx2"}, QDir::Files).size(), made);
    dialog->close();
    if (auto* roster = window().findChild<RosterWindow*>())
        roster->close();
}
