#pragma once
// A roll of the rules, written once: its dice, its target or its table, and
// each modifier with the condition that gives it. The engine rolls from the
// definition, the page captions quote it, and the odds are counted from it,
// so the three cannot disagree.

#include "store/Attributes.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class CharacterStore;

// A modifier as it applies to one roll of one character.
struct Modifier {
    int value = 0;
    QString reason; // "Int 8+", "Pilot-1", "chosen"
};

// A modifier of a definition. `amount` reads the character and gives the
// modifier, or a value of 0 when its condition does not hold.
struct ModifierRule {
    int value = 0;     // the amount a caption states; 0 when it varies
    QString condition; // "Int 8+": captions and reasons
    QString spelled;   // "Intelligence 8+", where a caption writes names out
    std::function<Modifier(CharacterStore&)> amount;
};

// Modifier rules for the common cases.
ModifierRule whenAtLeast(Number characteristic, int threshold, int value);
ModifierRule whenAtMost(Number characteristic, int threshold, int value);
// A fixed value when `holds` says so; `condition` names it in captions and reasons.
ModifierRule whenRule(const QString& condition, int value, std::function<bool(CharacterStore&)> holds);

struct RollDefinition {
    QString name;   // "Survival", "Academy admission"
    int dice = 2;   // 1 or 2
    int target = 0; // succeeds at this total or more; 0 when the total reads a table
    int base = 0;   // a constant of the roll itself, as the -3 of "1D-3"
    std::vector<ModifierRule> modifiers;
    // A total one under the target injures rather than fails (survival).
    bool injuresJustBelow = false;

    // The modifiers that apply to this character.
    std::vector<Modifier> modifiersFor(CharacterStore& store) const;

    // "9+", or "1D-3" for a roll without a target.
    QString targetCaption() const;
    // "DM +2 if Soc 10+" for each modifier, `spelled` where asked.
    QString modifierCaption(std::size_t index, bool spelled = false) const;
};

// One roll as it happened: the record the status line and the roll list show.
struct RollRecord {
    QString name;
    int dice = 2;
    std::vector<int> faces;
    int base = 0;
    std::vector<Modifier> modifiers;
    int total = 0;
    QString target; // "9+", "an 8 injures", or empty for a table
    QString outcome;

    int sumOfFaces() const;
    // "Survival: 2D 7 + 1 (Pilot-1) − 2 (chosen) = 6 against 8+: injured"
    QString explanation() const;
};

// The roll as a player with dice in hand reads it before rolling:
// "Survival: 2D, 5+ (4 injures), +1 Pilot-1, −2 chosen".
QString describeRoll(const RollDefinition& definition, const std::vector<Modifier>& modifiers);
// What these faces would give: "Survival: 2D 9 + 1 (Pilot-1) − 2 (chosen) = 8
// against 5+ (4 injures): survives"; a table roll ends at its total.
QString previewRoll(const RollDefinition& definition, const std::vector<Modifier>& modifiers, const std::vector<int>& faces);

// How many of the 6^dice combinations give each total, for the modifiers
// given: the exact distribution the odds are counted from.
std::map<int, int> totalsOf(int dice, int offset);
int combinationsOf(int dice);
int offsetOf(const RollDefinition& definition, const std::vector<Modifier>& modifiers);
