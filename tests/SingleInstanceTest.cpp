// One running Corvantis for each character database. A second start hands
// its file to the running window and ends with status 0; two starts at once
// leave one running; a killed instance leaves a socket that does not stop
// the next; one that does not answer is reported, not joined; and the
// running instance turns away anything on its socket that is not a whole,
// valid message, without waiting on a client that stalls. The command line
// is read before any of that: help, version and wrong arguments end the
// start without a window or an instance.
#include "app/SingleInstance.h"
#include "app/InstanceMessage.h"
#include "tests/Fixtures.h"
#include "tests/InstanceTesting.h"
#include "tests/PlayRunner.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A copy of the built bundle in a folder of its own, with a pristine
// character database: a database of its own, so an instance of its own.
class Bundle {
public:
    Bundle()
    {
        QDir folder(dir_.path());
        folder.mkpath(QStringLiteral("bin"));
        folder.mkpath(QStringLiteral("Resources"));
        // A copy, not a link: the program finds its resource folder from
        // the path of the executable, links resolved.
        EXPECT_TRUE(QFile::copy(QStringLiteral(CORVANTIS_TEST_APP), program()));
        const QDir built(builtResources());
        // The build's own character database (and its log) may hold whatever
        // the application last did there.
        for (const QString& name : built.entryList(QDir::Files)) {
            if (!name.startsWith(QLatin1String("chardata.rsd"))) {
                EXPECT_TRUE(QFile::copy(built.filePath(name), folder.filePath("Resources/" + name))) << qPrintable(name);
            }
        }
        EXPECT_TRUE(QFile::copy(QStringLiteral(CORVANTIS_TEST_PRISTINE_CHARDATA), database()));
        QFile(database()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // An instance ended by a signal leaves its socket, which may be in the
    // runtime folder, outside the bundle's; its processes are gone by now.
    ~Bundle() { QFile::remove(serverName()); }

    QString program() const { return dir_.filePath(QStringLiteral("bin/corvantis")); }
    QString database() const { return dir_.filePath(QStringLiteral("Resources/chardata.rsd")); }
    QString serverName() const { return SingleInstance::serverName(database()); }

    // The program, offscreen, with its arguments, from the given folder.
    std::unique_ptr<QProcess> start(const QStringList& arguments = {}, const QString& folder = {}) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(folder.isEmpty() ? dir_.path() : folder);
        process->start(program(), arguments);
        EXPECT_TRUE(process->waitForStarted(InstanceWaitMs)) << qPrintable(process->errorString());
        return process;
    }

    // Whether an instance of this bundle answers on its socket. A connection
    // that closes before sending a byte is no message, so this disturbs nothing.
    bool listening() const
    {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        return socket.waitForConnected(1000);
    }

    bool waitListening() const
    {
        return waitUntil([this] { return listening(); });
    }

private:
    QTemporaryDir dir_;
};

// The runtime folder this process and the starts it makes see, for a while:
// a path, or none at all (an su shell, a cron job).
class RuntimeFolder {
public:
    explicit RuntimeFolder(const QString& folder)
        : saved_(qgetenv("XDG_RUNTIME_DIR")), had_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        if (folder.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
    ~RuntimeFolder()
    {
        if (had_)
            qputenv("XDG_RUNTIME_DIR", saved_);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    QByteArray saved_;
    bool had_;
};

bool running(const QProcess& process)
{
    return process.state() == QProcess::Running;
}

// Ends an instance the way a session logout would, or harder if it must.
void stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(InstanceWaitMs))
        process.kill();
    process.waitForFinished(InstanceWaitMs);
}

QString finished(QProcess& process)
{
    return QStringLiteral("exit status %1 (%2); standard error:\n%3")
        .arg(process.exitCode())
        .arg(process.exitStatus() == QProcess::NormalExit ? "normal" : "crashed")
        .arg(QString::fromUtf8(process.readAllStandardError()));
}

// The characteristics as the character database holds them, by attribute.
QJsonObject characteristics(const QString& database)
{
    QJsonObject values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT Attribute, Value FROM Characteristics", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            values.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
                          sqlite3_column_int(stmt, 1));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return values;
}

