// Which character database the application opens: the bundle's own when the
// user may write it in place, else a per-user copy made once and then kept.
#include "store/CharacterDatabaseLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A bundle's resource folder holding a recognisable chardata.rsd, and a user
// data folder that does not exist yet, as on a first start.
class CharacterDatabaseLocationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(resources));
        ASSERT_TRUE(write(installed, "installed database"));
    }

    QTemporaryDir root;
    QString resources = root.filePath(QStringLiteral("Corvantis/Resources"));
    QString installed = resources + QStringLiteral("/chardata.rsd");
    QString userFolder = root.filePath(QStringLiteral("home/.local/share/Corvantis"));
    QString userCopy = userFolder + QStringLiteral("/chardata.rsd");
};

TEST_F(CharacterDatabaseLocationTest, AWritableBundleKeepsItsOwnDatabase)
{
    const CharacterDatabaseLocation location = characterDatabasePath(resources, userFolder, {true, true});
    EXPECT_EQ(location.path, installed);
    EXPECT_TRUE(location.problem.isEmpty()) << location.problem.toStdString();
    EXPECT_FALSE(QDir(userFolder).exists()) << "nothing is copied for a writable bundle";
}

// A writable file in a folder that takes no new file cannot hold SQLite's
// journal, so it counts as read-only too.
TEST_F(CharacterDatabaseLocationTest, AnyMissingRightCopiesTheDatabaseIntoTheUserFolder)
{
    const struct {
        const char* name;
        DatabaseAccess access;
    } cases[] = {
        {"read-only file in a writable folder", {false, true}},
        {"writable file in a read-only folder", {true, false}},
        {"read-only file and folder", {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(root.filePath(QStringLiteral("home"))).removeRecursively();
        // Installed files are often read-only to everyone; the copy must still take writes.
        ASSERT_TRUE(QFile::setPermissions(installed, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

        const CharacterDatabaseLocation location = characterDatabasePath(resources, userFolder, c.access);
        EXPECT_EQ(location.path, userCopy);
        EXPECT_TRUE(location.problem.isEmpty()) << location.problem.toStdString();
        EXPECT_EQ(contents(userCopy), "installed database");
        EXPECT_TRUE(QFile::permissions(userCopy) & QFileDevice::WriteOwner);
        EXPECT_EQ(contents(installed), "installed database");
    }
}

TEST_F(CharacterDatabaseLocationTest, LaterStartsReuseTheCopyWithoutOverwritingIt)
{
    ASSERT_EQ(characterDatabasePath(resources, userFolder, {false, false}).path, userCopy);
    ASSERT_TRUE(write(userCopy, "the user's character"));
    ASSERT_TRUE(write(installed, "a newer installed database"));

    const CharacterDatabaseLocation again = characterDatabasePath(resources, userFolder, {false, false});
    EXPECT_EQ(again.path, userCopy);
    EXPECT_TRUE(again.problem.isEmpty()) << again.problem.toStdString();
    EXPECT_EQ(contents(userCopy), "the user's character");
}

// A file where the user folder should be stops the copy even for root.
TEST_F(CharacterDatabaseLocationTest, AFailedCopyFallsBackToTheBundleAndSaysWhy)
{
    const QString blocker = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(write(blocker, "not a folder"));

    const CharacterDatabaseLocation location = characterDatabasePath(resources, userFolder, {false, false});
    EXPECT_EQ(location.path, installed);
    EXPECT_TRUE(location.problem.contains(userFolder)) << location.problem.toStdString();
}

TEST_F(CharacterDatabaseLocationTest, AMissingBundleDatabaseLeavesNoCopyBehind)
{
    ASSERT_TRUE(QFile::remove(installed));

    const CharacterDatabaseLocation location = characterDatabasePath(resources, userFolder, {false, false});
    EXPECT_EQ(location.path, installed);
    EXPECT_FALSE(location.problem.isEmpty());
    EXPECT_FALSE(QFile::exists(userCopy));
    // The next start must try again rather than take an empty file.
    EXPECT_TRUE(QDir(userFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Copying reads the installed file: a FIFO would hold the start forever,
// and an empty copy would be kept as the user's database. Neither is
// copied; the bundle's path comes back, so opening it gives the reason in
// the database error box.
TEST_F(CharacterDatabaseLocationTest, AnInstalledFileThatCannotBeADatabaseIsNotCopied)
{
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        const char* problem;
    };
    const Case cases[] = {
        {"FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0444) == 0; },
         "is not a regular file"},
        {"folder", [](const QString& path) { return QDir().mkdir(path); }, "is a folder"},
        {"empty file", [](const QString& path) { return write(path, {}); }, "is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root.filePath(QStringLiteral("home"))).removeRecursively();
        QFile::remove(installed);
        QDir(installed).removeRecursively();
        ASSERT_TRUE(c.make(installed));

        // In a thread, so that a start stuck on the FIFO fails the test
        // instead of hanging it.
        auto decision = std::async(std::launch::async, [&] {
            return characterDatabasePath(resources, userFolder, {false, false});
        });
        if (decision.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            // A writer that comes and goes gives the stuck reader its end.
            ::close(::open(QFile::encodeName(installed).constData(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the start waits on the installed file";
        }
        const CharacterDatabaseLocation location = decision.get();
        EXPECT_EQ(location.path, installed);
        EXPECT_TRUE(location.problem.contains(installed + QStringLiteral(": it ") + QLatin1String(c.problem)))
            << location.problem.toStdString();
        EXPECT_FALSE(QFileInfo::exists(userCopy));
    }
}

TEST_F(CharacterDatabaseLocationTest, NoUserDataFolderFallsBackToTheBundle)
{
    const CharacterDatabaseLocation location = characterDatabasePath(resources, QString(), {false, false});
    EXPECT_EQ(location.path, installed);
    EXPECT_FALSE(location.problem.isEmpty());
}

TEST_F(CharacterDatabaseLocationTest, TheProbeAsksForTheFileAndItsFolder)
{
    const DatabaseAccess writable = probeDatabaseAccess(installed);
    EXPECT_TRUE(writable.fileWritable);
    EXPECT_TRUE(writable.folderWritable);
    EXPECT_FALSE(probeDatabaseAccess(resources + QStringLiteral("/absent.rsd")).fileWritable);
    // The build tree's bundle is writable, so it is used in place.
    EXPECT_EQ(characterDatabasePath(resources, userFolder).path, installed);

    if (geteuid() == 0)
        GTEST_SKIP() << "root writes through permission bits; the decision above is tested with given access";
    const QFileDevice::Permissions readOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(resources, readOnlyFolder));
    const DatabaseAccess lockedFolder = probeDatabaseAccess(installed);
    const CharacterDatabaseLocation location = characterDatabasePath(resources, userFolder);
    QFile::setPermissions(resources, readOnlyFolder | QFileDevice::WriteOwner); // so the fixture can clean up
    EXPECT_TRUE(lockedFolder.fileWritable);
    EXPECT_FALSE(lockedFolder.folderWritable);
    EXPECT_EQ(location.path, userCopy);
}

// An installed bundle never writes its own database, even for a user (root)
// who could: the package manager owns that file.
TEST_F(CharacterDatabaseLocationTest, AnInstalledBundleAlwaysWorksOnTheUserCopy)
{
    const CharacterDatabaseLocation location = characterDatabasePath(resources, userFolder, {true, true}, true);
    EXPECT_EQ(location.path, userCopy);
    EXPECT_EQ(contents(userCopy), "installed database");

    ASSERT_FALSE(isInstalledBundle(resources));
    ASSERT_TRUE(write(root.filePath(QStringLiteral("Corvantis/installed")), "marker"));
    EXPECT_TRUE(isInstalledBundle(resources));
}

// A database made by SQLite with the given schema version.
bool makeDatabase(const QString& path, int version)
{
    QFile::remove(path);
    sqlite3* db = nullptr;
    const bool made =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK &&
        sqlite3_exec(db, QStringLiteral("CREATE TABLE T (V); PRAGMA user_version = %1;").arg(version).toUtf8().constData(),
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

// A later release with a newer schema replaces an older copy (and the log
// SQLite kept beside it) and says so; a copy of the same version is kept.
TEST_F(CharacterDatabaseLocationTest, AnOlderCopyIsReplacedAndTheSameVersionKept)
{
    ASSERT_TRUE(QDir().mkpath(userFolder));
    struct Case {
        int copyVersion;
        bool replaced;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.copyVersion);
        ASSERT_TRUE(makeDatabase(installed, 2));
        ASSERT_TRUE(makeDatabase(userCopy, c.copyVersion));
        ASSERT_TRUE(write(userCopy + "-wal", "the old copy's log"));
        const CharacterDatabaseLocation location = characterDatabasePath(resources, userFolder, {false, false}, true);
        EXPECT_EQ(location.path, userCopy);
        EXPECT_TRUE(location.problem.isEmpty()) << location.problem.toStdString();
        EXPECT_EQ(databaseVersion(userCopy), c.replaced ? 2 : c.copyVersion);
        EXPECT_EQ(location.notice.contains("replaced"), c.replaced) << location.notice.toStdString();
        EXPECT_EQ(QFile::exists(userCopy + "-wal"), !c.replaced);
        QFile::remove(userCopy + "-wal");
    }
    EXPECT_FALSE(QFile::exists(userCopy + ".new")) << "the fresh copy was left half-made";
}

// The databases the build makes carry the schema version the program expects.
TEST(CharacterDatabaseVersion, TheBuiltDatabaseCarriesItsSchemaVersion)
{
    EXPECT_EQ(databaseVersion(QStringLiteral(CORVANTIS_TEST_PRISTINE_CHARDATA)), 1);
}

} // namespace
