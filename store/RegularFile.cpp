#include "store/RegularFile.h"

std::optional<QString> notRegularFile(const QFileInfo& file)
{
    // QFileInfo follows links and calls only S_ISREG a file; a dangling link
    // does not exist.
    if (!file.exists() || file.isFile())
        return std::nullopt;
    if (file.isDir())
        return QStringLiteral("is a folder");
    return QStringLiteral("is not a regular file");
}
