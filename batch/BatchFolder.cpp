/*
 * Holds a batch's output folder through a lock file and keeps its roster.csv. open must come
 * first: it takes the lock, writes a roster listing nothing, then keeps the file open for
 * unbuffered appending. add, from any worker, inserts the row into rows_ by number under a mutex
 * and appends its line; when it lands before a later row, close rewrites the whole roster in
 * order. The destructor calls close, and a second close does nothing.
 */
#include "batch/BatchFolder.h"

#include "charfile/AtomicFile.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

QString BatchFolder::lockName()
{
    return QStringLiteral(".corvantis-batch.lock");
}

BatchFolder::BatchFolder(const QString& folder) : folder_(folder), lock_(QDir(folder).filePath(lockName()))
{
    // A batch may run for hours: its lock goes stale only when the batch
    // that took it is gone.
    lock_.setStaleLockTime(0);
}

std::optional<QString> BatchFolder::open(QStringList* earlier)
{
    const QString shown = QDir::toNativeSeparators(folder_);
    // A timeout of 0 returns at once instead of waiting for the other batch.
    if (!lock_.tryLock(0)) {
        qint64 pid = 0;
        QString host, program;
        // The other process is named only when the lock is held and its holder's details can be
        // read.
        if (lock_.error() == QLockFile::LockFailedError && lock_.getLockInfo(&pid, &host, &program))
            return QStringLiteral("another batch is saving characters in %1 (process %2): choose another folder, "
                                  "or wait until it ends")
                .arg(shown)
                .arg(pid);
        return QStringLiteral("cannot lock the folder %1 for the batch: %2")
            .arg(shown, lock_.error() == QLockFile::PermissionError ? QStringLiteral("it cannot be written")
                                                                    : QStringLiteral("its lock file cannot be made"));
    }
    if (earlier != nullptr)
        *earlier = earlierBatchFiles(folder_);
    // rows_ is still empty here, so an earlier batch's roster is replaced before anything is
    // appended.
    if (auto failed = writeRoster())
        return failed;
    roster_.setFileName(QDir(folder_).filePath(QStringLiteral("roster.csv")));
    // Unbuffered, so each line goes straight to the file instead of waiting in a buffer.
    if (!roster_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return QStringLiteral("could not write roster.csv: ") + roster_.errorString();
    return std::nullopt;
}

std::optional<QString> BatchFolder::add(const RosterRow& row)
{
    const std::lock_guard hold(rowsLock_);
    // Rows 1, 2 and 4 held and row 3 added: it goes before 4, so `at` is not the end and the
    // roster is out of turn.
    const auto at = std::upper_bound(rows_.begin(), rows_.end(), row,
                                     [](const RosterRow& a, const RosterRow& b) { return a.number < b.number; });
    // Once set it stays set until close.
    outOfTurn_ = outOfTurn_ || at != rows_.end();
    rows_.insert(at, row);
    // One write of one line: a batch killed meanwhile leaves the roster
    // with the line whole or without it.
    const QByteArray line = rosterCsvLine(row);
    if (roster_.write(line) != line.size())
        return QStringLiteral("could not write roster.csv: ") + roster_.errorString();
    return std::nullopt;
}

std::optional<QString> BatchFolder::close()
{
    const std::lock_guard hold(rowsLock_);
    // A roster never opened, or already closed, returns nothing, so the destructor's close after
    // an explicit one does nothing.
    if (!roster_.isOpen())
        return std::nullopt;
    roster_.close();
    // When every line came in turn, the file on disk is already in the batch's order.
    if (!outOfTurn_)
        return std::nullopt;
    outOfTurn_ = false;
    return writeRoster();
}

BatchFolder::~BatchFolder()
{
    // Any error from this close is dropped.
    close();
}

std::optional<QString> BatchFolder::writeRoster()
{
    if (auto reason = writeFileAtomically(QDir(folder_).filePath(QStringLiteral("roster.csv")), rosterCsv(rows_)))
        return QStringLiteral("could not write roster.csv: ") + *reason;
    return std::nullopt;
}

QStringList BatchFolder::earlierBatchFiles(const QString& folder)
{
    // Four or more digits, as batchFileStem writes them.
    static const QRegularExpression batchFile(QStringLiteral("^character-[0-9]{4,}\\.(vcx2|pdf)$"));
    QStringList found;
    const QDir dir(folder);
    if (dir.exists(QStringLiteral("roster.csv")))
        found << QStringLiteral("roster.csv");
    // The wildcard only narrows the list; the expression decides.
    const QStringList names = dir.entryList({QStringLiteral("character-*")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        if (batchFile.match(name).hasMatch())
            found << name;
    return found;
}
