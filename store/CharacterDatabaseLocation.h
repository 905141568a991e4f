#pragma once
// Where the application keeps the character being generated. An installed
// bundle (one with the marker file `installed` beside its Resources folder,
// put there by the install step) never writes its own files, for root
// neither: the character lives in a per-user copy in the user's data folder,
// made from the installed file on first use and replaced by a fresh copy
// when a later release installs a database of a newer schema version. A
// bundle without the marker (the build tree's) works on its own chardata.rsd
// where the user may write it in place, and on the copy where not.

#include <QString>

#include <optional>

// What the user may do with the bundle's character database. SQLite writes
// its journal (or write-ahead log) beside the database, so a writable file in
// a folder that refuses new files is not writable in place.
struct DatabaseAccess {
    bool fileWritable = false;
    bool folderWritable = false;
};

// Asks the file system, as the user running the program.
DatabaseAccess probeDatabaseAccess(const QString& databasePath);

// Whether the bundle whose resource folder is given was installed.
bool isInstalledBundle(const QString& resourceFolder);

// The schema version a database carries (SQLite's user_version), or nothing
// when the file cannot be read as a database.
std::optional<int> databaseVersion(const QString& path);

struct CharacterDatabaseLocation {
    QString path;        // the database to open
    QString problem;     // why the per-user copy could not be made; empty when all went well
    QString notice = {}; // what was done that the user should hear of (an outdated copy replaced)
};

// The character database to use for the bundle whose resource folder is
// given. A per-user copy, once made, is kept while its schema version is
// the installed one's: it holds the user's character. When the copy cannot be made, the bundle's own path is
// returned with the reason, so opening it shows the usual database error.
CharacterDatabaseLocation characterDatabasePath(const QString& resourceFolder, const QString& userDataFolder);

// The same decision with the bundle's access given, so it can be exercised
// where permission bits do not bind (as root).
CharacterDatabaseLocation characterDatabasePath(const QString& resourceFolder, const QString& userDataFolder,
                                                DatabaseAccess bundleAccess, bool installed = false);
