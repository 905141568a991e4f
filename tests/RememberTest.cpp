// What the program remembers for its next run, as the settings file holds
// it: the recent files and File › Open Recent, "Roll My Own Dice", the
// folders of the file dialogs, the window's place and the drawer; and the
// modified mark, which an undo and a redo back to the saved character clear.
#include "app/RecentFiles.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "tests/AppTesting.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"
#include "wizard/widgets/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using app_testing::enlist;
using app_testing::main;
using app_testing::rollCharacter;
using app_testing::window;

// The settings file as the next run reads it.
QVariant remembered(const QString& key)
{
    return Settings(Settings::defaultPath()).value(key);
}

// Answers the modal dialogs as they open, in turn, from inside each one's
// own event loop; a dialog left without an answer is cancelled.
class Answers {
public:
    using Answer = std::function<void(QWidget*)>;
    explicit Answers(std::initializer_list<Answer> answers) : answers_(answers)
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr)
                return;
            if (dialog == answered_) {
                // An answer that left its dialog open fails the test, and
                // the dialog is cancelled rather than left to hang it.
                if (since_.elapsed() > 10000) {
                    ADD_FAILURE() << "a dialog stayed open: " << qPrintable(dialog->windowTitle());
                    qobject_cast<QDialog*>(dialog)->reject();
                }
                return;
            }
            answered_ = dialog;
            since_.start();
            if (answers_.empty()) {
                ++unanswered;
                qobject_cast<QDialog*>(dialog)->reject();
                return;
            }
            Answer next = answers_.front();
            answers_.erase(answers_.begin());
            next(dialog);
        });
        poll_.start();
    }
    int unanswered = 0;

    static Answer file(const QString& path, QString* startedIn = nullptr)
    {
        return [path, startedIn](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr) << dialog->metaObject()->className();
            if (startedIn != nullptr)
                *startedIn = files->directory().absolutePath();
            // The whole path typed in the name field: selectFile alone may
            // lose the name to the folder's listing, read meanwhile.
            files->selectFile(path);
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            QMetaObject::invokeMethod(files, "accept");
        };
    }
    static Answer message(QString* text)
    {
        return [text](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr) << dialog->metaObject()->className();
            *text = box->text();
            box->accept();
        };
    }

private:
    std::vector<Answer> answers_;
    QTimer poll_;
    QPointer<QWidget> answered_;
    QElapsedTimer since_;
};

QAction* menuItem(const QString& name)
{
    auto* item = window().menuBar()->findChild<QAction*>(name);
    EXPECT_NE(item, nullptr) << qPrintable(name);
    return item;
}

// A new character in progress, every die showing `face`.
QStringList recentMenuTexts()
{
    QApplication::processEvents(); // the menu follows the list a moment later
    QStringList texts;
    for (const QAction* item : window().menuBar()->findChild<QMenu*>(QStringLiteral("RecentMenu"))->actions())
        texts << (item->isSeparator() ? QStringLiteral("--") : item->text());
    return texts;
}

TEST(Remember, UndoThenRedoBackToTheSavedCharacterClearsTheModifiedMark)
{
    const QTemporaryDir dir;
    enlist();
    main().action([&] { main().saveTo(dir.filePath(QStringLiteral("enlisted.vcx2"))); });
    ASSERT_FALSE(window().isWindowModified());

    main().action([] { main().undo(); });
    EXPECT_TRUE(window().isWindowModified());
    EXPECT_TRUE(main().characterInProgress());
    main().action([] { main().redo(); });
    EXPECT_FALSE(window().isWindowModified()) << "back to what the file holds";
    EXPECT_FALSE(main().characterInProgress()) << "nothing to lose: no question";

    // Back by another way is another character.
    main().action([] { main().undo(); });
    testApp().session().dice().queue(1);
    testApp().session().dice().queue(1);
    main().press(ctl::ServiceButton);
    EXPECT_TRUE(window().isWindowModified());
    EXPECT_TRUE(main().characterInProgress());

    // A new character of the same steps as the saved one has no file yet.
    enlist();
    main().action([&] { main().saveTo(dir.filePath(QStringLiteral("again.vcx2"))); });
    enlist();
    EXPECT_TRUE(main().characterInProgress());
}

TEST(Remember, OpenRecentListsTheFilesOpenedAndSavedNewestFirst)
{
    const QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("First.vcx2"));
    // A name that looks like markup is shown as it stands.
    const QString second = dir.filePath(QStringLiteral("Second & <i>Last.vcx2"));
    window().show();
    testApp().recentFiles().clear();
    EXPECT_FALSE(window().menuBar()->findChild<QMenu*>(QStringLiteral("RecentMenu"))->menuAction()->isEnabled());
    for (const QString& path : {first, second}) {
        main().action([] { main().ResetData(); });
        rollCharacter(3);
        Answers answers{Answers::file(path)};
        menuItem(QStringLiteral("FileSaveMenuItem"))->trigger();
        ASSERT_TRUE(QFile::exists(path));
    }
    EXPECT_EQ(recentMenuTexts(), QStringList({"&1 Second && <i>Last.vcx2", "&2 First.vcx2", "--", "&Clear Recent"}));
    EXPECT_EQ(remembered(QStringLiteral("RecentFiles")).toStringList(), QStringList({second, first}));
    QTextDocument tip;
    tip.setHtml(menuItem(QStringLiteral("RecentFileMenuItem_0"))->toolTip());
    EXPECT_EQ(tip.toPlainText(), QDir::toNativeSeparators(second));

    // Chosen from the menu, a file opens and goes to the top.
    menuItem(QStringLiteral("RecentFileMenuItem_1"))->trigger();
    EXPECT_EQ(main().documentPath(), first);
    EXPECT_EQ(recentMenuTexts().mid(0, 2), QStringList({"&1 First.vcx2", "&2 Second && <i>Last.vcx2"}));

    // One since removed is said to be gone, and leaves the list.
    QFile::remove(second);
    QString said;
    {
        Answers answers{Answers::message(&said)};
        menuItem(QStringLiteral("RecentFileMenuItem_1"))->trigger();
        EXPECT_EQ(answers.unanswered, 0);
    }
    EXPECT_TRUE(said.startsWith(QStringLiteral("\u201CSecond & <i>Last.vcx2\u201D is no longer at "))) << qPrintable(said);
    EXPECT_EQ(main().documentPath(), first);
    EXPECT_EQ(recentMenuTexts(), QStringList({"&1 First.vcx2", "--", "&Clear Recent"}));

    window().menuBar()->findChild<QAction*>(QStringLiteral("ClearRecentMenuItem"))->trigger();
    EXPECT_EQ(recentMenuTexts(), QStringList({"--", "&Clear Recent"}));
    EXPECT_FALSE(window().menuBar()->findChild<QMenu*>(QStringLiteral("RecentMenu"))->menuAction()->isEnabled());
    EXPECT_TRUE(remembered(QStringLiteral("RecentFiles")).toStringList().isEmpty());
}