QString text(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

TEST(SingleInstance, ASecondStartHandsItsFileToTheRunningWindowAndEnds)
{
    Bundle bundle;
    const auto first = bundle.start();
    ASSERT_TRUE(bundle.waitListening()) << qPrintable(finished(*first));
    const QJsonObject pristine = characteristics(bundle.database());
    ASSERT_EQ(pristine["Strength"], 0) << qPrintable(text(pristine));

    QTemporaryDir files;
    const PlayRun saved = playScript(QStringLiteral("roll\ndump\nsave %1\n").arg(files.filePath("kira.vcx2")).toUtf8(),
                                     {"--seed", "21"});
    ASSERT_EQ(saved.exitCode, 0) << qPrintable(saved.err);
    ASSERT_EQ(saved.dumps.size(), 1);
    const QJsonObject character = saved.dumps[0]["characteristics"].toObject();
    ASSERT_NE(character["Strength"], 0);

    // Named as a shell in that folder names it: the running instance has a
    // working folder of its own.
    const auto second = bundle.start({QStringLiteral("kira.vcx2")}, files.path());
    ASSERT_TRUE(second->waitForFinished(InstanceWaitMs)) << "the second start did not end";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit) << qPrintable(finished(*second));
    EXPECT_EQ(second->exitCode(), 0) << qPrintable(finished(*second));

    EXPECT_TRUE(waitUntil([&] { return characteristics(bundle.database()) == character; }))
        << "the running window's database holds " << qPrintable(text(characteristics(bundle.database()))) << "\nnot the file's "
        << qPrintable(text(character));
    EXPECT_TRUE(running(*first)) << qPrintable(finished(*first));
    stop(*first);
}

TEST(SingleInstance, TwoStartsAtOnceLeaveOneRunning)
{
    Bundle bundle;
    const auto a = bundle.start();
    const auto b = bundle.start();
    ASSERT_TRUE(waitUntil([&] { return !running(*a) || !running(*b); })) << "both still run";
    QProcess& ended = running(*a) ? *b : *a;
    QProcess& runs = running(*a) ? *a : *b;
    EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit) << qPrintable(finished(ended));
    EXPECT_EQ(ended.exitCode(), 0) << qPrintable(finished(ended));
    EXPECT_TRUE(bundle.listening());
    EXPECT_TRUE(running(runs)) << qPrintable(finished(runs));
    stop(runs);
}

TEST(SingleInstance, AKilledInstanceDoesNotStopTheNext)
{
    Bundle bundle;
    const auto killed = bundle.start();
    ASSERT_TRUE(bundle.waitListening()) << qPrintable(finished(*killed));
    ::kill(pid_t(killed->processId()), SIGKILL);
    ASSERT_TRUE(killed->waitForFinished(InstanceWaitMs));
    ASSERT_TRUE(QFileInfo::exists(bundle.serverName())) << "the killed instance left no socket to trip over";
    ASSERT_FALSE(bundle.listening());

    const auto next = bundle.start();
    ASSERT_TRUE(bundle.waitListening()) << qPrintable(finished(*next));
    // It is the new instance that answers: a start without a file comes to it.
    const auto again = bundle.start();
    ASSERT_TRUE(again->waitForFinished(InstanceWaitMs)) << "the start without a file did not end";
    EXPECT_EQ(again->exitCode(), 0) << qPrintable(finished(*again));
    EXPECT_TRUE(running(*next)) << qPrintable(finished(*next));
    stop(*next);
}

