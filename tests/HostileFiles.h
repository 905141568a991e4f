#pragma once
// Character files a stranger might send: each is refused (or, for the
// largest a career could honestly make, opened) without a crash, a hang or
// a frozen window, and without costing the player the character on screen.
// The driver, the window and the benchmark all open the same table.

#include <QByteArray>
#include <QString>

#include <vector>

struct HostileFile {
    enum class Kind { Bytes, Folder, Fifo };
    const char* what;
    Kind kind = Kind::Bytes;
    QByteArray bytes;
    // A part of the one message the user is shown; empty when the file opens.
    QString message;
};

// A plain saved character, the base the hostile files are made from.
QByteArray goodCharacterFile();

std::vector<HostileFile> hostileFiles();

// Makes the file in folder under a name of its own and returns its path;
// empty when this system cannot make one of its kind.
QString makeHostileFile(const HostileFile& file, const QString& folder);
