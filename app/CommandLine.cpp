#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

bool parseCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    parser.addHelpOption();
    parser.addVersionOption();
    if (!parser.parse(arguments)) {
        wrongArguments(parser, parser.errorText());
        return false;
    }
    // Qt's process() prints help and version its own way and ends the
    // program; a parse error it would end with status 1, hence the parse
    // above. Nothing else is set up yet, so ending here leaves nothing undone.
    parser.process(arguments);
    return true;
}

int wrongArguments(const QCommandLineParser& parser, const QString& reason)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    std::fprintf(stderr, "%s: %s\n%s", qPrintable(program), qPrintable(reason), qPrintable(parser.helpText()));
    return WrongArguments;
}
