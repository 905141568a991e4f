// Hostile files opened through the driver, one run each, after a character
// was rolled: what the user is told, that the character on screen survives
// a refused file, and that nothing hangs (the driver's run is bounded).
// The window opens the same table in the application suite.
#include "tests/HostileFiles.h"
#include "tests/PlayRunner.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>

namespace {

QJsonObject withoutMessages(QJsonObject dump)
{
    dump.remove("messages");
    return dump;
}

TEST(HostileFiles, EachIsRefusedOrOpenedWithoutCostingTheCharacterOnScreen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const HostileFile& file : hostileFiles()) {
        SCOPED_TRACE(file.what);
        const QString path = makeHostileFile(file, dir.path());
        ASSERT_FALSE(path.isEmpty());
        QElapsedTimer clock;
        clock.start();
        const PlayRun run = playScript("sex Female\nroll\ndump\nopen " + path.toUtf8() + "\ndump\n", {"--seed", "12"});
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
        ASSERT_EQ(run.dumps.size(), 2);
        const QJsonObject& before = run.dumps[0];
        const QJsonObject& after = run.dumps[1];
        const QJsonArray messages = after["messages"].toArray();
        if (file.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.first().toString());
            EXPECT_EQ(after["page"].toInt(), 14);
        } else {
            ASSERT_EQ(messages.size(), 1);
            const QString shown = messages[0].toString();
            EXPECT_TRUE(shown.contains(file.message)) << qPrintable(shown.left(300));
            // A message quotes a file's text in short.
            EXPECT_LT(shown.size(), 400);
            EXPECT_EQ(withoutMessages(after), withoutMessages(before)) << "the character on screen changed";
        }
        std::fprintf(stderr, "%-40s %6lld ms\n", file.what, static_cast<long long>(clock.elapsed()));
    }
}

} // namespace
