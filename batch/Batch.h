#pragma once
// A batch of characters: each played by a random player from its own seed,
// saved with its sheet when asked, and listed in a roster. Workers play on
// threads of their own, each with its own scratch character database, and
// the batch comes out the same for any number of them.

#include "batch/RandomPlayer.h"
#include "batch/Roster.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Main;
class Dice;

struct BatchOptions {
    std::uint64_t seed = 1; // character k is played from seed + k - 1
    int count = 1;
    PlayerOptions player;
    QString outDir; // where each character is saved; empty saves nothing
    bool pdf = false;
    bool durable = false; // flush every commit, as the application does
    bool odds = false;    // count each page's odds after every action, as a window would
    int workers = 1;
    // One connection to each database serves a whole character; off, each
    // action holds its own, as in the window.
    bool holdPerCharacter = true;
    // Each worker's databases copied into memory: the limit the benchmark
    // measures the batch against.
    bool inMemory = false;
    // Told the files of an earlier batch found in the folder, once the
    // batch holds it and before it plays.
    std::function<void(const QStringList&)> earlierFiles;
    // Called on the worker's thread with each character finished and saved,
    // before that worker rolls its next.
    std::function<void(Main&, int number)> finished;
};

// The name a character of the batch is saved under: "character-0007".
QString batchFileStem(int number);

// Plays character `number` of the batch (from 1) on `main`, saves it when
// the batch has a folder, and gives its roster row; an error names the
// character and its seed.
std::optional<QString> playBatchCharacter(Main& main, Dice& dice, RandomPlayer& player, const BatchOptions& options, int number,
                                          RosterRow& row, const RandomPlayer::TimeAction& timeAction = {});

// Shared with whoever watches a batch from another thread.
struct BatchProgress {
    std::atomic<int> done{0};
    std::atomic<bool> cancel{false};
};

struct BatchResult {
    std::vector<RosterRow> rows; // the characters finished, in the batch's order
    std::optional<QString> error;
    bool cancelled = false;
};

// Plays the whole batch on options.workers threads. A batch with a folder
// holds it while it runs (another batch there is refused at once) and
// writes its roster after each character saved. Cancelling stops each
// worker after the character it is playing; the roster lists the
// characters finished.
BatchResult runBatch(const QString& resources, const BatchOptions& options, BatchProgress& progress);
