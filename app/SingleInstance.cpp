#include "app/SingleInstance.h"

#include "app/InstanceMessage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {

// A start waits this long in all for the running instance to take its file:
// long enough for an instance that is itself just starting to begin
// listening, short enough that a stuck one is reported rather than waited on.
constexpr int StartTimeoutMs = 5000;
// No single wait on the socket lasts longer.
constexpr int WaitTimeoutMs = 2000;
// A connection must deliver its whole message within this time.
constexpr int ClientTimeoutMs = 2000;
// Connections being read at once; any more are closed unread.
constexpr qsizetype MaxClients = 8;

int waitTime(const QDeadlineTimer& deadline)
{
    return int(qBound(qint64(0), deadline.remainingTime(), qint64(WaitTimeoutMs)));
}

QString socketFolder()
{
    // Qt checks that the runtime folder is the user's own and closed to
    // others; without XDG_RUNTIME_DIR it would only warn and make one in the
    // temporary folder, where the uid in the name keeps users apart anyway.
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
    }
    return QDir::tempPath();
}

} // namespace

SingleInstance::SingleInstance(const QString& characterDatabase, QObject* parent)
    : QObject(parent), name_(serverName(characterDatabase)), lock_(name_ + QStringLiteral(".lock"))
{
    // The lock is held for as long as the instance runs, however long; it is
    // stale only when the process that took it is gone.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString& characterDatabase)
{
    // The canonical path, so that two starts reaching the database through
    // different links still meet.
    const QFileInfo file(characterDatabase);
    const QString canonical = file.canonicalFilePath();
    const QByteArray path = (canonical.isEmpty() ? file.absoluteFilePath() : canonical).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16);
    return QDir(socketFolder()).filePath(QStringLiteral("corvantis-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash)));
}

SingleInstance::Start SingleInstance::start(const QString& path)
{
    QByteArray message = encodeInstanceMessage(path);
    if (message.isEmpty()) {
        qWarning("corvantis: the path %s is too long to hand over", qPrintable(path));
        message = encodeInstanceMessage(QString());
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
        if (received_.size() >= MaxClients) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        received_.insert(socket, {});
        connect(socket, &QObject::destroyed, this, [this, socket] { received_.remove(socket); });
        // Qt's own buffer is held to one message too, whatever a client sends.
        socket->setReadBufferSize(InstanceMaxMessageSize + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // The event loop never waits for a slow client: it is cut off.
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
