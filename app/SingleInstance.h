#pragma once
// One running Corvantis for each character database. Two windows on one
// database would each reset and rewrite the same character, so the first
// start takes a lock file beside the database and listens on a local socket
// in a folder only its user can enter, and a later start for the same
// database hands its file to the running one over that socket and ends.
// Bundles with databases of their own (an installed one, a build tree) run
// side by side. A lock or socket of another user's, or a socket folder open
// to others, is never trusted: the start says so and runs on its own.
//
// QtCore and QtNetwork only: the running instance learns of a later start
// through a signal, and the application decides what to do with the window.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Running,    // this process is the instance; anything that kept it from listening went to standard error
        HandedOver, // the running instance took the file: this process ends, with status 0
        Unanswered, // an instance holds the lock but did not take the file in time
    };

    explicit SingleInstance(const QString& characterDatabase, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The folder of the socket: the user's runtime folder (XDG_RUNTIME_DIR)
    // when it is the user's own and closed to everyone else, else the folder
    // ".corvantis-UID" beside the database, made closed to others. Never a
    // folder where another user could take the name first.
    static QString socketFolder(const QString& characterDatabase);
    // The socket of the instance working on that database: in the socket
    // folder, "corvantis-UID-HASH", where HASH is the first 16 hex digits of
    // the SHA-256 of the database's canonical path.
    static QString serverName(const QString& characterDatabase);
    // The lock that decides which start runs: beside the database, whatever
    // the environment, so that starts with different runtime folders (a
    // desktop session and an su shell) still meet on it.
    static QString lockFileName(const QString& characterDatabase);

    // Becomes the running instance, or hands path (absolute, or empty for
    // none) to the one already running. Blocks for at most a few seconds,
    // before any window exists.
    Start start(const QString& path);

Q_SIGNALS:
    // A later start asked for the window, with the file it was given (empty
    // when none). Emitted from the event loop, after the start has its answer.
    void activationRequested(const QString& path);

private:
    void listen();
    bool handOver(const QByteArray& message, const QDeadlineTimer& deadline) const;
    void acceptConnections();
    void readFrom(QLocalSocket* socket);
    void refuse(QLocalSocket* socket, const QString& why);

    QString name_;
    QLockFile lock_;
    // Bytes received so far from each connection still being read. Declared
    // before the server, whose sockets leave this table as they are destroyed.
    QHash<QLocalSocket*, QByteArray> received_;
    QLocalServer server_;
};
