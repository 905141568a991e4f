// The two databases going wrong under a running program: missing, read-only,
// locked by a second instance, corrupt, not a database at all. Each gives the
// "Database Error: " box and the program carries on; two instances at once,
// or a kill in the middle of a career, leave a database that is whole.
#include "store/Sqlite.h"
#include "tests/Fixtures.h"
#include "tests/PlayRunner.h"

#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A resource folder of its own: the built rule database and a pristine
// character database, either of which a case then spoils.
class Resources {
public:
    Resources()
    {
        QFile::copy(QDir(builtResources()).filePath("staticdata.rsd"), path("staticdata.rsd"));
        QFile::copy(QStringLiteral(CORVANTIS_TEST_PRISTINE_CHARDATA), path("chardata.rsd"));
        // Open to the unprivileged user a read-only case runs as, who must
        // be able to write what is not the case's own fault.
        const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                         QFileDevice::ReadOther | QFileDevice::WriteOther;
        for (const char* name : {"staticdata.rsd", "chardata.rsd"})
            QFile(path(name)).setPermissions(all);
        QFile(dir_.path()).setPermissions(all | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    QString folder() const { return dir_.path(); }
    QString path(const char* name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

void overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(at);
    file.write(bytes);
}

// Runs the driver on the folder's databases in place: a roll with Social
// Standing 12, which reads a noble title from the rule database and writes
// the new character to the character database.
PlayRun rollInPlace(const Resources& resources, bool unprivileged = false)
{
    const QByteArray script = "dice 3 3 3 3 3 3 3 3 3 3 6 6\nroll\ndump\n";
    const QStringList args = {"--resources", resources.folder(), "--chardata", resources.path("chardata.rsd"), "-"};
    // Permission bits do not stop root, so root tries a read-only file as an
    // unprivileged user; anyone else is stopped by them as it is.
    const QStringList asNobody = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    return play(args, script, unprivileged && ::geteuid() == 0 ? asNobody : QStringList());
}

QString integrity(const QString& path)
{
    sqlite3* db = nullptr;
    QString result = "cannot open";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        result.clear();
        while (sqlite3_step(stmt) == SQLITE_ROW)
            result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

struct Fault {
    const char* what;
    const char* file;
    std::function<void(const Resources&)> spoil;
    bool unprivileged;
    const char* expected; // the start of the first message, or "" for none
};

TEST(DatabaseFaults, EachGivesTheDatabaseErrorBoxAndTheProgramCarriesOn)
{
    const auto remove = [](const char* file) { return [file](const Resources& r) { QFile::remove(r.path(file)); }; };
    const auto garbage = [](const char* file) {
        return [file](const Resources& r) {
            QFile(r.path(file)).resize(0);
            overwrite(r.path(file), 0, QByteArray("this is not a database, only some text").repeated(200));
        };
    };
    // A valid header over pages of noise: SQLite opens it and then finds
    // the damage.
    const auto corrupt = [](const char* file) {
        return [file](const Resources& r) { overwrite(r.path(file), 100, QByteArray(8000, '\x5a')); };
    };
    const auto readOnly = [](const char* file) {
        return [file](const Resources& r) {
            QFile(r.path(file)).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        };
    };
    const std::vector<Fault> faults = {
        {"missing character database", "chardata.rsd", remove("chardata.rsd"), false, "Database Error: 14"},
        {"missing rule database", "staticdata.rsd", remove("staticdata.rsd"), false, "Database Error: 14"},
        {"character database not a database", "chardata.rsd", garbage("chardata.rsd"), false, "Database Error: 26"},
        {"rule database not a database", "staticdata.rsd", garbage("staticdata.rsd"), false, "Database Error: 26"},
        {"corrupt character database", "chardata.rsd", corrupt("chardata.rsd"), false, "Database Error: "},
        {"corrupt rule database", "staticdata.rsd", corrupt("staticdata.rsd"), false, "Database Error: "},
        {"read-only character database", "chardata.rsd", readOnly("chardata.rsd"), true, "Database Error: "},
        // The rule database is only ever read.
        {"read-only rule database", "staticdata.rsd", readOnly("staticdata.rsd"), true, ""},
    };
    for (const Fault& fault : faults) {
        Resources resources;
        fault.spoil(resources);
        const PlayRun run = rollInPlace(resources, fault.unprivileged);
        ASSERT_EQ(run.exitCode, 0) << fault.what << ": " << qPrintable(run.err);
        ASSERT_EQ(run.dumps.size(), 1) << fault.what;
        const QJsonArray messages = run.dumps[0]["messages"].toArray();
        if (*fault.expected == 0) {
            EXPECT_TRUE(messages.isEmpty()) << fault.what << ": " << qPrintable(messages[0].toString());
            EXPECT_EQ(run.dumps[0]["header"].toObject()["NobilityText"], "Baron") << fault.what;
            continue;
        }
        ASSERT_FALSE(messages.isEmpty()) << fault.what;
        EXPECT_TRUE(messages[0].toString().startsWith(fault.expected))
            << fault.what << ": " << qPrintable(messages[0].toString());
        // Folded: one box per distinct message for the whole roll.
        EXPECT_LE(messages.size(), 2) << fault.what;
    }
}

// Files that cannot be a database at all are refused before SQLite sees
// them: a FIFO would hold the program forever, and an empty file would be
// quietly made a new database by the first write. One reason, one box, and
// the file stays exactly what it was. Without --chardata the driver would
// copy the character database first, so both ways are tried.
TEST(DatabaseFaults, AFileThatCannotBeADatabaseIsRefusedWithItsReasonAndLeftAlone)
{
    const auto fifo = [](const Resources& r, const char* file) {
        QFile::remove(r.path(file));
        ASSERT_EQ(::mkfifo(r.path(file).toUtf8().constData(), 0666), 0);
    };
    const auto empty = [](const Resources& r, const char* file) { ASSERT_TRUE(QFile(r.path(file)).resize(0)); };
    const auto folder = [](const Resources& r, const char* file) {
        QFile::remove(r.path(file));
        ASSERT_TRUE(QDir().mkdir(r.path(file)));
    };
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const Resources&, const char*)> spoil;
        bool inPlace;
        const char* reason; // after the file's path
    };
    const Case cases[] = {
        {"FIFO character database", "chardata.rsd", fifo, true, "Database Error: 14\n\n%1 is not a regular file"},
        {"FIFO character database, copied", "chardata.rsd", fifo, false, "Database Error: 14\n\n%1 is not a regular file"},
        {"FIFO rule database", "staticdata.rsd", fifo, true, "Database Error: 14\n\n%1 is not a regular file"},
        {"empty character database", "chardata.rsd", empty, true, "Database Error: 26\n\n%1 is empty, not a database"},
        {"empty character database, copied", "chardata.rsd", empty, false, "Database Error: 26\n\n%1 is empty, not a database"},
        {"empty rule database", "staticdata.rsd", empty, true, "Database Error: 26\n\n%1 is empty, not a database"},
        {"folder for a character database", "chardata.rsd", folder, true, "Database Error: 14\n\n%1 is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resources resources;
        c.spoil(resources, c.file);
        const QFileInfo before(resources.path(c.file));
        QStringList args = {"--resources", resources.folder(), "-"};
        if (c.inPlace)
            args = QStringList{"--chardata", resources.path("chardata.rsd")} + args;
        // Two rolls of a noble, who needs the rule database too: each gets
        // its one box (the driver keeps all of a run's).
        const QByteArray roll = "dice 3 3 3 3 3 3 3 3 3 3 6 6\nroll\ndump\n";
        const PlayRun run = play(args, roll + roll);
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
        ASSERT_EQ(run.dumps.size(), 2);
        const QString expected = QString::fromLatin1(c.reason).arg(resources.path(c.file));
        const QJsonArray messages = run.dumps[1]["messages"].toArray();
        ASSERT_EQ(messages.size(), 2) << qPrintable(QJsonDocument(messages).toJson());
        for (const auto& message : messages)
            EXPECT_TRUE(message.toString().startsWith(expected)) << qPrintable(message.toString());
        const QFileInfo after(resources.path(c.file));
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
        // No journal or log was made for it either.
        const QStringList beside = QDir(resources.folder())
                                       .entryList({QString::fromLatin1(c.file) + "*"},
                                                  QDir::AllEntries | QDir::Hidden | QDir::System);
        EXPECT_EQ(beside, QStringList(c.file)) << qPrintable(beside.join(' '));
    }
}

TEST(DatabaseFaults, ADatabaseLockedByAnotherInstanceIsReportedNotWaitedOnForever)
{
    for (const char* file : {"chardata.rsd", "staticdata.rsd"}) {
        Resources resources;
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open_v2(resources.path(file).toUtf8().constData(), &holder, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        // The character database runs in write-ahead-log mode, where a
        // writer blocks only writers; the rule database's rollback journal
        // lets an exclusive lock keep out readers too.
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const PlayRun run = rollInPlace(resources);
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
        ASSERT_EQ(run.exitCode, 0) << file << ": " << qPrintable(run.err);
        ASSERT_EQ(run.dumps.size(), 1);
        const QJsonArray messages = run.dumps[0]["messages"].toArray();
        ASSERT_FALSE(messages.isEmpty()) << file;
        EXPECT_TRUE(messages[0].toString().startsWith("Database Error: 5\n\ndatabase is locked"))
            << qPrintable(messages[0].toString());
        EXPECT_EQ(integrity(resources.path(file)), "ok");
    }
}

// A batch's workers each open connections on threads of their own, and a
// busy database makes every one of them give up and remember it. Plainly
// this shows the lock reported on each thread; under `make tsan` it also
// shows that the memory of the lock is shared without a data race.
TEST(DatabaseFaults, ConnectionsOnManyThreadsGiveUpOnABusyDatabaseTogether)
{
    Resources resources;
    const QString path = resources.path("staticdata.rsd");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    constexpr int Threads = 4;
    constexpr int Tries = 5;
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    threads.reserve(Threads);
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < Tries; ++i) {
                sqlite::Connection db(path, sqlite::Access::ReadOnly, nullptr);
                auto row = db.query("SELECT count(*) FROM sqlite_master");
                if (db.isOpen() && !row.next())
                    ++refused;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(refused, Threads * Tries);
}

TEST(DatabaseFaults, TwoInstancesAtOnceLeaveTheCharacterDatabaseWhole)
{
    Resources resources;
    // One database, a folder each: a folder takes one batch at a time.
    QTemporaryDir outs[2];
    QList<QProcess*> instances;
    for (const char* seed : {"10", "20"}) {
        auto* process = new QProcess;
        process->start(CORVANTIS_TEST_PLAY,
                       {"auto", "--seed", seed, "--count", "25", "--resources", resources.folder(), "--chardata",
                        resources.path("chardata.rsd"), "--out", outs[instances.size()].path()});
        instances << process;
    }
    for (QProcess* process : instances) {
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << process->readAllStandardError().constData();
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
        delete process;
    }
    EXPECT_EQ(integrity(resources.path("chardata.rsd")), "ok");
}

TEST(DatabaseFaults, AKillInTheMiddleOfACareerLeavesAWholeDatabase)
{
    for (int delayMs : {150, 600, 1300}) {
        Resources resources;
        QTemporaryDir out;
        QProcess process;
        process.start(CORVANTIS_TEST_PLAY, {"auto", "--seed", "5", "--count", "100000", "--resources", resources.folder(),
                                            "--chardata", resources.path("chardata.rsd"), "--out", out.path()});
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(delayMs));
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished();
        EXPECT_EQ(integrity(resources.path("chardata.rsd")), "ok") << "killed after " << delayMs << " ms";
        // And the next run works on it as if nothing had happened.
        const PlayRun run = rollInPlace(resources);
        ASSERT_EQ(run.dumps.size(), 1);
        EXPECT_TRUE(run.dumps[0]["messages"].toArray().isEmpty()) << "after " << delayMs << " ms";
        EXPECT_EQ(run.dumps[0]["characteristics"].toObject()["Social"].toInt(), 12);
    }
}

} // namespace
