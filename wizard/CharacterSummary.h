#pragma once
// The character as the panel beside the pages shows it: gathered from the
// header, the character database and the log after each action, so that the
// panel itself reads nothing but this.

#include "store/CharacterStore.h"
#include "wizard/Journal.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct CharacterSummary {
    QString name;
    QString title;                                            // the noble title, or empty
    std::vector<std::pair<QString, QString>> characteristics; // {"Strength", "8"}, in UPP order
    QString age, navy, branch, rank, term;
    std::vector<ListEntry> skills, decorations, specialAssignments, benefits;
    int cash = 0;
    int pension = 0;
    // "Not yet rolled", "In service", "In service, injured this term", "Died", "Retired"…
    QString state = QStringLiteral("Not yet rolled");
    // Once the career is over, what became of the character in one line:
    // "Killed in action in term 3, age 29"; empty while it goes on.
    QString fate;
    // How it was made, as its journal tells: "Rolled by the rules, 97 dice;
    // 1 step taken back", "Edited outside the program" or "No journal: not
    // checked" for an opened file, empty before the first Roll; with the
    // journal's counts where it has one the program made or verified.
    QString journal;
    std::optional<JournalTally> tally;

    bool operator==(const CharacterSummary&) const = default;
};
