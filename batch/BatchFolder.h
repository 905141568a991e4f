#pragma once
// The folder a batch saves its characters in, held while the batch runs. A
// lock in it refuses a second batch at once. roster.csv starts empty, gains
// each character's line as soon as its file is saved, and is written again
// whole, in the batch's order, when the batch ends: whatever stops the
// batch, its roster names the characters beside it and no others. Rewriting
// it after every character made a large batch slower with every character.

#include "batch/Roster.h"

#include <QFile>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <vector>

class BatchFolder {
public:
    explicit BatchFolder(const QString& folder);

    // Takes the folder for this batch and replaces an earlier batch's
    // roster with one that lists nothing yet; the reason when another batch
    // is using the folder or the roster cannot be written. The files of an
    // earlier batch found there go into `earlier`.
    std::optional<QString> open(QStringList* earlier = nullptr);
    // A character saved: its row joins the roster, written again. Safe to
    // call from the batch's workers at once.
    std::optional<QString> add(const RosterRow& row);
    // The batch is over: the roster written whole in the batch's order,
    // when workers finished out of turn. Also done when the folder is let go.
    std::optional<QString> close();
    ~BatchFolder();

    // What a batch writes that an earlier one may have left: roster.csv and
    // character-NNNN.vcx2 and .pdf files.
    static QStringList earlierBatchFiles(const QString& folder);
    // The lock's file name in the folder.
    static QString lockName();

private:
    std::optional<QString> writeRoster();

    QString folder_;
    QLockFile lock_;
    std::mutex rowsLock_;
    std::vector<RosterRow> rows_; // in the batch's order
    QFile roster_;                // open for appending while the batch runs
    bool outOfTurn_ = false;      // a line was appended after a later character's
};