TEST(SingleInstance, AnInstanceThatDoesNotAnswerIsReportedNotJoined)
{
    Bundle bundle;
    const auto stopped = bundle.start();
    ASSERT_TRUE(bundle.waitListening()) << qPrintable(finished(*stopped));
    ::kill(pid_t(stopped->processId()), SIGSTOP);

    // The start gives up after its few seconds of waiting, and does not open
    // the database beside the instance that holds it.
    const auto second = bundle.start();
    const bool ended = second->waitForFinished(InstanceWaitMs);
    ::kill(pid_t(stopped->processId()), SIGCONT);
    ASSERT_TRUE(ended) << "the second start did not end";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit) << qPrintable(finished(*second));
    EXPECT_EQ(second->exitCode(), 1) << qPrintable(finished(*second));
    EXPECT_TRUE(second->readAllStandardError().contains("does not answer"));
    stop(*stopped);
}

TEST(SingleInstance, OneNamePerDatabaseWhicheverPathLeadsToIt)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("a");
    QDir(dir.path()).mkpath("b");
    for (const char* database : {"a/chardata.rsd", "b/chardata.rsd"}) {
        QFile file(dir.filePath(database));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(dir.filePath("a"), dir.filePath("link")));

    const QString a = SingleInstance::serverName(dir.filePath("a/chardata.rsd"));
    EXPECT_EQ(SingleInstance::serverName(dir.filePath("link/chardata.rsd")), a);
    EXPECT_EQ(SingleInstance::serverName(dir.filePath("b/../a/chardata.rsd")), a);
    EXPECT_NE(SingleInstance::serverName(dir.filePath("b/chardata.rsd")), a);
    // Per user: the uid is in the name as well as in the folder's ownership.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^corvantis-%1-[0-9a-f]{16}$").arg(::getuid()))
                    .match(QFileInfo(a).fileName())
                    .hasMatch())
        << qPrintable(a);
}

// The running instance, in this process, with raw clients that misbehave.
TEST(SingleInstance, TheRunningInstanceTurnsAwayWhatIsNotAWholeValidMessage)
{
    QTemporaryDir dir;
    SingleInstance instance(dir.filePath("chardata.rsd"));
    ASSERT_EQ(instance.start(QString()), SingleInstance::Start::Running);
    QStringList asked;
    QObject::connect(&instance, &SingleInstance::activationRequested, [&](const QString& path) { asked << path; });

    const QString path = QStringLiteral("/home/kira/kira.vcx2");
    const QByteArray good = encodeInstanceMessage(path);
    char longer[4];
    qToBigEndian(quint32(InstanceMaxPathBytes + 1), longer);
    const struct {
        const char* what;
        QByteArray sent;
    } cases[] = {
        {"another protocol", "GET / HTTP/1.1\r\n\r\n"},
        {"a path longer than 64 KiB, all of it sent",
         QByteArray(InstanceMagic, 4) + QByteArray(longer, 4) + '/' + QByteArray(InstanceMaxPathBytes, 'a')},
        {"a byte after the message", good + 'x'},
        // Cut off by the instance, not waited for.
        {"half a message, then nothing", good.left(good.size() / 2)},
    };
    for (const auto& c : cases) {
        QLocalSocket client;
        client.connectToServer(SingleInstance::serverName(dir.filePath("chardata.rsd")));
        ASSERT_TRUE(client.waitForConnected(InstanceWaitMs)) << c.what;
        client.write(c.sent);
        EXPECT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }))
            << c.what << ": still connected";
        EXPECT_TRUE(client.readAll().isEmpty()) << c.what << ": accepted";
    }
    waitUntil([] { return false; }, 100); // anything queued is delivered
    EXPECT_TRUE(asked.isEmpty()) << qPrintable(asked.join(", "));

    // The instance still takes a good message after all that.
    QLocalSocket client;
    client.connectToServer(SingleInstance::serverName(dir.filePath("chardata.rsd")));
    ASSERT_TRUE(client.waitForConnected(InstanceWaitMs));
    client.write(good);
    EXPECT_TRUE(waitUntil([&] { return client.bytesAvailable() > 0 && asked.size() == 1; }));
    EXPECT_EQ(client.readAll(), QByteArray(1, InstanceAccepted));
    EXPECT_EQ(asked, QStringList{path});
}

