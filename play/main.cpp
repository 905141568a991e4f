// corvantis-play: plays the wizard headless from a script, or plays whole
// characters as a random player (`auto`). `corvantis-play --help` lists the
// options; --chardata works on that character database in place, every
// change flushed as the application does, instead of on a throwaway copy.
// Exit status: 0 the script ran to its end, 2 wrong arguments, 3 a script
// error (line and reason on standard error, after the lines before it ran)
// or a character that could not be finished or written.
#include "app/CommandLine.h"
#include "app/Shell.h"
#include "app/Version.h"
#include "play/AutoPlayer.h"
#include "play/PlayHost.h"
#include "play/Script.h"
#include "play/WorkFolder.h"
#include "store/RegularFile.h"
#include "store/ResourceFolder.h"
#include "wizard/Main.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    int count = 1;
    QString outDir;
    bool pdf = false;
};

// The one description of the command line: --help prints it, and every
// wrong argument is reported with it.
std::optional<Arguments> parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays the Corvantis wizard without a window: the actions of SCRIPT (a file,\n"
                       "or - for standard input), one a line; or, with auto first, whole characters\n"
                       "as a random player, printing a summary line for each.\n"
                       "Exit status: 0 done, 2 wrong arguments, 3 a script error, or a character\n"
                       "not finished or not saved."));
    parser.addPositionalArgument(QStringLiteral("SCRIPT"), QStringLiteral("The script, or auto for batch generation."),
                                 QStringLiteral("SCRIPT|auto"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seeds the dice with N (auto plays character k from seed "
                                                 "N+k-1). By default a random seed, which auto prints."),
                                  QStringLiteral("N"));
    const QCommandLineOption resources(QStringLiteral("resources"),
                                       QStringLiteral("The resource folder with the databases (default: the bundle's)."),
                                       QStringLiteral("DIR"));
    const QCommandLineOption chardata(QStringLiteral("chardata"),
                                      QStringLiteral("Works on this character database in place, as durably as the "
                                                     "application, instead of on a private copy."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("auto: plays N characters (default 1)."),
                                   QStringLiteral("N"));
    const QCommandLineOption out(QStringLiteral("out"),
                                 QStringLiteral("auto: saves the characters in DIR, made if missing (default: the "
                                                "current folder)."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("auto: saves each printed sheet too, as a PDF."));
    parser.addOptions({seed, resources, chardata, count, out, pdf});
    if (!parseCommandLine(parser, arguments))
        return std::nullopt;
    const auto wrong = [&](const QString& reason) -> std::optional<Arguments> {
        wrongArguments(parser, reason);
        return std::nullopt;
    };

    Arguments parsed;
    QStringList positional = parser.positionalArguments();
    // Only a first argument of "auto" asks for a batch, as it always has;
    // anywhere else it names a script.
    if (arguments.size() > 1 && arguments[1] == QLatin1String("auto")) {
        parsed.batch = true;
        positional.removeFirst();
    }
    if (parsed.batch && !positional.isEmpty())
        return wrong(QStringLiteral("auto takes no script"));
    if (!parsed.batch) {
        if (positional.isEmpty())
            return wrong(QStringLiteral("no script given"));
        if (positional.size() > 1)
            return wrong(QStringLiteral("only one script"));
        parsed.script = positional.front();
        for (const QCommandLineOption* batchOnly : {&count, &out, &pdf})
            if (parser.isSet(*batchOnly))
                return wrong(QStringLiteral("--%1 is for auto only").arg(batchOnly->names().front()));
    }
    if (parser.isSet(seed)) {
        bool ok = false;
        parsed.seed = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return wrong(QStringLiteral("--seed takes a non-negative integer"));
    }
    if (parser.isSet(count)) {
        bool ok = false;
        parsed.count = parser.value(count).toInt(&ok);
        if (!ok || parsed.count < 1)
            return wrong(QStringLiteral("--count takes a positive integer"));
    }
    parsed.resources = parser.value(resources);
    parsed.chardata = parser.value(chardata);
    parsed.outDir = parser.value(out);
    parsed.pdf = parser.isSet(pdf);
    // Character i plays seed N + i: past the largest seed it would wrap
    // round and quietly replay the characters of seed 0.
    if (parsed.batch && parsed.seed &&
        static_cast<quint64>(parsed.count - 1) > std::numeric_limits<quint64>::max() - *parsed.seed)
        return wrong(QStringLiteral("--seed N with --count C needs N + C - 1 to be at most 18446744073709551615"));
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
    // Work on a private copy of the character database, so that a run never
    // touches the application's character or another run's.
    WorkFolder work;
    if (!work.isValid()) {
        std::fprintf(stderr, "corvantis-play: cannot make a temporary folder\n");
        return WrongArguments;
    }
    const bool inPlace = !args->chardata.isEmpty();
    QString chardata = inPlace ? QFileInfo(args->chardata).absoluteFilePath() : work.filePath(QStringLiteral("chardata.rsd"));
    if (!inPlace) {
        const QString original = QDir(resources).filePath(QStringLiteral("chardata.rsd"));
        const QFileInfo info(original);
        if (notRegularFile(info) || (info.exists() && info.size() == 0)) {
            // Copying would read it, and a FIFO never ends; an empty file
            // is no database either. The run names the original instead,
            // so each operation is refused with the reason naming the file
            // the user knows, and nothing is ever written there.
            chardata = original;
        } else {
            QFile::copy(original, chardata);
            QFile(chardata).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }

    if (args->batch) {
        if (!args->outDir.isEmpty()) {
            if (const auto reason = makeFolder(args->outDir)) {
                std::fprintf(stderr, "corvantis-play: cannot create %s: %s\n", qPrintable(args->outDir), qPrintable(*reason));
                return Failed;
            }
        }
        AutoOptions options;
        options.seed = args->seed.value_or(std::random_device{}());
        if (!args->seed)
            std::fprintf(stderr, "corvantis-play: seed %llu\n", static_cast<unsigned long long>(options.seed));
        options.count = args->count;
        options.outDir = args->outDir.isEmpty() ? QDir::currentPath() : args->outDir;
        options.pdf = args->pdf;
        options.durable = inPlace;
        if (const auto error = playAuto(resources, chardata, options)) {
            std::fprintf(stderr, "corvantis-play: %s\n", qPrintable(*error));
            return Failed;
        }
        return 0;
    }

    const auto text = readScript(args->script);
    if (!text) {
        std::fprintf(stderr, "corvantis-play: cannot read %s\n", qPrintable(args->script));
        return WrongArguments;
    }
    Dice dice;
    if (args->seed)
        dice.reseed(*args->seed);
    PlayHost host;
    Main main(dice, host);
    main.Event_Open(resources);
    main.store().setFile(chardata);
    main.store().setScratch(!inPlace);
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
