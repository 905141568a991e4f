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
#include <QtEndian>

#include <memory>

#include <signal.h>
#include <sqlite3.h>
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

    // An instance ended by a signal leaves its lock and socket, outside the
    // bundle's folder; its processes are gone by now.
    ~Bundle()
    {
        QFile::remove(serverName());
        QFile::remove(serverName() + QStringLiteral(".lock"));
    }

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
