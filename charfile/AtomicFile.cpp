#include "charfile/AtomicFile.h"

#include "store/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_UNIX
// A symbolic link someone else put in a folder anyone may write to, such as
// /tmp, may point at any file of the user's; followed, a save would replace
// that file. The kernel refuses to follow such a link when a program opens
// it (fs.protected_symlinks), but a save resolves links itself and opens
// their target, so the same rule is applied here to each link on the way:
// refused in a sticky, world-writable folder unless the link is the user's
// or the folder owner's.
std::optional<QString> untrustedLink(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth) {
        struct stat link {};
        struct stat folder {};
        if (::lstat(QFile::encodeName(file.absoluteFilePath()).constData(), &link) != 0 ||
            ::stat(QFile::encodeName(file.absolutePath()).constData(), &folder) != 0)
            return std::nullopt; // gone meanwhile: the save reports what it finds
        const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
        if (shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid)
            return QStringLiteral("%1 is a symbolic link another user put in %2, a folder anyone may write to, "
                                  "and such a link is not followed")
                .arg(file.absoluteFilePath(), file.absolutePath());
        file.setFile(file.symLinkTarget());
    }
    return std::nullopt;
}
#endif

// Only a regular file is replaced. Renaming over a FIFO or a device node
// would swap whatever the user put there for a plain file, and a folder
// cannot be saved over at all.
std::optional<QString> refusal(const QString& path)
{
#ifdef Q_OS_UNIX
    if (auto untrusted = untrustedLink(path))
        return untrusted;
#endif
    const QFileInfo existing(path);
    if (const auto notRegular = notRegularFile(existing))
        return QStringLiteral("it ") + *notRegular;
    // Renaming would replace a file its owner made read-only; QSaveFile
    // refuses that in these words, which the fallback below still uses.
    if (existing.exists() && !existing.isWritable())
        return QStringLiteral("Existing file %1 is not writable").arg(path);
    return std::nullopt;
}

// A saved-over symbolic link stays a link and its target takes the content,
// as QSaveFile does it; a loop of links is replaced like a file.
QString finalTarget(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

#ifdef Q_OS_UNIX
// Writes every byte, through short writes; the system's reason when it
// cannot. Qt's own buffered write reports a full disk as "Unknown error",
// which tells the user nothing, so the bytes go straight to the descriptor.
std::optional<QString> writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    auto left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return systemReason(errno);
        }
        if (written == 0)
            return systemReason(ENOSPC);
        data += written;
        left -= static_cast<size_t>(written);
    }
    return std::nullopt;
}
#endif

std::optional<QString> saveThroughQSaveFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
#ifdef Q_OS_UNIX
    if (const auto reason = writeAll(file.handle(), bytes)) {
        file.cancelWriting();
        return reason;
    }
    // The data must be on the disk before the rename makes it the file: a
    // crash after the rename must not leave an empty file in place of the
    // old one.
    if (::fsync(file.handle()) != 0) {
        const QString reason = systemReason(errno);
        file.cancelWriting();
        return reason;
    }
#else
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
#endif
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

#ifdef O_TMPFILE
struct Attempt {
    bool unsupported = false; // the file system has no unnamed files: nothing was touched
    std::optional<QString> failure;
};

QByteArray randomSuffix()
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix)
        c = Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof Letters) - 1)];
    return suffix;
}

// The name the new file has between its link and its rename: hidden, and
// plainly ours, so that a later save can tell it from the user's files.
QString temporaryPrefix(const QString& path)
{
    const QFileInfo target(path);
    return target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".saving-");
}

// Linux cannot link a file over another, so the new content needs a name
// for the moment before its rename, and a save killed in that moment
// leaves it. The first save into a folder in a run removes those a killed
// save of any file there left; listing the folder on every save made a
// save into a folder of thousands of characters cost ten times its
// writing. A live save, of another instance saving there, holds a lock on
// its content from before the name exists until after the rename: such a
// name is left be. A killed save's lock went with its process.
bool isLeftoverName(const QString& name)
{
    static const QRegularExpression leftover(QStringLiteral("^\\..+\\.saving-[A-Za-z0-9]{6}$"));
    return leftover.match(name).hasMatch();
}

bool firstSaveIntoFolder(const QString& folder)
{
    static std::mutex lock;
    static std::set<QString> swept;
    const std::lock_guard hold(lock);
    return swept.insert(folder).second;
}

void removeLeftovers(const QString& path)
{
    const QDir folder(QFileInfo(path).absolutePath());
    if (!firstSaveIntoFolder(folder.absolutePath()))
        return;
    const auto names = folder.entryList({QStringLiteral(".*.saving-*")},
                                        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (!isLeftoverName(name))
            continue;
        const QByteArray leftover = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT)
                ::unlink(leftover.constData()); // unreadable: not a save in flight of ours
            continue;
        }
        struct stat held {};
        struct stat named {};
        // Locked, or renamed to the file and the name given to another
        // save meanwhile: someone's live save.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(leftover.constData(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            ::unlink(leftover.constData());
        ::close(fd);
    }
}

// The new content goes into a file without a name until every byte is on
// the disk. A save killed while writing then leaves nothing behind; a named
// temporary file would stay beside the target for good. The file gets a
// name only for the moment between its link and its rename.
Attempt saveThroughUnnamedFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // 0666 less the umask, as any new file gets.
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return {true, {}};
        return {false, systemReason(errno)};
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    // Marks the name this content gets as a live save's, see removeLeftovers.
    // Nobody else knows the file yet; where locks are not kept, a save only
    // loses that protection.
    ::flock(fd, LOCK_EX | LOCK_NB);

    // A file saved over keeps its permission bits.
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 0777) != 0)
        return {false, systemReason(errno)};
    if (auto reason = writeAll(fd, bytes))
        return {false, reason};
    // The data must be on the disk before the rename makes it the file: a
    // crash after the rename must not leave an empty file in place of the
    // old one.
    if (::fsync(fd) != 0)
        return {false, systemReason(errno)};

    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const QByteArray prefix = QFile::encodeName(temporaryPrefix(path));
    QByteArray temporary;
    for (int tries = 0;; ++tries) {
        temporary = prefix + randomSuffix();
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0)
            break;
        const int error = errno;
        if (error == ENOENT && !QFileInfo::exists(QStringLiteral("/proc/self/fd")))
            return {true, {}}; // no /proc to name the file through
        if (error != EEXIST || tries == 100)
            return {false, systemReason(error)};
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return {false, systemReason(error)};
    }
    removeLeftovers(path);
    // The rename is an entry in the folder: flushed, it survives a power
    // cut. Failing here changes nothing for the user, whose file is already
    // replaced, so it is not reported as a failed save.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}
#endif

} // namespace

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (const auto reason = refusal(path))
        return reason;
#ifdef O_TMPFILE
    const Attempt attempt = saveThroughUnnamedFile(finalTarget(path), bytes);
    if (!attempt.unsupported)
        return attempt.failure;
#endif
    return saveThroughQSaveFile(path, bytes);
}
