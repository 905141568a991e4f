#include "app/SingleInstance.h"

#include "app/InstanceMessage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A start waits this long in all for the running instance to take its file:
// long enough for an instance that is itself just starting to begin
// listening, short enough that a stuck one is reported rather than waited on.
constexpr int StartTimeoutMs = 5000;
// No single wait on the socket lasts longer.
constexpr int WaitTimeoutMs = 2000;
// A connection must deliver its whole message within this time,
constexpr int ClientTimeoutMs = 2000;
// and its first byte within this one: a client that connects and sends
// nothing is dropped soon, so idle connections cannot pile up.
constexpr int SilenceTimeoutMs = 1000;

int waitTime(const QDeadlineTimer& deadline)
{
    return int(qBound(qint64(0), deadline.remainingTime(), qint64(WaitTimeoutMs)));
}

// The database as the file system names it, so that two starts reaching it
// through different links still meet.
QString canonicalDatabase(const QString& characterDatabase)
{
    const QFileInfo file(characterDatabase);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

// Why folder is not one only this user can enter, or nothing when it is.
// The folder itself, not a link to it: a link could be changed later.
std::optional<QString> notPrivate(const QString& folder)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return QStringLiteral("%1 cannot be read: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("%1 is not a folder").arg(folder);
    if (st.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user").arg(folder);
    if ((st.st_mode & 077) != 0)
        return QStringLiteral("%1 is open to other users (mode %2, not 700)").arg(folder).arg(st.st_mode & 0777, 0, 8);
    return std::nullopt;
}

// Why path, when it exists, is not this user's own, or nothing.
std::optional<QString> notOwned(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_uid == ::geteuid())
        return std::nullopt;
    return QStringLiteral("%1 belongs to another user").arg(path);
}

// The runtime folder the session gives the user, when it is truly theirs:
// an environment that crossed users (su, sudo) may name someone else's.
QString privateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime) || notPrivate(runtime))
        return {};
    return QDir::cleanPath(runtime);
}

// Where the socket goes without such a runtime folder: a folder of the
// user's beside the character database, never a name anyone could take
// first in the shared temporary folder.
QString fallbackSocketFolder(const QString& canonicalDatabase)
{
    return QFileInfo(canonicalDatabase).absolutePath() + QStringLiteral("/.corvantis-%1").arg(::geteuid());
}

// Makes the socket folder where it is the fallback, and checks it either
// way; the reason when it cannot be used.
std::optional<QString> prepareSocketFolder(const QString& folder)
{
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return QStringLiteral("cannot create %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return notPrivate(folder);
}

} // namespace

