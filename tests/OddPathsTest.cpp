// Odd things where a file is expected: a save never replaces what is not a
// regular file, and through a symbolic link it writes the link's target.
// And what a killed driver leaves behind: the next run removes it.
#include "charfile/AtomicFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t typeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || static_cast<size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(OddPaths, ASaveOverAnythingButARegularFileIsRefusedAndLeavesItAlone)
{
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0666) == 0; },
         "it is not a regular file"},
        {"folder", [](const QString& p) { return QDir().mkdir(p); }, "it is a folder"},
        {"socket", makeSocket, "it is not a regular file"},
        // The null device's numbers: a harmless node if the refusal failed.
        {"device node",
         [](const QString& p) { return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "it is not a regular file"},
        {"link to a FIFO",
         [](const QString& p) {
             const QString fifo = p + QStringLiteral(".fifo");
             return ::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0 && QFile::link(fifo, p);
         },
         "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("odd.vcx2"));
        if (!c.make(target)) {
            // Making device nodes takes a privilege.
            EXPECT_STREQ(c.what, "device node") << "could not make it";
            continue;
        }
        const mode_t before = typeOf(target);
        const QStringList beforeEntries = entries(dir.path());

        EXPECT_EQ(writeFileAtomically(target, "new content").value_or(QStringLiteral("(saved)")).toStdString(), c.reason);
        EXPECT_EQ(typeOf(target), before);
        EXPECT_EQ(entries(dir.path()), beforeEntries);
    }
}

TEST(OddPaths, ASaveThroughALinkReplacesItsTargetWithItsPermissions)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.vcx2"));
    const QString link = dir.filePath(QStringLiteral("link.vcx2"));
    QFile old(real);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("the old file") > 0);
    old.close();
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0604), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("real.vcx2"), link));

    EXPECT_EQ(writeFileAtomically(link, "the new file"), std::nullopt);
    EXPECT_EQ(typeOf(link), S_IFLNK);
    EXPECT_EQ(contents(real), "the new file");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);

    // A new file gets what any new file gets: 0666 less the umask.
    const QString fresh = dir.filePath(QStringLiteral("new.vcx2"));
    const mode_t umask = ::umask(027);
    const auto saved = writeFileAtomically(fresh, "a new file");
    ::umask(umask);
    EXPECT_EQ(saved, std::nullopt);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(contents(fresh), "a new file");

    EXPECT_EQ(entries(dir.path()), QStringList({"link.vcx2", "new.vcx2", "real.vcx2"})) << "no temporary file left";
}

// A link in a folder anyone may write to, such as /tmp, is followed only
// when it is the user's or the folder owner's, as the kernel follows one:
// another user's link there would make a save replace any file of the
// user's. Links elsewhere are followed as always.
TEST(OddPaths, AnotherUsersLinkInASharedStickyFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a link that belongs to another user";
    constexpr uid_t Other = 65534; // nobody
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"another user's link in a sticky folder anyone may write to", 01777, 0, Other, false},
        {"the user's own link there", 01777, 0, 0, true},
        {"the folder owner's link there", 01777, Other, Other, true},
        {"another user's link in a folder that is not sticky", 0777, 0, Other, true},
        {"another user's link in a sticky folder only its owner writes", 01755, 0, Other, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir shared;
        const QString important = home.filePath(QStringLiteral("important.txt"));
        QFile file(important);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("the user's own words") > 0);
        file.close();
        const QString link = shared.filePath(QStringLiteral("x.json"));
        ASSERT_TRUE(QFile::link(important, link));
        const QByteArray folder = QFile::encodeName(shared.path());
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(folder.constData(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod(folder.constData(), c.folderMode), 0);

        const auto refused = writeFileAtomically(link, "an export");
        EXPECT_EQ(::chown(folder.constData(), 0, 0), 0); // so the folder goes as it came
        if (c.followed) {
            EXPECT_EQ(refused, std::nullopt);
            EXPECT_EQ(contents(important), "an export");
        } else {
            ASSERT_TRUE(refused.has_value());
            EXPECT_EQ(*refused, QStringLiteral("%1 is a symbolic link another user put in %2, a folder anyone may write "
                                               "to, and such a link is not followed")
                                    .arg(link, shared.path()));
            EXPECT_EQ(contents(important), "the user's own words");
            EXPECT_EQ(typeOf(link), S_IFLNK);
        }
    }
}

