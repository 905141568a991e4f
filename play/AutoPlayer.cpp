/*
 * Plays a batch of characters, either all on one Session in this thread or, when jobs is above
 * one, through runBatch on workers. Each finished character gives a tab-separated summary line,
 * printed to standard output and flushed at once. The single-thread path rolls every character on
 * the same Main and adds each one to the BatchFolder's roster as soon as it is played. It stops at
 * the first failure or when stop answers true. The worker path collects lines under a mutex and
 * prints them in character order.
 */
#include "play/AutoPlayer.h"

#include "batch/BatchFolder.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QDir>

#include <cstdio>
#include <map>
#include <mutex>

namespace {

// The log decides first: a "Character suffered death" line means died even when the Retired flag
// is set. Anything else without that flag counts as mustered out.
QString ending(Main& main)
{
    if (main.log().lines().contains(QStringLiteral("Character suffered death")))
        return QStringLiteral("died");
    return main.value(Flag::Retired) ? QStringLiteral("retired") : QStringLiteral("mustered out");
}

// "roster.csv, character-0001.vcx2 and 12 more"
QString listed(const QStringList& files)
{
    // Only the first two names are shown: five files give "a, b and 3 more". Two or fewer give
    // just the join, and no files give an empty string.
    QString text = files.mid(0, 2).join(QStringLiteral(", "));
    if (files.size() > 2)
        text += QStringLiteral(" and %1 more").arg(files.size() - 2);
    return text;
}

// "0007\tImperial\tLine\tCommander\t5\t38\tretired"
QString summaryLine(Main& main, int number)
{
    const Form& form = main.form();
    const auto text = [&](ControlName name) { return form.at(name).caption(); };
    // The number is padded with zeros to four digits, so 7 gives "0007". The rest are the navy,
    // branch and rank captions, the term count, the age caption and the ending, in that order.
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7")
        .arg(number, 4, 10, QLatin1Char('0'))
        .arg(text(ctl::NavyText), text(ctl::BranchText), text(ctl::RankText))
        .arg(main.value(Number::Term))
        .arg(text(ctl::AgeText), ending(main));
}

void print(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    // Flushing after each line lets a pipe see each character as it finishes, instead of only when
    // the buffer fills.
    std::fflush(stdout);
}

void warnOfEarlierFiles(const QString& folder, const QStringList& earlier)
{
    // Nothing is printed when the folder held no earlier files.
    if (!earlier.isEmpty())
        std::fprintf(stderr,
                     "corvantis-play: %s holds an earlier batch's files (%s): this batch replaces those of the "
                     "same names, and its roster.csv lists its own characters only\n",
                     qPrintable(QDir::toNativeSeparators(folder)), qPrintable(listed(earlier)));
}

BatchOptions batchOptions(const AutoOptions& options)
{
    BatchOptions batch;
    batch.seed = options.seed;
    batch.count = options.count;
    batch.player = options.player;
    batch.outDir = options.outDir;
    batch.pdf = options.pdf;
    batch.durable = options.durable;
    batch.odds = options.odds;
    batch.holdPerCharacter = options.holdPerCharacter;
    batch.inMemory = options.inMemory;
    batch.workers = options.jobs;
    return batch;
}

// The workers finish out of turn: each line waits for those before it. A
// stopped batch leaves gaps; what finished beyond one is printed at the
// end, so that the lines printed are the characters saved.
std::optional<QString> playOnWorkers(const QString& resources, const AutoOptions& options)
{
    // A stop already asked for ends the batch before any worker starts, with no error.
    if (options.stop && options.stop())
        return std::nullopt;
    BatchOptions batch = batchOptions(options);
    // This and finished capture locals by reference, so they are only good while runBatch below is
    // running.
    batch.earlierFiles = [&](const QStringList& earlier) { warnOfEarlierFiles(options.outDir, earlier); };
    BatchProgress progress;
    std::mutex printing;
    std::map<int, QString> waiting;
    int next = 1;
    // Workers may call this at once; only the queue and the printing are under the lock.
    // summaryLine is built before the lock is taken.
    batch.finished = [&](Main& main, int number) {
        // Stop is asked as each character finishes. Its answer is passed on by setting
        // progress.cancel for runBatch to see.
        if (options.stop && options.stop())
            progress.cancel = true;
        if (options.quiet)
            return;
        const QString line = summaryLine(main, number);
        const std::lock_guard lock(printing);
        waiting.emplace(number, line);
        // Trace: next starts at 1. If character 2 finishes first, it waits in the map. When 1
        // arrives, 1 and then 2 are printed, and next becomes 3.
        for (auto it = waiting.find(next); it != waiting.end(); it = waiting.find(++next)) {
            print(it->second);
            waiting.erase(it);
        }
    };
    const BatchResult result = runBatch(resources, batch, progress);
    // What is left here sat behind a gap that a stopped batch left. std::map keeps it in number
    // order.
    for (const auto& [number, line] : waiting)
        print(line);
    return result.error;
}

} // namespace

// With jobs above one the worker path is taken, and chardata, inspect, timeAction and summary are
// not used.
std::optional<QString> playAuto(const QString& resources, const QString& chardata, const AutoOptions& options)
{
    // One window's worth of state for all the characters, as a person rolls
    // one after another: "Roll" must leave nothing of one in the next.
    if (options.jobs > 1)
        return playOnWorkers(resources, options);
    RandomPlayer player(options.player);
    Session session({resources, chardata, !options.durable}, player);
    Main& main = session.main();
    main.setOddsShown(options.odds);
    main.setSummaryShown(options.summary);
    // A failed copy into memory ends the batch before any character is rolled.
    if (options.inMemory && !main.keepDatabasesInMemory())
        return QStringLiteral("could not copy the databases into memory");

    const BatchOptions batch = batchOptions(options);
    std::optional<BatchFolder> folder;
    if (!options.outDir.isEmpty()) {
        folder.emplace(options.outDir);
        QStringList earlier;
        // open fills earlier with an earlier batch's files; a refusal becomes the batch's error.
        if (auto refused = folder->open(&earlier))
            return refused;
        warnOfEarlierFiles(options.outDir, earlier);
    }
    std::optional<QString> failure;
    // Ends after count characters, at the first failure, or when stop answers true before a
    // character.
    for (int i = 0; i < options.count && !failure; ++i) {
        if (options.stop && options.stop())
            break;
        RosterRow row;
        // Characters are numbered from 1, while inspect gets the index from 0. Its seed is seed +
        // i, so with seed 1 the third character (i = 2) is passed 3.
        if ((failure = playBatchCharacter(main, session.dice(), player, batch, i + 1, row, options.timeAction)))
            break;
        // The roster names the character as soon as its file is there.
        if (folder && (failure = folder->add(row)))
            break;

        // quiet only silences the summary; saving and inspect still happen.
        if (!options.quiet)
            print(summaryLine(main, i + 1));
        if (options.inspect)
            options.inspect(main, i, batch.seed + static_cast<std::uint64_t>(i));
    }
    return failure;
}
