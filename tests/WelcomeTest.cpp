// The first window: a welcome over the empty page area that says what the
// program makes and offers the ways to begin, the keyboard on "Roll", and
// nothing of it left once a character is rolled or opened. Each test needs a
// window just started, as ctest gives every test; in a run of the whole
// program the later ones are skipped.
#include "app/RecentFiles.h"
#include "app/widgets/GenerateDialog.h"
#include "app/widgets/WelcomePanel.h"
#include "tests/AppTesting.h"
#include "tests/PlayRunner.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"
#include "wizard/widgets/MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

bool windowStarted()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow*>(widget))
            return true;
    return false;
}

// The window as it first shows, active, as a desktop gives it.
MainWindow& freshWindow()
{
    MainWindow& window = startedWindow();
    QApplication::setActiveWindow(&window);

    return window;
}

// Answers the next modal dialog from inside its own event loop. One the
// answer left open is cancelled a while later: the test fails, never hangs.
void answerNextDialog(const std::function<void(QWidget*)>& answer)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
            QTimer::singleShot(10000, dialog, [dialog] {
                ADD_FAILURE() << "a dialog stayed open: " << qPrintable(dialog->windowTitle());
                qobject_cast<QDialog*>(dialog)->reject();
            });
        }
    });
    poll->start();
}

// Chooses `path` in a file dialog: the whole path typed in its name field,
// since selectFile alone may lose the name to the folder's listing.
void chooseFile(QWidget* dialog, const QString& path)
{
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr) << dialog->metaObject()->className();
    files->selectFile(path);
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    QMetaObject::invokeMethod(files, "accept");
}

// A character file made by the driver, so that the window has rolled nothing.
QString characterFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name + QStringLiteral(".vcx2"));
    const PlayRun run = playScript(QStringLiteral("name %1\nroll\nsave %2\n").arg(name, path).toUtf8());
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    return path;
}

template <typename T> T* child(QWidget* parent, const QString& name)
{
    auto* widget = parent->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << qPrintable(name);
    return widget;
}

TEST(Welcome, ShowsOverTheEmptyPageAreaWithTheKeyboardOnRollAndGoesWithTheFirstRoll)
{
    if (windowStarted())
        GTEST_SKIP() << "an earlier test of this run opened the window";
    MainWindow& window = freshWindow();
    WelcomePanel* welcome = testApp().welcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(welcome->geometry(), window.pageArea());
    QStringList captions;
    for (const char* name : {"WelcomeRollButton", "WelcomeOpenButton", "WelcomeGenerateButton"})
        captions << child<QPushButton>(welcome, QLatin1String(name))->text();
    EXPECT_EQ(captions, QStringList({"Roll a Character (Ctrl+R)", "Open a Character\u2026", "Generate a Crew\u2026"}));

    // It covers no control that could be used: every one the layout
    // places there is hidden with its page's placard.
    for (QWidget* control : window.centralWidget()->findChildren<QWidget*>()) {
        const bool usable = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
                            qobject_cast<QComboBox*>(control);
        if (!usable || welcome->isAncestorOf(control) || !control->isVisible() || !control->isEnabled())
            continue;
        const QRect place(control->mapTo(window.centralWidget(), QPoint(0, 0)), control->size());
        EXPECT_FALSE(place.intersects(welcome->geometry())) << qPrintable(control->objectName());
    }

    // The keyboard is on Roll, and shows it.
    auto* roll = child<QPushButton>(&window, QStringLiteral("UPPButton"));
    EXPECT_EQ(QApplication::focusWidget(), roll);
    QStyleOptionButton drawn;
    drawn.initFrom(roll);
    EXPECT_TRUE(drawn.state & QStyle::State_HasFocus);
    EXPECT_TRUE(drawn.state & QStyle::State_KeyboardFocusChange) << "the focus frame is drawn";

    // The welcome's Roll is the window's, and Return presses it when it
    // has the keyboard.
    for (int i = 0; i < 12; ++i)
        testApp().session().dice().queue(4);
    auto* welcomeRoll = child<QPushButton>(welcome, QStringLiteral("WelcomeRollButton"));
    welcomeRoll->setFocus(Qt::TabFocusReason);
    QTest::keyClick(welcomeRoll, Qt::Key_Return);
    EXPECT_EQ(window.main().log().lines().value(1), "Strength=8");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(testApp().welcome(), nullptr);
    EXPECT_TRUE(window.centralWidget()->findChildren<WelcomePanel*>().isEmpty());
    // Gone for good: a reset brings back an empty page, not the welcome.
    window.main().action([&] { window.main().ResetData(); });
    EXPECT_EQ(testApp().welcome(), nullptr);
}

