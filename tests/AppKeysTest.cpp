// The keys and the dialogs of the window as a person meets them, on Qt's
// offscreen platform: Return in a popup list, the Tab stops, Ctrl+R, and what
// the window shows behind a dialog that opens in the middle of an action.
#include "tests/AppTesting.h"
#include "tests/Fixtures.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"
#include "wizard/widgets/MainWindow.h"
#include "wizard/widgets/OwnDiceDialog.h"
#include "wizard/widgets/SelectSkillDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using app_testing::enlist;
using app_testing::main;
using app_testing::rollCharacter;
using app_testing::window;

void showWindow()
{
    window().show();
    QApplication::setActiveWindow(&window());
}

// A new character in progress, rolled with every die showing `face`.
// Runs `answer` on each dialog of the application once it runs its own event
// loop; a dialog it leaves open is rejected, so that no test hangs on one.
class OnEachDialog : public QObject {
public:
    explicit OnEachDialog(std::function<void(QDialog*)> answer) : answer_(std::move(answer))
    {
        testApp().installEventFilter(this);
    }
    ~OnEachDialog() override { testApp().removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog != nullptr && dialog->isWindow()) {
            QPointer<QDialog> opened(dialog);
            QTimer::singleShot(0, this, [this, opened] {
                if (!opened)
                    return;
                ++shown;
                answer_(opened);
                if (opened && opened->isVisible())
                    opened->reject();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QDialog*)> answer_;
};

// Return in an open popup list takes the item under the cursor and does
// nothing more: the page's Continue, the default button, is not pressed, so
// no roll is made with a modifier whose odds the player has not yet seen.
TEST(Keys, ReturnInAnOpenPopupListChoosesTheItemAndNothingElse)
{
    showWindow();
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    main().action([] { main().setPage(Page::Survival); });
    auto* popup = window().findChild<QComboBox*>(QStringLiteral("SurvivalPopupMenu"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(main().usable(main().form().at(ctl::SurvivalButton)));
    const std::uint64_t rolls = main().rollsMade();
    const QStringList log = main().log().lines();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        const int before = main().form().at(ctl::SurvivalPopupMenu).currentItem();
        popup->setFocus();
        popup->showPopup();
        QWidget* list = popup->view();
        ASSERT_TRUE(list->isVisible());
        QTest::keyClick(list->window()->windowHandle(), Qt::Key_Down);
        QTest::keyClick(list->window()->windowHandle(), key);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(main().form().at(ctl::SurvivalPopupMenu).currentItem(), before + 1);
        EXPECT_EQ(main().form().currentPage(), Page::Survival);
        EXPECT_EQ(main().rollsMade(), rolls);
        EXPECT_EQ(main().log().lines().join('\n').toStdString(), log.join('\n').toStdString());
    }
    // With the list closed, Return presses Continue as before.
    testApp().session().dice().queue(6);
    testApp().session().dice().queue(6);
    QTest::keyClick(window().windowHandle(), Qt::Key_Return);
    EXPECT_GT(main().rollsMade(), rolls);
}

// Tab stops only where the player sees the keyboard land: a control of the
// header or the shown page, or a button of the final page, and comes back
// round to where it started.
TEST(Keys, TabWalksOnlyVisibleEnabledControls)
{
    showWindow();
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    QSet<QString> controls;
    for (const auto& control : main().form().controls())
        controls << control->key();
    for (const Page page : {Page::Service, Page::Survival, Page::Final}) {
        SCOPED_TRACE(pageNumber(page));
        main().action([&] { main().setPage(page); });
        QWidget* start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        bool round = false;
        for (int i = 0; i < 80 && !round; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr);
            EXPECT_TRUE(at->isVisible() && at->isEnabled()) << qPrintable(at->objectName());
            const bool finalButton = qobject_cast<QPushButton*>(at) != nullptr && at->objectName().startsWith("Final");
            EXPECT_TRUE(controls.contains(at->objectName()) || finalButton)
                << "a Tab stop nobody sees: " << at->metaObject()->className() << " " << qPrintable(at->objectName()) << " in "
                << qPrintable(at->parentWidget()->objectName());
            round = at == start;
        }
        EXPECT_TRUE(round) << "Tab never came back round";
    }
}

// Ctrl+R is File > Roll a New Character, the one binding of the key.
TEST(Keys, CtrlRIsTheMenusRollANewCharacter)
{
    showWindow();
    QAction* roll = window().menuBar()->findChild<QAction*>(QStringLiteral("FileRollMenuItem"));
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->text(), "&Roll a New Character");
    EXPECT_EQ(roll->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    int bound = 0;
    for (const QAction* action : window().findChildren<QAction*>())
        bound += action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_R)) ? 1 : 0;
    EXPECT_EQ(bound, 1);
    main().action([] { main().ResetData(); });
    for (int i = 0; i < 12; ++i)
        testApp().session().dice().queue(3);
    QTest::keyClick(window().windowHandle(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(main().log().lines().value(0), "Age=18");
    // One step in the journal, as a click on "Roll" makes.
    EXPECT_EQ(main().characterJournal().split('\n').count("roll"), 1) << qPrintable(main().characterJournal());
}

// What the window shows, checked against the character as it stands: the
// title names its file (none for a character being rolled), the panel its
// state, the strip the odds of the page shown, the Rolls tab every roll.
void expectWindowShowsTheCharacterNow()
{
    const QString path = main().documentPath();
    const QString title = path.isEmpty() ? QStringLiteral("Corvantis") : QFileInfo(path).fileName() + "[*] \u2014 Corvantis";
    EXPECT_EQ(window().windowTitle().toStdString(), title.toStdString());
    auto* panel = window().findChild<QLabel*>(QStringLiteral("CharacterText"));
    ASSERT_NE(panel, nullptr);
    const CharacterSummary now = main().characterSummary();
    EXPECT_TRUE(panel->text().contains("<i>" + now.state + "</i>")) << qPrintable(now.state + " / " + panel->text());
    EXPECT_TRUE(panel->text().contains(now.age)) << qPrintable(panel->text());
    auto* odds = window().findChild<QLabel*>(QStringLiteral("OddsText"));
    ASSERT_NE(odds, nullptr);
    const QStringList lines = oddsLines(main().pageOdds());
    EXPECT_EQ(odds->accessibleDescription().toStdString(),
              lines.isEmpty() ? "No roll waits on a choice here." : lines.join('\n').toStdString())
        << "page " << pageNumber(main().form().currentPage());
    if (auto* rolls = window().findChild<QPlainTextEdit*>(QStringLiteral("RollListArea"))) {
        QStringList made;
        for (const RollRecord& roll : main().rolls())
            made << roll.explanation();
        EXPECT_EQ(rolls->toPlainText().toStdString(), made.join('\n').toStdString());
    }
}

// A character saved and opened again: the window shows its file and state.
void openSavedCharacter(const QTemporaryDir& dir)
{
    enlist();
    const QString path = dir.filePath(QStringLiteral("opened.vcx2"));
    main().action([&] { main().saveTo(path); });
    main().action([&] { main().openFrom(path); });
    ASSERT_EQ(window().windowTitle(), "opened.vcx2[*] \u2014 Corvantis");
}

// Behind a dialog that opens in the middle of an action (the player's own
// dice, the skill picker) the window shows the character being made, not
// the one before the action: an opened file's title and state, or the odds
// of the page the action has left.
TEST(Dialogs, TheWindowBehindADialogShowsTheCharacterBeingMade)
{
    showWindow();
    const QTemporaryDir dir;
    openSavedCharacter(dir);
    main().setOwnDice(true);
    OnEachDialog dice([](QDialog* dialog) {
        expectWindowShowsTheCharacterNow();
        if (auto* select = dialog->findChild<QPushButton*>(QStringLiteral("SelectSkillButton"))) {
            select->click(); // training's skill picker: its first offer
            return;
        }
        auto* entry = dialog->findChild<QLineEdit*>(QStringLiteral("DiceEntry"));
        auto* use = dialog->findChild<QPushButton*>(QStringLiteral("UseDiceButton"));
        ASSERT_TRUE(entry && use) << dialog->metaObject()->className();
        QTest::keyClicks(entry, QStringLiteral("44"));
        use->click();
    });
    window().rollNewCharacter();
    main().select(ctl::ServiceRadioButton, 2);
    main().press(ctl::ServiceButton);
    ASSERT_EQ(main().form().currentPage(), Page::NA);
    // Enlisted: the branch, the training and the assignment rolls, the last
    // asked for once the assignment page is shown.
    main().select(ctl::NARadioButton, 2);
    main().press(ctl::NAButton);
    main().setOwnDice(false);
    EXPECT_GE(dice.shown, 6 + 1 + 4);
    EXPECT_EQ(main().log().lines().value(1), "Strength=8");

    openSavedCharacter(dir);
    OnEachDialog skills([](QDialog* dialog) {
        ASSERT_NE(qobject_cast<SelectSkillDialog*>(dialog), nullptr);
        EXPECT_EQ(window().windowTitle().toStdString(), "Corvantis");
        expectWindowShowsTheCharacterNow();
        dialog->findChild<QPushButton*>(QStringLiteral("SelectSkillButton"))->click();
    });
    main().action([] {
        main().ResetData();
        main().pickSkill(QStringLiteral("Gun Combat requires a specific Skill selection"), {"Rifle", "Shotgun"},
                         [](const QString&) { return QString(); });
    });
    EXPECT_EQ(skills.shown, 1);
}

// A failed export names the file and its folder in full, as a failed save does.
TEST(Dialogs, AFailedExportNamesTheWholePath)
{
    showWindow();
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    const QTemporaryDir dir;
    const QString path = QDir(dir.filePath("gone")).filePath("Kira Vance.txt");
    QStringList said;
    QString chosen;
    OnEachDialog answers([&](QDialog* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            files->selectFile(path);
            chosen = files->selectedFiles().value(0);
            QMetaObject::invokeMethod(files, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            said << box->text();
            box->accept();
        }
    });
    QAction* item = window().menuBar()->findChild<QAction*>(QStringLiteral("ExportTextMenuItem"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(said.size(), 1);
    const QString expected = QString("Could not export to \u201CKira Vance.txt\u201D in %1: ")
                                 .arg(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));
    EXPECT_TRUE(chosen.endsWith("/gone/Kira Vance.txt")) << qPrintable(chosen);
    EXPECT_TRUE(said[0].startsWith(expected)) << qPrintable(said[0] + "\n" + expected);
}

// The print dialog is given the character's name, which it offers as
// "<name>.pdf", and the sheet printed to a PDF carries the name as its title.
TEST(Dialogs, PrintingTitlesTheSheetWithTheCharactersName)
{
    showWindow();
    main().action([] { main().ResetData(); });
    main().type(ctl::NameText, QStringLiteral("Kira J. Vance"));
    rollCharacter(4);
    const QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    QString offered;
    OnEachDialog answers([&](QDialog* dialog) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_NE(print, nullptr) << dialog->metaObject()->className();
        offered = print->printer()->docName();
        print->printer()->setOutputFileName(pdf);
        // Print to a file: the dialog's own file printer, with our file name.
        if (auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(pdf);
        print->accept();
    });
    window().findChild<QAction*>(QStringLiteral("FilePrintMenuItem"))->trigger();
    EXPECT_EQ(offered, "Kira J. Vance.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing printed to " << qPrintable(pdf);
    QByteArray title("/Title (\xFE\xFF");
    for (const QChar c : QStringLiteral("Kira J. Vance"))
        title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    EXPECT_TRUE(file.readAll().contains(title + ')'));
}

// The drawer closed by its own button gives its room back, and a window made
// larger than its contents all the same (maximised) keeps them in the middle.
TEST(Window, NoEmptyBandBesideTheContents)
{
    showWindow();
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    auto* drawer = window().findChild<QDockWidget*>(QStringLiteral("LogDrawer"));
    ASSERT_NE(drawer, nullptr);
    if (!drawer->isVisible())
        window().findChild<QAction*>(QStringLiteral("ShowLogMenuItem"))->trigger();
    ASSERT_TRUE(drawer->isVisible());
    QWidget* contents = window().centralWidget();
    const int pagesWidth = contents->width();
    drawer->close();
    QApplication::processEvents();
    EXPECT_EQ(window().width(), pagesWidth);
    EXPECT_EQ(window().findChild<QAction*>(QStringLiteral("ShowLogMenuItem"))->text(), "Show &Log");

    const QSize fitted = window().size();
    window().setMinimumSize(0, 0);
    window().setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window().resize(fitted + QSize(400, 200));
    QApplication::processEvents();
    const QRect free = window().rect();
    const QRect shown = contents->geometry();
    EXPECT_EQ(shown.size(), QSize(pagesWidth, contents->height()));
    EXPECT_LE(std::abs((shown.center().x() - free.center().x())), 1) << shown.x();
    EXPECT_GT(shown.top(), window().menuBar()->height());
    window().setFixedSize(fitted);
    window().findChild<QAction*>(QStringLiteral("ShowLogMenuItem"))->trigger();
}

} // namespace
