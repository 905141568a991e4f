// Odd things where a file is expected: a save never replaces what is not a
// regular file, and through a symbolic link it writes the link's target.
#include "charfile/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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
    sockaddr_un address {};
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
        {"FIFO", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0666) == 0; }, "it is not a regular file"},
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

} // namespace
