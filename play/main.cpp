// corvantis-play: plays the wizard headless from a script, or plays whole
// characters as a random player (`auto`). `corvantis-play --help` lists the
// options; --chardata works on that character database in place, every
// change flushed as the application does, instead of on a throwaway copy.
// Exit status: 0 the script ran to its end, 2 wrong arguments, 3 a script
// error (line and reason on standard error, after the lines before it ran)
// or a character that could not be finished or written; `auto` stopped by
// SIGINT or SIGTERM after the character in hand, 130 or 143.
#include "wizard/Main.h"
#include "app/CommandLine.h"
#include "app/Shell.h"
#include "app/Version.h"
#include "batch/PlayHost.h"
#include "play/AutoPlayer.h"
#include "play/Script.h"
#include "play/StopSignals.h"
#include "play/WorkFolder.h"
#include "store/RegularFile.h"
#include "store/ResourceFolder.h"
#include "wizard/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <system_error>

namespace {

// A script error, or a batch that could not finish or write its characters.
constexpr int Failed = 3;

struct Arguments {
    std::optional<quint64> seed;
    QString resources;
    QString chardata; // in place; empty works on a private copy
    QString script;
    bool batch = false;
    bool verify = false; // the script names a character file to check
    bool json = false;   // verify's verdict as JSON
    int count = 1;
    QString outDir;
    bool pdf = false;
    PlayerOptions player;
    std::optional<int> jobs;
};

// The options, described once: --help prints them, and every wrong
// argument is reported with them.
struct Options {
    const QCommandLineOption seed{QStringLiteral("seed"),
                                  QStringLiteral("Seeds the dice with N (auto plays character k from seed "
                                                 "N+k-1). By default a random seed, which auto prints."),
                                  QStringLiteral("N")};
    const QCommandLineOption resources{QStringLiteral("resources"),
                                       QStringLiteral("The resource folder with the databases (default: the bundle's)."),
                                       QStringLiteral("DIR")};
    const QCommandLineOption chardata{QStringLiteral("chardata"),
                                      QStringLiteral("Works on this character database in place, as durably as the "
                                                     "application, instead of on a private copy."),
                                      QStringLiteral("FILE")};
    const QCommandLineOption count{QStringLiteral("count"), QStringLiteral("auto: plays N characters (default 1)."),
                                   QStringLiteral("N")};
    const QCommandLineOption out{QStringLiteral("out"),
                                 QStringLiteral("auto: saves the characters in DIR, made if missing (default: the "
                                                "current folder)."),
                                 QStringLiteral("DIR")};
    const QCommandLineOption pdf{QStringLiteral("pdf"), QStringLiteral("auto: saves each printed sheet too, as a PDF.")};
    const QCommandLineOption policy{QStringLiteral("policy"),
                                    QStringLiteral("auto: the player's temperament: cautious, careerist (the "
                                                   "default), bold or random."),
                                    QStringLiteral("NAME")};
    const QCommandLineOption navy{QStringLiteral("navy"),
                                  QStringLiteral("auto: serves in this navy only: imperial, subsector or planetary "
                                                 "(default: any)."),
                                  QStringLiteral("NAME")};
    const QCommandLineOption json{QStringLiteral("json"),
                                  QStringLiteral("verify: prints the verdict as one JSON object, with the counts.")};
    const QCommandLineOption names{QStringLiteral("names"),
                                   QStringLiteral("auto: on (the default) names each character, off leaves the "
                                                  "names blank."),
                                   QStringLiteral("on|off")};
    const QCommandLineOption jobs{QStringLiteral("jobs"),
                                  QStringLiteral("auto: plays on N workers at once, the same characters as one "
                                                 "makes (default: one per processor; one with --chardata)."),
                                  QStringLiteral("N")};
};

void describe(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(
        QStringLiteral("Plays the Corvantis wizard without a window: the actions of SCRIPT (a file,\n"
                       "or - for standard input), one a line; or, with auto first, whole characters\n"
                       "as a random player, printing a summary line for each; or, with verify first,\n"
                       "whether a character file's journal replays to the character it holds.\n"
                       "Exit status: 0 done, 2 wrong arguments, 3 a script error, or a character\n"
                       "not finished or not saved; verify: 0 verified, 1 a difference, 2 no journal."));
    parser.addPositionalArgument(QStringLiteral("SCRIPT"),
                                 QStringLiteral("The script, auto for batch generation, or verify and a file."),
                                 QStringLiteral("SCRIPT|auto|verify FILE"));
    parser.addOptions({options.seed, options.resources, options.chardata, options.count, options.out, options.pdf,
                       options.policy, options.navy, options.names, options.jobs, options.json});
}

// The navies as --navy names them, in the order of the enlistment page.
QStringList navyNames()
{
    return {QStringLiteral("imperial"), QStringLiteral("subsector"), QStringLiteral("planetary")};
}

// The script or the batch the parsed arguments ask for: nothing when they
// make sense, else the reason they do not.
std::optional<QString> read(const QCommandLineParser& parser, const Options& options, const QStringList& arguments,
                            Arguments& parsed)
{
    QStringList positional = parser.positionalArguments();
    // Only a first argument of "auto" asks for a batch, as it always has;
    // anywhere else it names a script.
    if (arguments.size() > 1 && arguments[1] == QLatin1String("auto")) {
        parsed.batch = true;
        positional.removeFirst();
    }
    if (parsed.batch && !positional.isEmpty())
        return QStringLiteral("auto takes no script");
    if (!parsed.batch && arguments.size() > 1 && arguments[1] == QLatin1String("verify")) {
        parsed.verify = true;
        positional.removeFirst();
        if (positional.size() != 1)
            return QStringLiteral("verify takes one character file");
    }
    if (!parsed.batch) {
        if (positional.isEmpty())
            return QStringLiteral("no script given");
        if (positional.size() > 1)
            return QStringLiteral("only one script");
        parsed.script = positional.front();
        for (const QCommandLineOption* batchOnly :
             {&options.count, &options.out, &options.pdf, &options.policy, &options.navy, &options.names, &options.jobs})
            if (parser.isSet(*batchOnly))
                return QStringLiteral("--%1 is for auto only").arg(batchOnly->names().front());
    }
    parsed.json = parser.isSet(options.json);
    if (parsed.json && !parsed.verify)
        return QStringLiteral("--json is for verify only");
    if (parser.isSet(options.seed)) {
        bool ok = false;
        parsed.seed = parser.value(options.seed).toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed takes a non-negative integer");
    }
    if (parser.isSet(options.count)) {
        bool ok = false;
        parsed.count = parser.value(options.count).toInt(&ok);
        if (!ok || parsed.count < 1)
            return QStringLiteral("--count takes a positive integer");
    }
    if (parser.isSet(options.jobs)) {
        bool ok = false;
        parsed.jobs = parser.value(options.jobs).toInt(&ok);
        if (!ok || *parsed.jobs < 1)
            return QStringLiteral("--jobs takes a positive integer");
    }
    parsed.resources = parser.value(options.resources);
    parsed.chardata = parser.value(options.chardata);
    parsed.outDir = parser.value(options.out);
    parsed.pdf = parser.isSet(options.pdf);
    if (parser.isSet(options.policy)) {
        const auto policy = policyNamed(parser.value(options.policy));
        if (!policy)
            return QStringLiteral("--policy takes one of: ") + policyNames().join(QStringLiteral(", "));
        parsed.player.policy = *policy;
    }
    if (parser.isSet(options.navy)) {
        const auto navy = static_cast<int>(navyNames().indexOf(parser.value(options.navy)));
        if (navy < 0)
            return QStringLiteral("--navy takes one of: ") + navyNames().join(QStringLiteral(", "));
        parsed.player.navy = navy;
    }
    if (parser.isSet(options.names)) {
        const QString names = parser.value(options.names);
        if (names != QLatin1String("on") && names != QLatin1String("off"))
            return QStringLiteral("--names takes on or off");
        parsed.player.names = names == QLatin1String("on");
    }
    // Workers each play on a copy of their own; the database named is one.
    if (parsed.jobs && *parsed.jobs > 1 && parser.isSet(options.chardata))
        return QStringLiteral("--jobs is for a private copy: --chardata works on one database in place");
    // Character i plays seed N + i: past the largest seed it would wrap
    // round and quietly replay the characters of seed 0.
    if (parsed.batch && parsed.seed &&
        static_cast<quint64>(parsed.count - 1) > std::numeric_limits<quint64>::max() - *parsed.seed)
        return QStringLiteral("--seed N with --count C needs N + C - 1 to be at most 18446744073709551615");
    return std::nullopt;
}

std::optional<Arguments> parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    if (!parseCommandLine(parser, arguments))
        return std::nullopt;
    Arguments parsed;
    if (const auto reason = read(parser, options, arguments, parsed)) {
        wrongArguments(parser, *reason);
        return std::nullopt;
    }
    return parsed;
}

