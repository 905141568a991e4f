// The running window and a file handed over by a later start: it opens as a
// file named on the command line does, but never under a dialog the player
// has open, nor in the middle of a user action whose dialog turns the event
// loop; it opens once the way is clear.
#include "tests/AppTesting.h"
#include "tests/InstanceTesting.h"
#include "tests/PlayRunner.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/widgets/MainWindow.h"

#include <QMessageBox>
#include <QTemporaryDir>

namespace {

QString savedCharacter(const QTemporaryDir& dir, const QString& name)
{
    const QString file = dir.filePath(name + ".vcx2");
    const PlayRun run = playScript(QStringLiteral("name %1\nroll\nsave %2\n").arg(name, file).toUtf8());
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    return file;
}

TEST(HandOver, TheFileWaitsForAnOpenDialogOrAnActionToEnd)
{
    QTemporaryDir dir;
    const QString kira = savedCharacter(dir, "Kira");
    const QString lena = savedCharacter(dir, "Lena");

    App& app = testApp();
    MainWindow* window = &startedWindow();
    window->main().action([window] { window->main().ResetData(); });
    window->main().type(ctl::NameText, QString());
    const auto name = [window] { return window->main().form().at(ctl::NameText).caption(); };
    ASSERT_EQ(name(), "");

    {
        QMessageBox question(QMessageBox::Question, "Corvantis", "Keep this character?", QMessageBox::Yes, window);
        question.setWindowModality(Qt::WindowModal);
        question.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &question);
        app.secondStart(kira);
        waitUntil([] { return false; }, 700); // several looks by the window
        EXPECT_EQ(name(), "") << "opened under the dialog";
    }
    EXPECT_TRUE(waitUntil([&] { return name() == "Kira"; })) << "not opened once the dialog closed: " << qPrintable(name());
    // Saved just after its Roll, and taken up there again.
    EXPECT_EQ(window->main().form().currentPage(), Page::Service);

    window->main().action([&] {
        app.secondStart(lena);
        waitUntil([] { return false; }, 700);
        EXPECT_EQ(name(), "Kira") << "opened in the middle of an action";
    });
    EXPECT_TRUE(waitUntil([&] { return name() == "Lena"; })) << "not opened once the action ended: " << qPrintable(name());
}

} // namespace
