#pragma once
// The driver's private folder in the temporary folder, for its throwaway
// copy of the character database. A killed run cannot remove its own, so
// each run leaves a lock in it while it lives, and the next run removes the
// folders whose lock no living run holds.

#include <QLockFile>
#include <QString>
#include <QTemporaryDir>

class WorkFolder {
public:
    // Makes this run's folder and locks it, then removes the folders of
    // earlier runs that were killed.
    WorkFolder();

    bool isValid() const { return valid_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // The folders' names in the temporary folder: "corvantis-play-" and six
    // characters.
    static QString namePrefix();

private:
    static void removeAbandoned();

    QTemporaryDir dir_;
    QLockFile lock_; // after dir_, so that it is released before the folder goes
    bool valid_ = false;
};
