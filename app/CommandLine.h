#pragma once
// What both programs do with a command line, over Qt's parser: -h/--help,
// --help-all and -v/--version print to standard output and end with status
// 0; a wrong argument prints its reason and the usage to standard error and
// ends with status 2. The usage is the parser's own help text, so it lists
// exactly the options the parser knows.
//
// QtCore only: the driver uses it too.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The exit status of wrong arguments, relied on by scripts that run the programs.
constexpr int WrongArguments = 2;

// Adds the help and version options, then parses arguments (the program's
// name first, Qt's own options already taken out by the application
// object). Help or version end the program here. False when an argument is
// wrong, after reporting it.
bool parseCommandLine(QCommandLineParser& parser, const QStringList& arguments);

// Reports a wrong argument the program found itself, as parseCommandLine
// reports the parser's; returns the status to end with.
int wrongArguments(const QCommandLineParser& parser, const QString& reason);