// The batch's folder, made with its parents when missing; the system's
// reason when it cannot be.
std::optional<QString> makeFolder(const QString& path)
{
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    std::filesystem::create_directories(folder, error);
    if (!error && !std::filesystem::is_directory(folder, error))
        error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        return QString::fromStdString(error.message());
    return std::nullopt;
}

std::optional<QByteArray> readScript(const QString& name)
{
    QFile file;
    const bool opened = name == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    if (!opened)
        return std::nullopt;
    return file.readAll();
}

// The character database the run works on: the one --chardata names, in
// place, or else a private copy of the resource folder's, so that a run
// never touches the application's character or another run's.
QString characterDatabase(const Arguments& args, const QString& resources, const WorkFolder& work)
{
    if (!args.chardata.isEmpty())
        return QFileInfo(args.chardata).absoluteFilePath();
    const QString copy = work.filePath(QStringLiteral("chardata.rsd"));
    const QString original = QDir(resources).filePath(QStringLiteral("chardata.rsd"));
    const QFileInfo info(original);
    if (notRegularFile(info) || (info.exists() && info.size() == 0)) {
        // Copying would read it, and a FIFO never ends; an empty file
        // is no database either. The run names the original instead,
        // so each operation is refused with the reason naming the file
        // the user knows, and nothing is ever written there.
        return original;
    }
    QFile::copy(original, copy);
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

int playBatch(const Arguments& args, const QString& resources, const QString& chardata, bool inPlace)
{
    if (!args.outDir.isEmpty()) {
        if (const auto reason = makeFolder(args.outDir)) {
            std::fprintf(stderr, "corvantis-play: cannot create %s: %s\n", qPrintable(args.outDir), qPrintable(*reason));
            return Failed;
        }
    }
    AutoOptions options;
    options.seed = args.seed.value_or(std::random_device{}());
    if (!args.seed)
        std::fprintf(stderr, "corvantis-play: seed %llu\n", static_cast<unsigned long long>(options.seed));
    options.count = args.count;
    options.outDir = args.outDir.isEmpty() ? QDir::currentPath() : args.outDir;
    options.pdf = args.pdf;
    options.player = args.player;
    options.durable = inPlace;
    options.jobs = inPlace ? 1 : args.jobs.value_or(std::max(1, QThread::idealThreadCount()));
    stop_signals::catchThem();
    options.stop = [] { return stop_signals::caught() != 0; };
    if (const auto error = playAuto(resources, chardata, options)) {
        std::fprintf(stderr, "corvantis-play: %s\n", qPrintable(*error));
        return Failed;
    }
    if (const int signal = stop_signals::caught()) {
        std::fprintf(stderr, "corvantis-play: stopped by %s; roster.csv lists the characters saved\n",
                     signal == SIGINT ? "SIGINT" : "SIGTERM");
        return 128 + signal; // as a shell reports a program the signal ended
    }
    return 0;
}

// Opens the file as the window does, which replays its journal from a
// fresh start and compares the character it makes with the file's.
int verifyFile(const Arguments& args, const QString& resources, const QString& chardata, bool inPlace)
{
    PlayHost host;
    Session session({resources, chardata, !inPlace}, host);
    Main& main = session.main();
    const int opened = main.opensMade();
    main.action([&] { main.openFrom(args.script); });
    if (main.opensMade() == opened) {
        std::fprintf(stderr, "corvantis-play: %s\n", qPrintable(host.messages.join(QLatin1Char(' '))));
        return WrongArguments;
    }
    const JournalCheck& check = main.journalCheck();
    if (args.json) {
        static const char* const results[] = {"no journal", "verified", "differs"};
        QJsonObject verdict{{QStringLiteral("result"), QLatin1String(results[static_cast<int>(check.result)])},
                            {QStringLiteral("verdict"), check.verdict()},
                            {QStringLiteral("detail"), check.detail}};
        if (check.result == JournalCheck::Result::Verified) {
            verdict.insert(QStringLiteral("dice"), check.tally.dice);
            verdict.insert(QStringLiteral("steps_taken_back"), check.tally.takenBack);
            verdict.insert(QStringLiteral("deaths_taken_back"), check.tally.deaths);
            verdict.insert(QStringLiteral("dice_rolled_again"), check.tally.rolledAgain);
            if (check.unfinishedPage)
                verdict.insert(QStringLiteral("unfinished_page"), *check.unfinishedPage);
        }
        std::printf("%s\n", QJsonDocument(verdict).toJson(QJsonDocument::Compact).constData());
    }
    switch (check.result) {
    case JournalCheck::Result::Verified:
        if (!args.json) {
            // "verified: 97 dice", ", unfinished (page 15)" for a character
            // saved partway, and after an undo what the window says of it.
            const QString verdict = check.verdict();
            const qsizetype steps = verdict.indexOf(QLatin1Char(';'));
            const QString unfinished = check.unfinishedPage
                                           ? QStringLiteral(", unfinished (page %1)").arg(*check.unfinishedPage)
                                           : QString();
            std::printf("verified: %d dice%s%s\n", check.tally.dice, qPrintable(unfinished),
                        steps < 0 ? "" : qPrintable(verdict.mid(steps)));
        }
        return 0;
    case JournalCheck::Result::Differs:
        if (!args.json)
            std::printf("differs: %s\n", qPrintable(check.detail));
        return 1;
    case JournalCheck::Result::NoJournal:
        break;
    }
    if (!args.json)
        std::printf("no journal\n");
    return WrongArguments;
}

int playScript(const Arguments& args, const QString& resources, const QString& chardata, bool inPlace)
{
    const auto text = readScript(args.script);
    if (!text) {
        std::fprintf(stderr, "corvantis-play: cannot read %s\n", qPrintable(args.script));
        return WrongArguments;
    }
    PlayHost host;
    Session session({resources, chardata, !inPlace}, host);
    if (args.seed)
        session.dice().reseed(*args.seed);
    Main& main = session.main();
    Shell shell(main);

    Script script(main, shell, host, [](const QByteArray& line) {
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    const QString source = QString::fromUtf8(*text);
    if (const auto error = script.run(source.split(QLatin1Char('\n')))) {
        std::fprintf(stderr, "corvantis-play: line %d: %s\n", error->line, qPrintable(error->reason));
        return Failed;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The printed sheet needs fonts, hence a GUI application, but never a
    // display: the driver is headless wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a desktop session the platform warns about its runtime folder,
    // which the driver never uses; that warning would only bury its own.
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
            standard(type, context, text);
    });
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationVersion(corvantisVersion());
    const auto args = parse(QGuiApplication::arguments());
    if (!args)
        return WrongArguments;

    const QString resources = args->resources.isEmpty() ? GetResourceFolder(QGuiApplication::applicationFilePath())
                                                        : QDir(args->resources).absolutePath();
    WorkFolder work;
    if (!work.isValid()) {
        std::fprintf(stderr, "corvantis-play: cannot make a temporary folder\n");
        return WrongArguments;
    }
    const bool inPlace = !args->chardata.isEmpty();
    const QString chardata = characterDatabase(*args, resources, work);
    if (args->verify)
        return verifyFile(*args, resources, chardata, inPlace);
    return args->batch ? playBatch(*args, resources, chardata, inPlace) : playScript(*args, resources, chardata, inPlace);
}
