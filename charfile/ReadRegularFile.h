#pragma once
// Reading a file the user named, cautiously: only a regular file is read (a
// FIFO would block forever, a device could stream without end), and never
// more than a bound, whatever the file's size.

#include <QByteArray>
#include <QString>

#include <optional>

struct FileContent {
    std::optional<QByteArray> bytes; // nothing when the file could not be read
    QString reason;                  // the system's words, or why the file is not one
    bool opened = false;             // whether it failed after the file was opened
};

// At most limit bytes of the file at path.
FileContent readRegularFile(const QString& path, qint64 limit);
