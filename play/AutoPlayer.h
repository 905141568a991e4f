#pragma once
// The driver's batch: `auto` plays characters one after another on one
// window's worth of state, or on several workers each with its own,
// printing a summary line for each in the batch's order.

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
    // What a window shows after every action, which nothing in a batch
    // reads: the page's odds and the character panel's summary.
    bool odds = false;
    bool summary = false;
    // One connection to each database serves a whole character; off, each
    // action holds its own, as in the window.
    bool holdPerCharacter = true;
    // Both databases copied into memory: the limit the benchmark measures
    // the rest against.
    bool inMemory = false;
    // Workers playing at once, each with its own copy of the resource
    // folder's character database; the characters are the same for any
    // number. More than one ignores chardata, inspect and timeAction.
    int jobs = 1;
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