// Each file dialog starts where its last file was chosen, in this run and
// the next; "Roll My Own Dice" is on again in the next run if it was left on.
TEST(Remember, EachFileDialogStartsInItsLastFolderAndOwnDiceIsKept)
{
    const QTemporaryDir dir;
    const QDir saves(dir.filePath(QStringLiteral("saves")));
    const QDir exports(dir.filePath(QStringLiteral("exports")));
    QDir().mkpath(saves.path());
    QDir().mkpath(exports.path());
    main().action([] { main().ResetData(); });
    rollCharacter(5);
    {
        Answers answers{Answers::file(saves.filePath(QStringLiteral("a.vcx2")))};
        menuItem(QStringLiteral("FileSaveMenuItem"))->trigger();
    }
    {
        Answers answers{Answers::file(exports.filePath(QStringLiteral("a.txt")))};
        menuItem(QStringLiteral("ExportTextMenuItem"))->trigger();
    }
    ASSERT_TRUE(QFile::exists(exports.filePath(QStringLiteral("a.txt"))));
    QString saveStart, exportStart, openStart;
    {
        Answers answers{Answers::file(saves.filePath(QStringLiteral("b.vcx2")), &saveStart),
                        Answers::file(exports.filePath(QStringLiteral("b.md")), &exportStart),
                        Answers::file(saves.filePath(QStringLiteral("a.vcx2")), &openStart)};
        menuItem(QStringLiteral("FileSaveMenuItem"))->trigger();
        menuItem(QStringLiteral("ExportMarkdownMenuItem"))->trigger();
        menuItem(QStringLiteral("FileOpenMenuItem"))->trigger();
    }
    EXPECT_EQ(saveStart, saves.absolutePath());
    EXPECT_EQ(exportStart, exports.absolutePath());
    EXPECT_EQ(openStart, saves.absolutePath()) << "no file opened yet: where the files are";
    EXPECT_EQ(remembered(QStringLiteral("Folders/Save")).toString(), saves.absolutePath());
    EXPECT_EQ(remembered(QStringLiteral("Folders/Export")).toString(), exports.absolutePath());
    EXPECT_EQ(remembered(QStringLiteral("Folders/Open")).toString(), saves.absolutePath());

    QAction* own = menuItem(QStringLiteral("OwnDiceMenuItem"));
    ASSERT_FALSE(own->isChecked());
    own->trigger();
    EXPECT_TRUE(main().ownDice());
    EXPECT_TRUE(remembered(QStringLiteral("Edit/OwnDice")).toBool());
    own->trigger();
    EXPECT_FALSE(remembered(QStringLiteral("Edit/OwnDice")).toBool());
}

TEST(Remember, TheWindowsPlaceAndTheDrawerAreKeptAsTheWindowCloses)
{
    window().show();
    main().action([] { main().ResetData(); });
    rollCharacter(4); // the log drawer opens with the first line
    window().move(123, 45);
    menuItem(QStringLiteral("ShowLogMenuItem"))->trigger(); // Hide Log
    main().action([] { main().ResetData(); });              // nothing in progress to ask about
    ASSERT_TRUE(window().close());
    EXPECT_EQ(remembered(QStringLiteral("MainWindow/Position")).toPoint(), window().pos());
    EXPECT_FALSE(remembered(QStringLiteral("Drawer/Open")).toBool());
    EXPECT_GT(remembered(QStringLiteral("Drawer/Width")).toInt(), 0);
}

// A drawer the player closed stays closed in the next run until asked for.
TEST(Remember, ADrawerLeftClosedWaitsForShowLog)
{
    struct View : ShellView {
        QList<bool> shown;
        void setLogWindowVisible(bool visible) override { shown << visible; }
        void setSkillsWindowVisible(bool) override {}
        void showAboutBox() override {}
        void menuTextsChanged() override {}
    } view;
    Shell shell(main(), &view);
    shell.setLogOpensByItself(false);
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    EXPECT_TRUE(view.shown.isEmpty());
    EXPECT_EQ(shell.showLogText(), "Show Log");
    shell._ShowLogMenuItem_Action();
    EXPECT_EQ(view.shown, QList<bool>{true});
    EXPECT_EQ(shell.showLogText(), "Hide Log");
}

} // namespace
