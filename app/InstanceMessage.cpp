#include "app/InstanceMessage.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace {

InstanceMessage malformed(const QString& why)
{
    return {InstanceMessage::State::Malformed, {}, why};
}

// The running instance has its own working folder, where a relative path
// would name some other file. Only a Unix path counts: QDir would also take
// ":/..." as absolute, a path into the program's own compiled-in resources.
bool isAbsoluteFilePath(const QString& path)
{
    return path.startsWith(QLatin1Char('/'));
}

} // namespace

QByteArray encodeInstanceMessage(const QString& path)
{
    const QByteArray bytes = path.toUtf8();
    if (bytes.size() > InstanceMaxPathBytes || (!path.isEmpty() && !isAbsoluteFilePath(path)))
        return {};
    QByteArray message(InstanceMagic, sizeof InstanceMagic);
    char length[4];
    qToBigEndian(quint32(bytes.size()), length);
    message.append(length, sizeof length);
    message.append(bytes);
    return message;
}

InstanceMessage decodeInstanceMessage(const QByteArray& received)
{
    // The magic is checked on its first bytes, so a stranger talking some
    // other protocol is turned away without waiting for a whole header.
    const qsizetype magicSeen = qMin(received.size(), qsizetype(sizeof InstanceMagic));
    if (std::memcmp(received.constData(), InstanceMagic, size_t(magicSeen)) != 0)
        return malformed(QStringLiteral("not a Corvantis message"));
    if (received.size() < InstanceHeaderSize)
        return {};

    const quint32 length = qFromBigEndian<quint32>(received.constData() + sizeof InstanceMagic);
    if (length > quint32(InstanceMaxPathBytes))
        return malformed(QStringLiteral("a path of %1 bytes, more than %2").arg(length).arg(InstanceMaxPathBytes));
    const qsizetype total = InstanceHeaderSize + qsizetype(length);
    if (received.size() < total)
        return {};
    if (received.size() > total)
        return malformed(QStringLiteral("bytes after the message"));

    const QByteArrayView bytes(received.constData() + InstanceHeaderSize, length);
    if (bytes.contains('\0'))
        return malformed(QStringLiteral("a NUL byte in the path"));
    // A leading byte order mark is kept, so the path is exactly its bytes;
    // stateless, so a sequence cut short at the end is an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    const QString path = utf8(bytes);
    if (utf8.hasError())
        return malformed(QStringLiteral("a path that is not UTF-8"));
    if (!path.isEmpty() && !isAbsoluteFilePath(path))
        return malformed(QStringLiteral("a relative path"));
    return {InstanceMessage::State::Complete, path, {}};
}
