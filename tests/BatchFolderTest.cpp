// A batch's folder and its roster: whatever stops a batch (Ctrl+C, SIGTERM,
// a kill, a second batch started into the same folder), roster.csv names
// exactly the characters in the files beside it.
#include "batch/BatchFolder.h"
#include "batch/Batch.h"
#include "charfile/CharacterFile.h"
#include "tests/Fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <signal.h>

namespace {

// `auto` into a folder, not waited for.
void startBatch(QProcess& batch, const QString& folder, int count, const char* seed = "5")
{
    batch.start(QStringLiteral(CORVANTIS_TEST_PLAY),
                {"auto", "--seed", seed, "--count", QString::number(count), "--out", folder});
    ASSERT_TRUE(batch.waitForStarted());
}

// Waits until the batch has printed the summary lines of `count` characters.
void waitForCharacters(QProcess& batch, int count)
{
    QElapsedTimer clock;
    clock.start();
    while (batch.peek(1 << 20).count('\n') < count && clock.elapsed() < 60000)
        batch.waitForReadyRead(1000);
    ASSERT_GE(batch.peek(1 << 20).count('\n'), count) << "the batch made too few characters in a minute";
}

int runBatchToEnd(QProcess& batch)
{
    EXPECT_TRUE(batch.waitForFinished(60000));
    return batch.exitStatus() == QProcess::NormalExit ? batch.exitCode() : -1;
}

// The roster's rows: each file it names, with the name it gives.
std::map<QString, QString> rosterNames(const QString& folder)
{
    QFile file(QDir(folder).filePath("roster.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(folder);
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines.value(0), "Number,File,Name,Title,UPP,Navy,Branch,Rank,Terms,Age,Fate,Best Skills\r");
    std::map<QString, QString> names;
    for (const QByteArray& line : lines.mid(1)) {
        if (line.isEmpty())
            continue;
        // The generator's names hold no comma or quote.
        const QList<QByteArray> fields = line.split(',');
        names[QString::fromUtf8(fields.value(1))] = QString::fromUtf8(fields.value(2));
    }
    return names;
}

std::set<QString> characterFiles(const QString& folder)
{
    const QStringList files = QDir(folder).entryList({"*.vcx2"}, QDir::Files);
    return {files.begin(), files.end()};
}

// Every row of the roster names the character in the file it points to.
void expectRosterMatchesItsFiles(const QString& folder)
{
    for (const auto& [file, name] : rosterNames(folder)) {
        QFile character(QDir(folder).filePath(file));
        ASSERT_TRUE(character.open(QIODevice::ReadOnly)) << qPrintable(file);
        const charfile::ReadResult read = charfile::read(character.readAll(), file);
        ASSERT_TRUE(read.record) << qPrintable(file);
        EXPECT_EQ(read.record->name, name) << qPrintable(file);
    }
}

// Ctrl+C or SIGTERM stops the batch after the character in hand: its
// roster lists exactly the characters saved, and the status says which.
TEST(BatchFolder, AStoppedBatchListsExactlyTheCharactersSaved)
{
    const struct {
        int signal;
        int status;
        const char* said;
    } cases[] = {{SIGINT, 130, "stopped by SIGINT"}, {SIGTERM, 143, "stopped by SIGTERM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        QTemporaryDir folder;
        QProcess batch;
        startBatch(batch, folder.path(), 1000);
        waitForCharacters(batch, 3);
        ::kill(static_cast<pid_t>(batch.processId()), c.signal);
        EXPECT_EQ(runBatchToEnd(batch), c.status);
        EXPECT_TRUE(batch.readAllStandardError().contains(c.said));
        const int printed = static_cast<int>(batch.readAllStandardOutput().count('\n'));
        std::set<QString> listed;
        for (const auto& [file, name] : rosterNames(folder.path()))
            listed.insert(file);
        EXPECT_EQ(listed, characterFiles(folder.path()));
        EXPECT_EQ(static_cast<int>(listed.size()), printed);
        EXPECT_LT(printed, 1000);
        expectRosterMatchesItsFiles(folder.path());
    }
}

// A second batch into a folder a running batch is saving in is refused at
// once, before it plays or writes anything.
TEST(BatchFolder, ASecondBatchIntoAFolderInUseIsRefused)
{
    QTemporaryDir folder;
    QProcess first;
    startBatch(first, folder.path(), 1000);
    waitForCharacters(first, 1);

    QProcess second;
    startBatch(second, folder.path(), 2, "900");
    EXPECT_EQ(runBatchToEnd(second), 3);
    const QString said = QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("another batch is saving characters in %1").arg(folder.path())))
        << qPrintable(said);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());

    // The window's batch, in this process, is refused as well.
    BatchOptions options;
    options.outDir = folder.path();
    options.count = 2;
    BatchProgress progress;
    const BatchResult result = runBatch(builtResources(), options, progress);
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.error->startsWith("another batch is saving characters in")) << qPrintable(*result.error);
    EXPECT_TRUE(result.rows.empty());

    ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
    EXPECT_EQ(runBatchToEnd(first), 143);
    expectRosterMatchesItsFiles(folder.path());
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(BatchFolder::lockName())));
}

// A batch into a folder holding an earlier batch says so, and its roster
// names only the characters it made, even when it is killed.
TEST(BatchFolder, ABatchOverAnEarlierOneRostersOnlyItsOwn)
{
    QTemporaryDir folder;
    QProcess earlier;
    startBatch(earlier, folder.path(), 6, "40");
    ASSERT_EQ(runBatchToEnd(earlier), 0);
    ASSERT_EQ(rosterNames(folder.path()).size(), 6u);

    QProcess killed;
    startBatch(killed, folder.path(), 1000);
    waitForCharacters(killed, 2);
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    killed.waitForFinished(60000);
    EXPECT_TRUE(killed.readAllStandardError().contains("holds an earlier batch's files (roster.csv, "
                                                       "character-0001.vcx2 and 5 more)"));
    const auto names = rosterNames(folder.path());
    EXPECT_GE(names.size(), 2u); // each character printed, and perhaps one saved as it died
    expectRosterMatchesItsFiles(folder.path());

    // The lock a killed batch left does not stop the next.
    QProcess next;
    startBatch(next, folder.path(), 2);
    EXPECT_EQ(runBatchToEnd(next), 0) << next.readAllStandardError().constData();
    EXPECT_EQ(rosterNames(folder.path()).size(), 2u);
    expectRosterMatchesItsFiles(folder.path());
}

} // namespace
