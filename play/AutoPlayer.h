#pragma once
// Batch generation: plays whole characters as a random player would, from
// "Roll" to the final page, on the real handlers.

#include "play/PlayHost.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

class Dice;
class Main;

// A random player at the window: "Roll", then on each page a random choice
// among the enabled members of its radio group, random states for enabled
// check boxes and popups, random answers to the dialogs, then Continue. It is
// the host of the Main it plays, and plays one character after another on it.
class RandomPlayer : public PlayHost {
public:
    // The time of a press, and of what its end refreshes (included in it):
    // the odds and the character panel's summary.
    struct ActionTime {
        double ms = 0, oddsMs = 0, summaryMs = 0;
    };
    using TimeAction = std::function<void(int page, const QString& button, const ActionTime& time)>;

    // Plays one whole character to the final page, its dice seeded with
    // `seed` and its choices with a generator derived from it, so that the
    // same seed gives the same character; false when it got stuck.
    bool play(Main& main, Dice& dice, std::uint64_t seed, const TimeAction& timeAction = {});

    QString pickSkill(const QString& label, const QStringList& offered,
                      const std::function<QString(const QString&)>& describe) override;
    WeaponChoice pickWeapon(const QStringList& blades, const std::function<QString(const QString&)>& describe,
                            const std::function<bool(const QString&)>& held) override;
    // A choice among n, 0 to n - 1.
    int pick(int n);

private:
    std::mt19937_64 choices_;
};

struct AutoOptions {
    std::uint64_t seed = 1;
    int count = 1;
    QString outDir; // where each character is saved; empty saves nothing
    bool pdf = false;
    bool quiet = false;   // no summary lines
    bool durable = false; // flush every commit, as the application does
    bool odds = true;     // count each page's odds after every action, as the window shows them
    // Called with each finished character, before the next is rolled.
    std::function<void(Main&, int index, std::uint64_t seed)> inspect;
    // Called with the time of each press of "Roll" or Continue, by the page
    // it was pressed on.
    RandomPlayer::TimeAction timeAction;
};

// Plays the characters and prints one summary line each. Returns an error
// (naming the character's seed) when a character cannot be finished.
std::optional<QString> playAuto(const QString& resources, const QString& chardata, const AutoOptions& options);
