#pragma once
// A player at the window who decides by temperament or by chance: plays
// whole characters, from "Roll" to the final page, on the real handlers.

#include "batch/PlayHost.h"
#include "batch/Policy.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

class Dice;
class Main;

struct PlayerOptions {
    Policy policy = Policy::Careerist;
    // The navy to serve in (0 Imperial, 1 Subsector, 2 Planetary): a
    // character it refuses is rolled again. Nothing: any navy, at random.
    std::optional<int> navy;
    // A generated name for each character; off leaves the name blank.
    bool names = true;
};

// "Roll", then on each page a choice in each radio group, states for check
// boxes and popups and answers to the dialogs, then Continue: by the
// player's policy where it has a view, otherwise at random among what is
// enabled. It is the host of the Main it plays, and plays one character
// after another on it.
class RandomPlayer : public PlayHost {
public:
    explicit RandomPlayer(const PlayerOptions& options = {}) : options_(options) {}

    // The time of a press, and of what its end refreshes (included in it):
    // the odds and the character panel's summary; and the processor time
    // the press took.
    struct ActionTime {
        double ms = 0, oddsMs = 0, summaryMs = 0, cpuMs = 0;
    };
    using TimeAction = std::function<void(int page, const QString& button, const ActionTime& time)>;

    // Plays one whole character to the final page, its dice seeded with
    // `seed` and its choices and name with generators derived from it, so
    // that the same seed gives the same character; false when it got stuck.
    bool play(Main& main, Dice& dice, std::uint64_t seed, const TimeAction& timeAction = {});

    QString pickSkill(const QString& label, const QStringList& offered,
                      const std::function<QString(const QString&)>& describe) override;
    WeaponChoice pickWeapon(const QStringList& blades, const std::function<QString(const QString&)>& describe,
                            const std::function<bool(const QString&)>& held) override;
    // A choice among n, 0 to n - 1.
    int pick(int n);

    // Past this many actions a character is stuck, not unlucky.
    static constexpr int MaxActions = 10000;

private:
    bool actOnPage(Main& main, const TimeAction& timeAction);
    // The member of a radio group the policy takes, if it has a view and the
    // member is enabled.
    std::optional<int> preferredMember(const QString& group, const std::vector<int>& enabled) const;
    std::optional<bool> preferredCheck(const QString& box) const;
    std::optional<int> preferredItem(Main& main, const QString& popup) const;
    bool refusedByChosenNavy(Main& main) const;

    PlayerOptions options_;
    std::mt19937_64 choices_;
};
