// The driver's file commands: save, open and print with the file a dialog
// would have returned, and the files of a batch.
#include "tests/PlayRunner.h"

#include "charfile/AtomicFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>
#include <sys/file.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF of one page, as Qt writes it: its page objects are plain text.
void expectOnePagePdf(const QString& path)
{
    const QByteArray pdf = readAll(path);
    ASSERT_TRUE(pdf.startsWith("%PDF-")) << qPrintable(path);
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1) << qPrintable(path);
    EXPECT_TRUE(QRegularExpression("/MediaBox \\[0 0 612(\\.0+)? 792(\\.0+)?\\]").match(QString::fromLatin1(pdf)).hasMatch())
        << "a US Letter page: " << qPrintable(path);
}

TEST(PlayFiles, ACharacterSavedPrintedAndOpenedAgain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("kira.vcx2");
    const QString pdf = dir.filePath("kira.pdf");
    const PlayRun run = playScript(QStringLiteral(
                                       "name Kira Vance\ntl 11\nroll\ndump\nsave %1\nprint %2\nroll\nopen %1\ndump\n")
                                       .arg(file, pdf)
                                       .toUtf8(),
                                   {"--seed", "21"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_TRUE(run.err.isEmpty()) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 2);
    const QJsonObject& before = run.dumps[0];
    const QJsonObject& after = run.dumps[1];
    // Saved on the navy page, and taken up there again.
    EXPECT_EQ(after["page"].toInt(), 0);
    EXPECT_TRUE(after["messages"].toArray().isEmpty());
    EXPECT_EQ(after["header"].toObject()["NameText"], "Kira Vance");
    EXPECT_EQ(after["header"].toObject()["HomeTLPopupMenu"], "11");
    for (const char* field : {"StrText", "DexText", "EndText", "IntText", "EduText", "SocText", "AgeText", "TermText"})
        EXPECT_EQ(after["header"].toObject()[field], before["header"].toObject()[field]) << field;
    EXPECT_EQ(after["log"], before["log"]);
    EXPECT_EQ(after["bold"], before["bold"]);
    EXPECT_TRUE(readAll(file).contains("<creation_log text=\"Age=18&#10;"));
    expectOnePagePdf(pdf);
}

TEST(PlayFiles, AFailedSaveOrOpenIsAMessageAndTheRunGoesOn)
{
    QTemporaryDir dir;
    const PlayRun run = playScript(
        QStringLiteral("roll\nsave %1/missing/x.vcx2\nopen %1/absent.vcx2\ndump\n").arg(dir.path()).toUtf8());
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 1);
    const QJsonArray messages = run.dumps[0]["messages"].toArray();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].toString().startsWith("Could not save \u201Cx.vcx2\u201D in "))
        << qPrintable(messages[0].toString());
    EXPECT_TRUE(messages[1].toString().startsWith("Could not open \u201C"
                                                  "absent.vcx2\u201D"))
        << qPrintable(messages[1].toString());
    EXPECT_EQ(run.dumps[0]["page"].toInt(), 0) << "the file that could not be opened replaced the character";
}

TEST(PlayFiles, ABatchSavesEachCharacterWithItsSheet)
{
    QTemporaryDir dir;
    QProcess batch;
    batch.start(QStringLiteral(CORVANTIS_TEST_PLAY), {"auto", "--seed", "3", "--count", "3", "--out", dir.path(), "--pdf"});
    ASSERT_TRUE(batch.waitForFinished(60000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().constData();
    EXPECT_EQ(batch.readAllStandardOutput().count('\n'), 3) << "one summary line a character";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({"character-0001.pdf", "character-0001.vcx2", "character-0002.pdf", "character-0002.vcx2",
                           "character-0003.pdf", "character-0003.vcx2", "roster.csv"}));
    QString script;
    for (int i = 1; i <= 3; ++i)
        script += QStringLiteral("open %1/character-000%2.vcx2\ndump\n").arg(dir.path()).arg(i);
    const PlayRun opened = playScript(script.toUtf8());
    ASSERT_EQ(opened.exitCode, 0) << qPrintable(opened.err);
    ASSERT_EQ(opened.dumps.size(), 3);
    for (const QJsonObject& dump : opened.dumps) {
        EXPECT_TRUE(dump["messages"].toArray().isEmpty());
        EXPECT_FALSE(dump["log"].toArray().isEmpty());
    }
    expectOnePagePdf(dir.filePath("character-0002.pdf"));
}

// A batch makes its --out folder, parents and all; a folder it cannot make
// is named with the system's reason before any character is played.
TEST(PlayFiles, ABatchMakesItsFolderOrSaysWhyItCannot)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        const char* out;
        int exitCode;
        const char* error; // a piece of standard error
    } cases[] = {
        {"new/nested/folder", 0, ""},
        {"new/nested/folder", 0, ""}, // made by the case before
        {"file", 3, "cannot create %1/file: Not a directory"},
        {"file/below", 3, "cannot create %1/file/below: Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        QProcess batch;
        batch.start(QStringLiteral(CORVANTIS_TEST_PLAY), {"auto", "--seed", "3", "--out", dir.filePath(c.out)});
        ASSERT_TRUE(batch.waitForFinished(60000));
        const QString err = QString::fromUtf8(batch.readAllStandardError());
        EXPECT_EQ(batch.exitCode(), c.exitCode) << qPrintable(err);
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.error).arg(dir.path()))) << qPrintable(err);
        const QByteArray out = batch.readAllStandardOutput();
        EXPECT_EQ(out.count('\n'), c.exitCode == 0 ? 1 : 0) << out.constData();
        if (c.exitCode == 0) {
            EXPECT_TRUE(QFileInfo(dir.filePath(c.out) + "/character-0001.vcx2").isFile());
        }
    }
}