// The lock lives beside the database, so two starts whose environments name
// different runtime folders (a desktop session and an su or ssh shell) still
// meet on it: the second cannot reach the first's socket, but it does not
// open the same database beside it either.
TEST(SingleInstance, StartsWithDifferentRuntimeFoldersDoNotBothRun)
{
    Bundle bundle;
    QTemporaryDir desktop; // made closed to others, as a runtime folder is
    QTemporaryDir shell;
    std::unique_ptr<QProcess> first;
    {
        const RuntimeFolder folder(desktop.path());
        first = bundle.start();
        ASSERT_TRUE(bundle.waitListening()) << qPrintable(finished(*first));
    }
    const RuntimeFolder folder(shell.path());
    const auto second = bundle.start();
    ASSERT_TRUE(second->waitForFinished(InstanceWaitMs)) << "a second window runs on the same database";
    EXPECT_EQ(second->exitCode(), 1) << qPrintable(finished(*second));
    EXPECT_TRUE(running(*first)) << qPrintable(finished(*first));
    stop(*first);
}

// Connections that send nothing are served at once and dropped soon, so
// however many a process of the user's keeps open, a real start gets in.
TEST(SingleInstance, IdleConnectionsDoNotKeepAStartOut)
{
    QTemporaryDir dir;
    SingleInstance instance(dir.filePath("chardata.rsd"));
    ASSERT_EQ(instance.start(QString()), SingleInstance::Start::Running);
    QStringList asked;
    QObject::connect(&instance, &SingleInstance::activationRequested, [&](const QString& path) { asked << path; });
    const QString name = SingleInstance::serverName(dir.filePath("chardata.rsd"));

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(name);
        ASSERT_TRUE(idle.back()->waitForConnected(InstanceWaitMs)) << i;
    }
    waitUntil([] { return false; }, 100); // the instance has seen them all

    const QString path = QStringLiteral("/home/kira/kira.vcx2");
    QLocalSocket client;
    client.connectToServer(name);
    ASSERT_TRUE(client.waitForConnected(InstanceWaitMs));
    client.write(encodeInstanceMessage(path));
    EXPECT_TRUE(waitUntil([&] { return client.bytesAvailable() > 0 && asked.size() == 1; })) << "the start was kept out";
    EXPECT_EQ(client.readAll(), QByteArray(1, InstanceAccepted));
    EXPECT_EQ(asked, QStringList{path});
    EXPECT_TRUE(waitUntil([&] {
        return std::all_of(idle.begin(), idle.end(),
                           [](const auto& socket) { return socket->state() == QLocalSocket::UnconnectedState; });
    })) << "idle connections kept open";
}

// A user of its own for a test, made where the test runs as root and
// removed after it; anything it leaves is found by its uid.
class AnotherUser : public ::testing::Test {
public:
    // Gives path to the other user, as if that user had made it.
    void give(const QString& path) const
    {
        ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), uid_, gid_), 0) << qPrintable(path);
    }

protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can make a second user to own the files another user would plant";
        name_ = QStringLiteral("cvtest%1").arg(::getpid());
        const int made = QProcess::execute(QStringLiteral("useradd"),
                                           {"--system", "--no-create-home", "--shell", "/usr/sbin/nologin", name_});
        ASSERT_EQ(made, 0) << "useradd failed";
        const passwd* entry = ::getpwnam(qPrintable(name_));
        ASSERT_NE(entry, nullptr);
        uid_ = entry->pw_uid;
        gid_ = entry->pw_gid;
    }
    void TearDown() override
    {
        if (uid_ != 0)
            QProcess::execute(QStringLiteral("userdel"), {name_});
    }
    QString name_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