TEST(Welcome, OpenACharacterOpensAsTheMenuDoesAndTheWelcomeGoes)
{
    if (windowStarted())
        GTEST_SKIP() << "an earlier test of this run opened the window";
    const QTemporaryDir dir;
    const QString path = characterFile(dir, QStringLiteral("Opened"));
    MainWindow& window = freshWindow();
    ASSERT_NE(testApp().welcome(), nullptr);
    answerNextDialog([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Select a Character File");
        chooseFile(dialog, path);
    });
    child<QPushButton>(testApp().welcome(), QStringLiteral("WelcomeOpenButton"))->click();
    EXPECT_EQ(window.main().form().at(ctl::NameText).caption(), "Opened");
    EXPECT_EQ(window.main().documentPath(), path);
    QApplication::processEvents();
    EXPECT_EQ(testApp().welcome(), nullptr);
    EXPECT_EQ(testApp().recentFiles().paths(), QStringList{path});
}

TEST(Welcome, GenerateACrewOpensTheGenerateDialog)
{
    if (windowStarted())
        GTEST_SKIP() << "an earlier test of this run opened the window";
    MainWindow& window = freshWindow();
    child<QPushButton>(testApp().welcome(), QStringLiteral("WelcomeGenerateButton"))->click();
    auto* dialog = window.findChild<GenerateDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    EXPECT_NE(testApp().welcome(), nullptr) << "nothing was rolled or opened";
}

// The recent files, newest first: one opens its character; one that has
// gone is said to be gone and leaves the list, and the welcome stays.
TEST(Welcome, ARecentFileOpensItsCharacterAndAMissingOneIsSaidAndDropped)
{
    if (windowStarted())
        GTEST_SKIP() << "an earlier test of this run opened the window";
    const QTemporaryDir dir;
    const QString kept = characterFile(dir, QStringLiteral("Kept"));
    const QString gone = dir.filePath(QStringLiteral("Gone.vcx2"));
    MainWindow& window = freshWindow();
    testApp().recentFiles().add(kept);
    testApp().recentFiles().add(gone);
    QApplication::processEvents();
    WelcomePanel* welcome = testApp().welcome();
    ASSERT_NE(welcome, nullptr);
    auto* first = child<QLabel>(welcome, QStringLiteral("WelcomeRecent_0"));
    auto* second = child<QLabel>(welcome, QStringLiteral("WelcomeRecent_1"));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->text().contains("Gone.vcx2"));
    EXPECT_EQ(first->toolTip(), QDir::toNativeSeparators(gone));
    EXPECT_TRUE(second->text().contains("Kept.vcx2"));

    QString said;
    answerNextDialog([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        said = box->text();
        box->accept();
    });
    Q_EMIT first->linkActivated(QStringLiteral("open"));
    EXPECT_EQ(said, QStringLiteral("\u201CGone.vcx2\u201D is no longer at %1. It has been taken off the recent files.")
                        .arg(QDir::toNativeSeparators(dir.path())));
    EXPECT_EQ(testApp().recentFiles().paths(), QStringList{kept});
    QApplication::processEvents();
    ASSERT_NE(testApp().welcome(), nullptr);
    auto* now = child<QLabel>(welcome, QStringLiteral("WelcomeRecent_0"));
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->text().contains("Kept.vcx2"));
    EXPECT_EQ(welcome->findChild<QLabel*>(QStringLiteral("WelcomeRecent_1")), nullptr);

    Q_EMIT now->linkActivated(QStringLiteral("open"));
    EXPECT_EQ(window.main().form().at(ctl::NameText).caption(), "Kept");
    QApplication::processEvents();
    EXPECT_EQ(testApp().welcome(), nullptr);
}

} // namespace