// Two instances saving the same file at once: each save finishes, whichever
// lands last is the file, and nothing is left beside it. A save cleaning up
// after a killed one once removed the other's name in flight.
TEST(OddPaths, TwoSavesOfOneFileAtOnceBothSucceed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crew.vcx2"));
    std::atomic<int> failures = 0;
    auto saveOften = [&](const QByteArray& content) {
        for (int i = 0; i < 400; ++i) {
            if (writeFileAtomically(path, content))
                ++failures;
        }
    };
    std::thread first(saveOften, QByteArray("first writer"));
    std::thread second(saveOften, QByteArray("second writer"));
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(contents(path) == "first writer" || contents(path) == "second writer");
    EXPECT_EQ(entries(dir.path()), QStringList({"crew.vcx2"}));
}

// Each run of the driver works in a folder of its own in the temporary
// folder, locked while it lives. A killed run cannot remove it; the next
// run does, and never the folder of a run still alive.
class DriverWorkFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
    }
    QStringList folders() const
    {
        return QDir(temp.path())
            .entryList({QStringLiteral("corvantis-play-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // A run that waits for the end of its script on standard input, its
    // folder made and locked, until the test ends it.
    std::unique_ptr<QProcess> startWaitingRun()
    {
        auto run = std::make_unique<QProcess>();
        run->setProcessEnvironment(environment);
        run->start(QStringLiteral(CORVANTIS_TEST_PLAY), {QStringLiteral("-")});
        EXPECT_TRUE(run->waitForStarted(10000));
        return run;
    }
    // A whole run, from start to end.
    void playOnce()
    {
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(CORVANTIS_TEST_PLAY), {QStringLiteral("-")});
        run.write("roll\n");
        run.closeWriteChannel();
        ASSERT_TRUE(run.waitForFinished(10000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    }
    static void killRun(QProcess& run)
    {
        ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
        EXPECT_TRUE(run.waitForFinished(10000));
    }
    // Waits, boundedly, for the folders to be as expected.
    bool becomes(const std::function<bool(const QStringList&)>& expected) const
    {
        QElapsedTimer waited;
        waited.start();
        while (!expected(folders())) {
            if (waited.elapsed() > 10000)
                return false;
            QThread::msleep(5);
        }
        return true;
    }

    QTemporaryDir temp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(DriverWorkFolders, AKilledRunsFolderIsRemovedByTheNextRunAndALiveRunsNever)
{
    const auto killed = startWaitingRun();
    // Killed once it holds its lock, as a run is for all but its first moment.
    ASSERT_TRUE(becomes([&](const QStringList& f) {
        return f.size() == 1 && QFileInfo::exists(QDir(temp.path()).filePath(f.front() + QStringLiteral("/lock")));
    })) << qPrintable(folders().join(' '));
    const QString left = folders().front();
    killRun(*killed);
    EXPECT_EQ(folders(), QStringList(left)) << "a killed run leaves its folder";

    const auto first = startWaitingRun();
    ASSERT_TRUE(becomes([&](const QStringList& f) { return f.size() == 1 && f.front() != left; }))
        << "the next run removes it: " << qPrintable(folders().join(' '));
    const auto second = startWaitingRun();
    ASSERT_TRUE(becomes([](const QStringList& f) { return f.size() == 2; })) << qPrintable(folders().join(' '));
    const QStringList live = folders();

    // A whole run beside them removes only its own folder.
    playOnce();
    EXPECT_EQ(folders(), live);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(second->state(), QProcess::Running);

    killRun(*first);
    killRun(*second);
    playOnce();
    EXPECT_EQ(folders(), QStringList());
}

} // namespace
