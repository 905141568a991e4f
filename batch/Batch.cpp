/*
 * Plays a batch of characters and gathers their roster. runBatch first takes the output folder
 * through BatchFolder, then runs `workers` copies of one worker lambda: worker 0 on the calling
 * thread, the others on new threads. Each worker copies the pristine character database into a
 * scratch folder, builds its own Session and RandomPlayer, and plays every workers-th character
 * through playBatchCharacter, which seeds, plays, saves and builds the roster row. Rows land in a
 * slot per character number, so the result keeps the batch's order for any number of workers; the
 * first error wins and sets the shared cancel flag.
 */
#include "batch/Batch.h"

#include "batch/BatchFolder.h"
#include "charfile/AtomicFile.h"
#include "print/CharacterSheet.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <mutex>
#include <thread>

QString batchFileStem(int number)
{
    // The field width is a minimum: 7 gives "character-0007", 12345 gives "character-12345".
    return QStringLiteral("character-%1").arg(number, 4, 10, QLatin1Char('0'));
}

namespace {

// Saves the finished character as character-NNNN.vcx2, with its printed
// sheet beside it when asked; gives the file's name.
std::optional<QString> saveCharacter(Main& main, PlayHost& host, const QDir& folder, int number, bool pdf, QString& file)
{
    const QString stem = batchFileStem(number);
    file = stem + QStringLiteral(".vcx2");
    // Cleared so that only boxes shown by this save count; any message during saveTo is taken as a
    // failure, its texts joined into the error.
    host.messages.clear();
    main.action([&] { main.saveTo(folder.filePath(file)); });
    if (!host.messages.isEmpty())
        return host.messages.join(QLatin1Char(' '));
    if (pdf) {
        // The sheet is written only after the character file saved without a message.
        if (auto reason = writeFileAtomically(folder.filePath(stem + QStringLiteral(".pdf")),
                                              characterSheetPdf(main.sheetData())))
            return QStringLiteral("could not write %1.pdf: %2").arg(stem, *reason);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> playBatchCharacter(Main& main, Dice& dice, RandomPlayer& player, const BatchOptions& options, int number,
                                          RosterRow& row, const RandomPlayer::TimeAction& timeAction)
{
    // Character 7 of a batch from seed 1 plays from seed 7, whichever worker plays it.
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(number - 1);
    std::optional<Main::HeldConnections> connections;
    // The held connections last until this call returns, so they cover both the play and the save.
    if (options.holdPerCharacter)
        connections.emplace(main);
    if (!player.play(main, dice, seed, timeAction))
        return QStringLiteral("character %1 (seed %2) did not finish within %3 actions")
            .arg(number)
            .arg(seed)
            .arg(RandomPlayer::MaxActions);
    QString file;
    if (!options.outDir.isEmpty())
        if (auto error = saveCharacter(main, player, QDir(options.outDir), number, options.pdf, file))
            return error;
    // Reached only after play and save succeeded; `file` stays empty when the batch saves nothing.
    row = rosterRow(main.characterSummary(), number, file, rankOrder(main.value(Flag::Officer), main.value(Number::Rank)));
    return std::nullopt;
}

BatchResult runBatch(const QString& resources, const BatchOptions& options, BatchProgress& progress)
{
    BatchResult result;
    std::optional<BatchFolder> folder;
    if (!options.outDir.isEmpty()) {
        folder.emplace(options.outDir);
        QStringList earlier;
        // A folder that cannot be taken ends the batch before any character is played.
        if (auto refused = folder->open(&earlier)) {
            result.error = refused;
            return result;
        }
        // Called only once the lock is held, so nothing else changes those files meanwhile.
        if (options.earlierFiles)
            options.earlierFiles(earlier);
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        result.error = QStringLiteral("no scratch folder for the workers: ") + scratch.errorString();
        return result;
    }
    // A count of 3 with 8 workers asked for runs 3; a count of 0 still gives one worker, whose
    // loop plays nothing.
    const int workers = std::clamp(options.workers, 1, std::max(1, options.count));
    const QString pristine = QDir(resources).filePath(QStringLiteral("chardata.rsd"));
    // One slot per character number; a negative count gives no slots.
    std::vector<std::optional<RosterRow>> rows(static_cast<size_t>(std::max(0, options.count)));
    std::mutex errorLock;

    auto work = [&](int worker) {
        // Each worker its own character database: SQLite would serialise
        // the writers of one, and the characters would see each other.
        const QString database = scratch.filePath(QStringLiteral("chardata-%1.rsd").arg(worker));
        if (!QFile::copy(pristine, database)) {
            const std::lock_guard lock(errorLock);
            result.error = QStringLiteral("could not copy the character database %1").arg(pristine);
            progress.cancel = true;
            return;
        }
        // Makes the copy writable by its owner, whatever permissions it took from the resource
        // file.
        QFile(database).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        RandomPlayer player(options.player);
        Session session({resources, database, !options.durable}, player);
        Main& main = session.main();
        main.setOddsShown(options.odds);
        main.setSummaryShown(false);
        // Sets cancel as well, so the other workers stop after their current character.
        if (options.inMemory && !main.keepDatabasesInMemory()) {
            const std::lock_guard lock(errorLock);
            result.error = QStringLiteral("could not copy the databases into memory");
            progress.cancel = true;
            return;
        }
        // With 3 workers, worker 1 plays characters 2, 5, 8 and so on.
        for (int number = worker + 1; number <= options.count && !progress.cancel; number += workers) {
            RosterRow row;
            auto error = playBatchCharacter(main, session.dice(), player, options, number, row);
            if (!error && folder)
                error = folder->add(row);
            if (error) {
                const std::lock_guard lock(errorLock);
                // Only the first error is kept; later ones are dropped.
                if (!result.error)
                    result.error = error;
                progress.cancel = true;
                return;
            }
            if (options.finished)
                options.finished(main, number);
            // Each number belongs to one worker, so workers never write the same slot and need no
            // lock here.
            rows[static_cast<size_t>(number - 1)] = row;
            ++progress.done;
        }
    };
    std::vector<std::thread> threads;
    for (int worker = 1; worker < workers; ++worker)
        threads.emplace_back(work, worker);
    // Worker 0 runs on the calling thread while the others run on theirs.
    work(0);
    for (std::thread& thread : threads)
        thread.join();
    // Closed only after every thread has joined, so a final rewrite sees every row.
    if (folder)
        if (auto failed = folder->close(); failed && !result.error)
            result.error = failed;

    // Slots of characters never finished, after a cancel or an error, stay empty and are skipped.
    for (const auto& row : rows)
        if (row)
            result.rows.push_back(*row);
    // Errors also set cancel, so a batch counts as cancelled only when no error was recorded.
    result.cancelled = progress.cancel && !result.error;
    return result;
}