// A save that fails says why, in the system's own words, and keeps the file
// it would have replaced. Each disk is a small memory file system mounted
// in a mount namespace of the driver's own, so nothing outside it changes;
// without the right to mount (not root), there is nothing to run.
TEST(PlayFiles, AFailedSaveGivesTheSystemsReason)
{
    if (QProcess::execute("unshare", {"-m", "true"}) != 0)
        GTEST_SKIP() << "no mount namespace here";
    struct Case {
        const char* disk;
        const char* prepare; // shell commands on $D, after the old file is written
        const char* reason;
    };
    const Case cases[] = {
        {"full", "dd if=/dev/zero of=$D/filler bs=1k count=200 2>/dev/null", "No space left on device"},
        // Room for the start of the file, not for all of it: a short write.
        {"nearly full", "dd if=/dev/zero of=$D/filler bs=4k count=12 2>/dev/null", "No space left on device"},
        {"read-only", "mount -o remount,ro $D", "Existing file %1/kept.vcx2 is not writable"},
    };
    // A name long enough to make the file larger than the room left.
    const QString name(30000, QLatin1Char('N'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disk);
        QTemporaryDir dir;
        const QString mount =
            QStringLiteral("D=%1; mount -t tmpfs -o size=64k tmpfs $D && printf 'the old file' > $D/kept.vcx2 && %2 || true; "
                           "\"$@\"; status=$?; echo \"kept:$(cat $D/kept.vcx2)\" >&2; ls $D >&2; exit $status")
                .arg(dir.path(), c.prepare);
        const PlayRun run =
            play({"--seed", "3", "-"},
                 QStringLiteral("name %1\nroll\ncontinue\nsave %2/kept.vcx2\ndump\n").arg(name, dir.path()).toUtf8(),
                 {"unshare", "-m", "sh", "-c", mount, "sh"});
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
        ASSERT_EQ(run.dumps.size(), 1);
        EXPECT_EQ(run.dumps[0]["messages"].toArray().toVariantList().value(0).toString().toStdString(),
                  QStringLiteral("Could not save \u201Ckept.vcx2\u201D in %1: %2. Any file of that name there is unchanged.")
                      .arg(dir.path(), QString::fromLatin1(c.reason).arg(dir.path()))
                      .toStdString());
        EXPECT_TRUE(run.err.contains("kept:the old file\n")) << qPrintable(run.err);
        EXPECT_FALSE(run.err.contains(".kept.vcx2") || run.err.contains("kept.vcx2."))
            << "a temporary file was left: " << qPrintable(run.err);
    }

    // A new file in a read-only folder: the system's reason too.
    QTemporaryDir dir;
    const QString mount = QStringLiteral("mount -t tmpfs tmpfs %1 && mount -o remount,ro %1 && exec \"$@\"").arg(dir.path());
    const PlayRun run = play({"--seed", "3", "-"}, QStringLiteral("roll\nsave %1/new.vcx2\ndump\n").arg(dir.path()).toUtf8(),
                             {"unshare", "-m", "sh", "-c", mount, "sh"});
    ASSERT_EQ(run.dumps.size(), 1) << qPrintable(run.err);
    EXPECT_TRUE(run.dumps[0]["messages"].toArray().at(0).toString().contains(": Read-only file system. "))
        << qPrintable(run.dumps[0]["messages"].toArray().at(0).toString());
}

