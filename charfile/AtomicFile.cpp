#include "charfile/AtomicFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes every byte, through short writes; the system's reason when it
// cannot. Qt's own buffered write reports a full disk as "Unknown error",
// which tells the user nothing, so the bytes go straight to the descriptor.
std::optional<QString> writeAll(QSaveFile& file, const QByteArray& bytes)
{
#ifdef Q_OS_UNIX
    const char* data = bytes.constData();
    auto left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(file.handle(), data, left);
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
#else
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return std::nullopt;
#endif
}

} // namespace

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (const auto reason = writeAll(file, bytes)) {
        file.cancelWriting();
        return reason;
    }
#ifdef Q_OS_UNIX
    // The data must be on the disk before the rename makes it the file: a
    // crash after the rename must not leave an empty file in place of the
    // old one.
    if (::fsync(file.handle()) != 0) {
        const QString reason = systemReason(errno);
        file.cancelWriting();
        return reason;
    }
#endif
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
