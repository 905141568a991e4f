#include "play/WorkFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

const QString LockName = QStringLiteral("lock");
constexpr qint64 AbandonedAfterSeconds = 60;

QString lockIn(const QString& folder)
{
    return QDir(folder).filePath(LockName);
}

// Empties a folder whose lock this process now holds, the lock last: while
// it is there, no other run starts removing the folder as well.
void removeLocked(const QString& folder, QLockFile& lock)
{
    const QDir dir(folder);
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName() == LockName)
            continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    lock.unlock();
    QDir().rmdir(folder);
}

} // namespace

QString WorkFolder::namePrefix()
{
    return QStringLiteral("corvantis-play-");
}

WorkFolder::WorkFolder()
    : dir_(QDir(QDir::tempPath()).filePath(namePrefix() + QStringLiteral("XXXXXX"))), lock_(lockIn(dir_.path()))
{
    // Locked before looking at the others, so that this run's folder is
    // never without its lock while another run may be sweeping.
    valid_ = dir_.isValid() && lock_.tryLock(0);
    removeAbandoned();
}

void WorkFolder::removeAbandoned()
{
    const QDir temp(QDir::tempPath());
    const auto folders = temp.entryInfoList({namePrefix() + QStringLiteral("??????")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        // Another user's runs are theirs to clean up; a link is no run's folder.
        if (folder.isSymLink() || folder.ownerId() != ::geteuid())
            continue;
        // A run locks its folder right after making it; a folder still
        // without a lock a minute on belongs to a run killed in between.
        if (!QFileInfo::exists(lockIn(folder.filePath())) &&
            folder.lastModified().secsTo(QDateTime::currentDateTime()) < AbandonedAfterSeconds)
            continue;
        QLockFile lock(lockIn(folder.filePath()));
        // A lock is stale only when the run that took it is gone: a live run
        // may have run for hours, so its age says nothing.
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            removeLocked(folder.filePath(), lock);
    }
}
