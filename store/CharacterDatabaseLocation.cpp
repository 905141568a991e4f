#include "store/CharacterDatabaseLocation.h"

#include "store/RegularFile.h"
#include "store/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString DatabaseName = QStringLiteral("chardata.rsd");
const QString InstalledMarker = QStringLiteral("../installed");

// A fresh copy of the installed database at copy, in place of whatever is
// there, with the write-ahead log and index of the old one removed: replayed
// over the new file they would corrupt it. The copy is made beside the
// target and renamed over it, so an interrupted copy leaves the old one.
std::optional<QString> copyFresh(const QString& bundled, const QString& copy)
{
    const QString partial = copy + QStringLiteral(".new");
    QFile::remove(partial);
    QFile original(bundled);
    if (!original.copy(partial))
        return QStringLiteral("cannot copy %1 to %2: %3").arg(bundled, partial, original.errorString());
    QFile target(partial);
    if (!target.setPermissions(target.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = target.errorString();
        target.remove();
        return QStringLiteral("cannot make %1 writable: %2").arg(partial, reason);
    }
    QFile::remove(copy + QStringLiteral("-wal"));
    QFile::remove(copy + QStringLiteral("-shm"));
    QFile::remove(copy);
    if (!target.rename(copy)) {
        const QString reason = target.errorString();
        target.remove();
        return QStringLiteral("cannot put %1 in place: %2").arg(copy, reason);
    }
    return std::nullopt;
}

} // namespace

bool isInstalledBundle(const QString& resourceFolder)
{
    return QFileInfo(QDir(resourceFolder).filePath(InstalledMarker)).isFile();
}

std::optional<int> databaseVersion(const QString& path)
{
    sqlite::Connection db(path, sqlite::Access::ReadOnly, nullptr);
    if (!db.isOpen())
        return std::nullopt;
    auto row = db.query("PRAGMA user_version");
    if (!row.next())
        return std::nullopt;
    return static_cast<int>(row.integer(0));
}

DatabaseAccess probeDatabaseAccess(const QString& databasePath)
{
    const QFileInfo file(databasePath);
    return {file.isFile() && file.isWritable(), QFileInfo(file.absolutePath()).isWritable()};
}

CharacterDatabaseLocation characterDatabasePath(const QString& resourceFolder, const QString& userDataFolder)
{
    return characterDatabasePath(resourceFolder, userDataFolder,
                                 probeDatabaseAccess(QDir(resourceFolder).filePath(DatabaseName)),
                                 isInstalledBundle(resourceFolder));
}

CharacterDatabaseLocation characterDatabasePath(const QString& resourceFolder, const QString& userDataFolder,
                                                DatabaseAccess bundleAccess, bool installed)
{
    const QString bundled = QDir(resourceFolder).filePath(DatabaseName);
    // An installed bundle is never written, even where its user could:
    // root would otherwise change a file the package manager owns.
    if (!installed && bundleAccess.fileWritable && bundleAccess.folderWritable)
        return {bundled, {}};

    if (userDataFolder.isEmpty())
        return {bundled, QStringLiteral("%1 is read-only and there is no user data folder for a copy").arg(bundled)};
    const QString copy = QDir(userDataFolder).filePath(DatabaseName);
    if (QFileInfo::exists(copy)) {
        // A later release may change the schema: a copy older than the
        // installed database is replaced, since the program could not use it.
        const auto have = databaseVersion(copy);
        const auto installedVersion = databaseVersion(bundled);
        if (!have || !installedVersion || *have >= *installedVersion)
            return {copy, {}};
        if (const auto problem = copyFresh(bundled, copy))
            return {copy, *problem};
        return {copy,
                {},
                QStringLiteral("replaced %1 (schema version %2) with a fresh copy of %3 (version %4); "
                               "the character it held is gone")
                    .arg(copy)
                    .arg(*have)
                    .arg(bundled)
                    .arg(*installedVersion)};
    }

    // Copying reads the source: a FIFO would hold the start up forever, and
    // an empty copy would be kept as the user's database from then on.
    const QFileInfo source(bundled);
    if (const auto notRegular = notRegularFile(source))
        return {bundled, QStringLiteral("cannot copy %1: it %2").arg(bundled, *notRegular)};
    if (source.exists() && source.size() == 0)
        return {bundled, QStringLiteral("cannot copy %1: it is empty, not a character database").arg(bundled)};

    if (!QDir().mkpath(userDataFolder))
        return {bundled, QStringLiteral("cannot create the folder %1 for a copy of %2").arg(userDataFolder, bundled)};
    QFile original(bundled);
    // QFile::copy writes a temporary file and renames it, so an interrupted
    // copy never passes for the user's database on the next start.
    if (!original.copy(copy))
        return {bundled, QStringLiteral("cannot copy %1 to %2: %3").arg(bundled, copy, original.errorString())};
    // The installed file may be read-only to everyone; the copy must take writes.
    QFile target(copy);
    if (!target.setPermissions(target.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = target.errorString();
        target.remove();
        return {bundled, QStringLiteral("cannot make %1 writable: %2").arg(copy, reason)};
    }
    return {copy, {}};
}
