// Corvantis: start-up. The application object builds the menu bar and opens
// the main window, which locates the two databases in the resource folder.
// A file named on the command line is how the Linux desktop asks for a
// character file to be opened; besides it the program knows only help and
// version, which end it before it looks for a running instance.
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/Version.h"
#include "app/widgets/App.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// The character file named on the command line, or empty; nullopt after
// reporting a wrong argument.
std::optional<QString> characterFileArgument(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Generates player characters for a science-fiction tabletop\n"
                                                    "role-playing game, page by page through their naval career."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A character file (.vcx2) to open. A name that starts with \"-\" "
                                                "goes after \"--\"."),
                                 QStringLiteral("[FILE]"));
    if (!parseCommandLine(parser, arguments))
        return std::nullopt;
    const QStringList files = parser.positionalArguments();
    // The parser takes a lone "-" for a name; it is standard input to
    // other programs, and a character is never read from there.
    const qsizetype endOfOptions = arguments.indexOf(QStringLiteral("--"));
    const qsizetype dash = arguments.indexOf(QStringLiteral("-"));
    if (dash > 0 && (endOfOptions < 0 || dash < endOfOptions)) {
        wrongArguments(parser, QStringLiteral("\"-\" is no character file; a file named so goes after \"--\""));
        return std::nullopt;
    }
    if (files.size() > 1)
        std::fprintf(stderr, "corvantis: opens one character file; ignoring the other arguments\n");
    return files.value(0);
}

// The help or version option asked for, if any (before "--"). Both are
// answered before the window's application object exists, since that one
// cannot start without a display, and a terminal without one is where help
// is most often asked for.
const char* helpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return nullptr;
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (argument == option)
                return argv[i];
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* asked = helpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
        QCoreApplication::setApplicationVersion(corvantisVersion());
        // Qt's window options are unknown here; the answer does not need them.
        characterFileArgument({QCoreApplication::arguments().value(0), QString::fromLocal8Bit(asked)});
        return WrongArguments; // not reached: help and version end the program
    }
    App app(argc, argv);
    // Qt has already taken its own options (-platform and the like) out of
    // the arguments, so the parser sees only the program's.
    const std::optional<QString> file = characterFileArgument(App::arguments());
    if (!file)
        return WrongArguments;

    // A double-click on a saved character while a window is open starts the
    // program again. A second window would reset the character the first is
    // working on, so the file goes to the running window instead.
    SingleInstance instance(app.characterDatabase());
    const QString handed = file->isEmpty() ? QString() : QFileInfo(*file).absoluteFilePath();
    switch (instance.start(handed)) {
    case SingleInstance::Start::HandedOver:
        return 0;
    case SingleInstance::Start::Unanswered:
        std::fprintf(stderr, "corvantis: Corvantis is already running on %s but does not answer; not starting a second one\n",
                     qPrintable(app.characterDatabase()));
        return 1;
    case SingleInstance::Start::Running:
        break;
    }
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, &App::secondStart);

    app.start();
    if (!file->isEmpty())
        app.Event_OpenDocument(*file);
    return App::exec();
}
