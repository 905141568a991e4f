#pragma once
// The driver's batch: `auto` plays characters one after another on one
// window's worth of state, printing a summary line for each.

#include "batch/Batch.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

struct AutoOptions {
    std::uint64_t seed = 1;
    int count = 1;
    PlayerOptions player;
    QString outDir; // where each character and roster.csv are saved; empty saves nothing
    bool pdf = false;
    bool quiet = false;   // no summary lines
    bool durable = false; // flush every commit, as the application does
    bool odds = true;     // count each page's odds after every action, as the window shows them
    // Called with each finished character, before the next is rolled.
    std::function<void(Main&, int index, std::uint64_t seed)> inspect;
    // Called with the time of each press of "Roll" or Continue, by the page
    // it was pressed on.
    RandomPlayer::TimeAction timeAction;
    // Asked before each character: true ends the batch there, as finished.
    std::function<bool()> stop;
};

// Plays the characters and prints one summary line each. A batch that
// saves holds its folder (another batch there is refused), says on standard
// error when an earlier batch's files are there, and writes roster.csv
// after each character. Returns an error (naming the character's seed)
// when a character cannot be finished or saved, or the folder is in use.
std::optional<QString> playAuto(const QString& resources, const QString& chardata, const AutoOptions& options);