// A save killed at any moment leaves the old file or the new one, whole.
// The new content has a name only between its link and its rename, a few
// microseconds that a kill can still hit; the next save of the file removes
// what such a kill left, so no temporary file outlives it.
TEST(PlayFiles, ASaveKilledAtAnyMomentLeavesAWholeFileAndNoTemporaryAfterTheNextSave)
{
    QTemporaryDir reference;
    const QString referenceFile = reference.filePath("kept.vcx2");
    ASSERT_EQ(playScript(QStringLiteral("roll\nsave %1\n").arg(referenceFile).toUtf8(), {"--seed", "3"}).exitCode, 0);
    const QByteArray saved = readAll(referenceFile);
    ASSERT_TRUE(saved.endsWith("</character_file>\n"));

    // The killed drivers' own work folders go here, out of the way.
    QTemporaryDir temp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temp.path());
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE(kill);
        QTemporaryDir dir;
        const QString target = dir.filePath("kept.vcx2");
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("the old file") > 0);
        old.close();
        // A file, not standard input: the test writes no pipe while it waits.
        const QString script = dir.filePath("saves.play");
        QFile scriptFile(script);
        ASSERT_TRUE(scriptFile.open(QIODevice::WriteOnly));
        scriptFile.write("roll\n" + QStringLiteral("save %1\n").arg(target).toUtf8().repeated(5000));
        scriptFile.close();
        QProcess driver;
        driver.setProcessEnvironment(environment);
        driver.start(QStringLiteral(CORVANTIS_TEST_PLAY), {"--seed", "3", script});
        // Once the saves have begun, at a random moment among them.
        QElapsedTimer waited;
        waited.start();
        while (readAll(target) == "the old file" && waited.elapsed() < 10000)
            QThread::msleep(1);
        QThread::usleep(QRandomGenerator::global()->bounded(20000u));
        ::kill(static_cast<pid_t>(driver.processId()), SIGKILL);
        ASSERT_TRUE(driver.waitForFinished(10000));

        EXPECT_EQ(driver.exitStatus(), QProcess::CrashExit) << "killed while saving, not after";
        EXPECT_EQ(readAll(target), saved);
        const auto entries = [&] {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        for (const QString& entry : entries()) {
            if (entry != "kept.vcx2" && entry != "saves.play") {
                EXPECT_TRUE(QRegularExpression("^\\.kept\\.vcx2\\.saving-[A-Za-z0-9]{6}$").match(entry).hasMatch())
                    << qPrintable(entry);
            }
        }
        EXPECT_EQ(writeFileAtomically(target, saved), std::nullopt);
        EXPECT_EQ(entries(), QStringList({"kept.vcx2", "saves.play"}));
    }
}

} // namespace

// The first save into a folder in a run clears what killed saves of any
// file there left, and no later save lists the folder again: a folder of
// twenty thousand characters costs a save no more than an empty one. A
// live save's temporary (locked) and a name that only looks alike stay.
TEST(PlayFiles, TheFirstSaveIntoAFolderSweepsItsLeftoversAndNoLaterSaveListsIt)
{
    QTemporaryDir dir;
    const auto touch = [&](const QString& name) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    for (int i = 0; i < 20000; ++i)
        touch(QStringLiteral("character-%1.vcx2").arg(i, 5, 10, QLatin1Char('0')));
    for (const char* name :
         {".kept.vcx2.saving-AbC123", ".other.vcx2.saving-xyz789", ".notes.saving-12", ".live.vcx2.saving-Live00"})
        touch(QString::fromLatin1(name));
    QFile live(dir.filePath(".live.vcx2.saving-Live00"));
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(live.handle(), LOCK_EX | LOCK_NB), 0);

    const auto hidden = [&] { return QDir(dir.path()).entryList({".*"}, QDir::Files | QDir::Hidden); };
    EXPECT_EQ(writeFileAtomically(dir.filePath("kept.vcx2"), "first"), std::nullopt);
    EXPECT_EQ(hidden(), QStringList({".live.vcx2.saving-Live00", ".notes.saving-12"}));

    // A killed save's leftover that appears later in the run waits for the
    // next run: this one does not look.
    touch(".kept.vcx2.saving-Later1");
    EXPECT_EQ(writeFileAtomically(dir.filePath("kept.vcx2"), "second"), std::nullopt);
    EXPECT_EQ(readAll(dir.filePath("kept.vcx2")), "second");
    EXPECT_TRUE(hidden().contains(".kept.vcx2.saving-Later1"));
    EXPECT_EQ(QDir(dir.path()).entryList({"character-*"}, QDir::Files).size(), 20000);
}