SingleInstance::SingleInstance(const QString& characterDatabase, QObject* parent)
    : QObject(parent), name_(serverName(characterDatabase)), lock_(lockFileName(characterDatabase))
{
    // The lock is held for as long as the instance runs, however long; it is
    // stale only when the process that took it is gone.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketFolder(const QString& characterDatabase)
{
    const QString runtime = privateRuntimeFolder();
    return runtime.isEmpty() ? fallbackSocketFolder(canonicalDatabase(characterDatabase)) : runtime;
}

QString SingleInstance::serverName(const QString& characterDatabase)
{
    const QByteArray path = canonicalDatabase(characterDatabase).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16);
    return QDir(socketFolder(characterDatabase))
        .filePath(QStringLiteral("corvantis-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash)));
}

QString SingleInstance::lockFileName(const QString& characterDatabase)
{
    return canonicalDatabase(characterDatabase) + QStringLiteral(".instance.lock");
}

SingleInstance::Start SingleInstance::start(const QString& path)
{
    QByteArray message = encodeInstanceMessage(path);
    if (message.isEmpty()) {
        qWarning("corvantis: the path %s is too long to hand over", qPrintable(path));
        message = encodeInstanceMessage(QString());
    }
    if (const auto unusable = prepareSocketFolder(QFileInfo(name_).absolutePath())) {
        // The lock is still taken where it can be, so that a start that
        // can reach its socket does not open the database beside this one.
        lock_.tryLock(0);
        qWarning("corvantis: %s, so this window runs without handing over or taking files", qPrintable(*unusable));
        return Start::Running;
    }
    // The lock, not the socket, decides who runs: two starts at the same
    // moment cannot both take it, and a socket is only ever removed by the
    // lock's holder. Its holder may still be starting (not yet listening) or
    // just quitting (about to let go of the lock), so both are tried again
    // until the deadline.
    const QDeadlineTimer deadline(StartTimeoutMs);
    for (;;) {
        if (lock_.tryLock(0)) {
            listen();
            return Start::Running;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            qWarning("corvantis: cannot create %s, so another start on the same character database would not be noticed",
                     qPrintable(lock_.fileName()));
            return Start::Running;
        }
        // Someone else's lock or socket is no instance of this user's: the
        // file is never sent to it, and its lock does not keep the user out.
        std::optional<QString> foreign = notOwned(lock_.fileName());
        if (!foreign)
            foreign = notOwned(name_);
        if (foreign) {
            qWarning("corvantis: %s, so this window runs without handing over or taking files", qPrintable(*foreign));
            return Start::Running;
        }
        if (handOver(message, deadline))
            return Start::HandedOver;
        if (deadline.hasExpired())
            return Start::Unanswered;
        QThread::msleep(50);
    }
}

void SingleInstance::listen()
{
    // Holding the lock means no instance is running: a socket still there was
    // left by one that was killed. Listening private to the user happens to
    // replace it (Qt binds in a private folder and renames the socket into
    // place); a plain listen would fail on it, so it goes first.
    QLocalServer::removeServer(name_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (server_.listen(name_))
        return;
    // The lock stays held, so a later start reports that this instance does
    // not answer rather than opening the same database beside it.
    qWarning("corvantis: cannot listen on %s (%s); a later start will not reach this window", qPrintable(name_),
             qPrintable(server_.errorString()));
}

bool SingleInstance::handOver(const QByteArray& message, const QDeadlineTimer& deadline) const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(waitTime(deadline)))
        return false;
    socket.write(message);
    // An instance that took the connection is waited for on it, up to the
    // deadline, rather than sent the message again on a new one: it may be
    // busy, and would later read every copy. Only a closed connection (an
    // instance quitting) sends the caller round again.
    while (socket.bytesToWrite() > 0) {
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired())
            return false;
        socket.waitForBytesWritten(waitTime(deadline));
    }
    while (socket.bytesAvailable() < 1) {
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired())
            return false;
        socket.waitForReadyRead(waitTime(deadline));
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == InstanceAccepted;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Every connection is served: there is no number of idle ones that
        // could keep a real start out, since each is dropped within a second.
        received_.insert(socket, {});
        connect(socket, &QObject::destroyed, this, [this, socket] { received_.remove(socket); });
        // Qt's own buffer is held to one message too, whatever a client sends.
        socket->setReadBufferSize(InstanceMaxMessageSize + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // The event loop never waits for a slow client: it is cut off.
        QTimer::singleShot(SilenceTimeoutMs, socket, [this, socket] {
            const auto entry = received_.constFind(socket);
            if (entry != received_.cend() && entry->isEmpty())
                refuse(socket, QStringLiteral("nothing sent within %1 ms").arg(SilenceTimeoutMs));
        });
        QTimer::singleShot(ClientTimeoutMs, socket, [this, socket] {
            if (received_.contains(socket))
                refuse(socket, QStringLiteral("no whole message within %1 ms").arg(ClientTimeoutMs));
        });
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket)
{
    const auto entry = received_.find(socket);
    if (entry == received_.end())
        return; // answered or refused already
    // At most one byte past the longest message, which is enough to see that
    // something follows it.
    entry->append(socket->read(InstanceMaxMessageSize + 1 - entry->size()));
    const InstanceMessage message = decodeInstanceMessage(*entry);
    switch (message.state) {
    case InstanceMessage::State::Incomplete:
        return;
    case InstanceMessage::State::Malformed:
        refuse(socket, message.error);
        return;
    case InstanceMessage::State::Complete:
        break;
    }
    received_.erase(entry);
    socket->write(&InstanceAccepted, 1);
    socket->disconnectFromServer();
    // Queued, so that whatever the window does with the file (a question to
    // the player, say) runs after the start has its answer, not inside this read.
    QMetaObject::invokeMethod(
        this, [this, path = message.path] { Q_EMIT activationRequested(path); }, Qt::QueuedConnection);
}

void SingleInstance::refuse(QLocalSocket* socket, const QString& why)
{
    qWarning("corvantis: refused a message on %s: %s", qPrintable(name_), qPrintable(why));
    received_.remove(socket);
    socket->abort();
    socket->deleteLater();
}
