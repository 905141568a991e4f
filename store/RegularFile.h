#pragma once
// Only regular files are opened, copied or replaced. Opening a FIFO waits
// for a writer that never comes, a device node may be anything from a
// terminal to a disk, and a folder or a socket holds no file content at all.
// Symbolic links are followed: a link to a regular file counts as one.

#include <QFileInfo>
#include <QString>

#include <optional>

// What keeps the thing at `file` from being a regular file, worded to follow
// its name ("is a folder", "is not a regular file"). Nothing for a regular
// file, and nothing where nothing is: opening a missing file fails with the
// system's own reason, which says it better.
std::optional<QString> notRegularFile(const QFileInfo& file);
