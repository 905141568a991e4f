/*
 * Opens the path without blocking, refuses anything but a regular file, then reads in chunks until
 * end of file or until limit bytes are held. A caller that asks for one byte more than its own
 * bound can tell an oversized file by the length it gets back. The opened flag separates failures
 * before reading from failures during it.
 */
#include "charfile/ReadRegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

FileContent readRegularFile(const QString& path, qint64 limit)
{
    // Opened without blocking, so that a FIFO with no writer cannot hang the
    // open itself; it is then refused for what it is.
    const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return {std::nullopt, systemReason(errno), false};
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return {std::nullopt, systemReason(errno), false};
    if (S_ISDIR(status.st_mode))
        return {std::nullopt, QStringLiteral("it is a folder"), false};
    if (!S_ISREG(status.st_mode))
        return {std::nullopt, QStringLiteral("it is not a regular file"), false};

    QByteArray bytes;
    // The size fstat gives is only a hint for the reserve, the file's size plus one but never more
    // than limit: with limit 1048577 and a 5000-byte file it reserves 5001, and the loop below
    // still reads to end of file whatever the size.
    const auto wanted = static_cast<qsizetype>(std::min<qint64>(limit, std::max<qint64>(status.st_size, 0) + 1));
    bytes.reserve(wanted);
    char buffer[65536];
    while (bytes.size() < limit) {
        const auto chunk = static_cast<size_t>(std::min<qint64>(qint64(sizeof buffer), limit - bytes.size()));
        const ssize_t got = ::read(file.fd, buffer, chunk);
        if (got < 0) {
            // A read cut short by a signal is retried rather than reported as a failure.
            if (errno == EINTR)
                continue;
            return {std::nullopt, systemReason(errno), true};
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return {std::move(bytes), QString(), true};
}