// A socket file listening at path, whose connections are never taken:
// the descriptor, or -1.
int listeningSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::copy(name.begin(), name.end(), address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Where the environment names no runtime folder, another user once could
// take the lock and socket names in the shared temporary folder first, and
// so stop every start of the victim or receive the files it was given.
// Neither is in that folder now, and nothing there is sent a file.
TEST_F(AnotherUser, ALockAndSocketInTheSharedTemporaryFolderAreNotTheInstance)
{
    const RuntimeFolder none({});
    Bundle bundle;
    const QString squatted = QDir(QDir::tempPath()).filePath(QFileInfo(bundle.serverName()).fileName());
    EXPECT_NE(QFileInfo(bundle.serverName()).absolutePath(), QDir::tempPath());
    const int squatter = listeningSocket(squatted);
    ASSERT_GE(squatter, 0) << qPrintable(squatted);
    const auto closeSquatter = qScopeGuard([&] {
        ::close(squatter);
        QFile::remove(squatted);
        QFile::remove(squatted + ".lock");
    });
    give(squatted);
    // A lock that never looks stale: a process that lives, on another host.
    QFile lock(squatted + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(::getpid()) + "\ncorvantis\nsomewhere-else\n");
    lock.close();
    give(lock.fileName());

    QTemporaryDir files;
    const auto victim = bundle.start({files.filePath("kira.vcx2")});
    EXPECT_TRUE(bundle.waitListening()) << qPrintable(finished(*victim));
    EXPECT_TRUE(running(*victim)) << qPrintable(finished(*victim));
    EXPECT_LT(::accept(squatter, nullptr, nullptr), 0) << "the start connected to another user's socket";
    stop(*victim);
}

// A lock or socket folder that is not the user's own, or a socket folder
// open to others, is not trusted: the start says why and runs on its own
// rather than waiting on it or sending it anything.
TEST_F(AnotherUser, ALockOrSocketFolderNotTheUsersOwnIsReportedAndTheWindowRuns)
{
    const RuntimeFolder none({});
    const struct {
        const char* what;
        std::function<void(const Bundle&, const AnotherUser&)> plant;
        const char* said;
    } cases[] = {
        {"another user's lock beside the database",
         [](const Bundle& bundle, const AnotherUser& other) {
             QFile lock(SingleInstance::lockFileName(bundle.database()));
             ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
             lock.write(QByteArray::number(::getpid()) + "\ncorvantis\nsomewhere-else\n");
             lock.close();
             other.give(lock.fileName());
         },
         "belongs to another user"},
        {"another user's socket folder",
         [](const Bundle& bundle, const AnotherUser& other) {
             const QString folder = SingleInstance::socketFolder(bundle.database());
             ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
             other.give(folder);
         },
         "belongs to another user"},
        {"the user's socket folder, open to others",
         [](const Bundle& bundle, const AnotherUser&) {
             const QString folder = SingleInstance::socketFolder(bundle.database());
             ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
             ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
         },
         "is open to other users (mode 755, not 700)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bundle bundle;
        c.plant(bundle, *this);
        const auto start = bundle.start();
        QString err;
        EXPECT_TRUE(waitUntil([&] {
            err += QString::fromUtf8(start->readAllStandardError());
            return err.contains(c.said) || !running(*start);
        }));
        EXPECT_TRUE(err.contains(c.said)) << qPrintable(err);
        EXPECT_TRUE(err.contains("runs without handing over or taking files")) << qPrintable(err);
        EXPECT_TRUE(running(*start)) << qPrintable(finished(*start));
        stop(*start);
    }
}

// Help and version print and end; a wrong argument prints its reason and
// the usage and ends with status 2. None takes part in the single instance:
// alone, it would become the instance and keep running with a window;
// beside a running instance, it would hand over and end silently with 0.
// Qt takes its own options out before the program reads the rest.
TEST(StartArguments, HelpVersionAndWrongArgumentsEndBeforeAnyWindow)
{
    Bundle bundle;
    const QString version = QStringLiteral("Corvantis %1.%2\n").arg(CORVANTIS_VERSION_MAJOR).arg(CORVANTIS_VERSION_MINOR);
    const struct {
        QStringList args;
        int exitCode;
        const char* out; // the start of standard output
        const char* err; // a piece of standard error
    } cases[] = {
        {{"--help"}, 0, "Usage: ", ""},
        {{"-h", "kira.vcx2"}, 0, "Usage: ", ""},
        {{"--version"}, 0, "Corvantis ", ""},
        {{"-platform", "offscreen", "-v"}, 0, "Corvantis ", ""},
        {{"--frobnicate"}, 2, "", "Unknown option 'frobnicate'"},
        {{"-"}, 2, "", "\"-\" is no character file"},
    };
    for (const bool beside : {false, true}) {
        SCOPED_TRACE(beside ? "beside a running instance" : "alone");
        std::unique_ptr<QProcess> running;
        if (beside) {
            running = bundle.start();
            ASSERT_TRUE(bundle.waitListening()) << qPrintable(finished(*running));
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(qPrintable(c.args.join(' ')));
            const auto start = bundle.start(c.args);
            ASSERT_TRUE(start->waitForFinished(InstanceWaitMs)) << "still running";
            EXPECT_EQ(start->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(start->exitCode(), c.exitCode);
            const QString out = QString::fromUtf8(start->readAllStandardOutput());
            const QString err = QString::fromUtf8(start->readAllStandardError());
            if (*c.out == 0) {
                EXPECT_TRUE(out.isEmpty()) << qPrintable(out);
            } else if (QByteArray(c.out) == "Corvantis ") {
                EXPECT_EQ(out, version);
            } else {
                EXPECT_TRUE(out.startsWith(c.out)) << qPrintable(out);
            }
            EXPECT_TRUE(err.contains(c.err)) << qPrintable(err);
            if (c.exitCode == 2) {
                EXPECT_TRUE(err.contains("Usage: ")) << qPrintable(err);
            }
            EXPECT_FALSE(err.contains("Could not open")) << qPrintable(err);
            EXPECT_EQ(bundle.listening(), running != nullptr);
        }
        if (running)
            stop(*running);
    }
}

// A terminal without a display is where help is most often asked for.
TEST(StartArguments, HelpAndVersionNeedNoDisplay)
{
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        headless.remove(QLatin1String(name));
    for (const char* option : {"--help", "-v"}) {
        SCOPED_TRACE(option);
        QProcess start;
        start.setProcessEnvironment(headless);
        start.start(QStringLiteral(CORVANTIS_TEST_APP), {QLatin1String(option)});
        ASSERT_TRUE(start.waitForFinished(20000));
        EXPECT_EQ(start.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(start.exitCode(), 0) << start.readAllStandardError().constData();
        EXPECT_FALSE(start.readAllStandardOutput().isEmpty());
    }
}

// After "--" a name that starts with "-" is a file like any other.
TEST(StartArguments, AFileNamedWithADashOpensAfterTheEndOfOptions)
{
    Bundle bundle;
    QTemporaryDir files;
    const PlayRun saved = playScript(QStringLiteral("roll\ndump\nsave %1\n").arg(files.filePath("-kira.vcx2")).toUtf8(),
                                     {"--seed", "21"});
    ASSERT_EQ(saved.exitCode, 0) << qPrintable(saved.err);
    ASSERT_EQ(saved.dumps.size(), 1);
    const QJsonObject character = saved.dumps[0]["characteristics"].toObject();

    const auto window = bundle.start({QStringLiteral("--"), QStringLiteral("-kira.vcx2")}, files.path());
    EXPECT_TRUE(waitUntil([&] { return characteristics(bundle.database()) == character; }))
        << "the window's database holds " << qPrintable(text(characteristics(bundle.database()))) << "\n"
        << qPrintable(finished(*window));
    stop(*window);
}

} // namespace
