// The odds of the engine's rolls on tables and of an assignment's rolls,
// counted from the same definitions and tables the rolls use.
#include "engine/Module1.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"

#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"

namespace {

// The entries a roll can reach, each with its chance; an entry the table
// holds at several totals is counted once, where it first appears. Rows are
// {key, total, entry}; an empty key reads rows {total, entry}.
Module1::EntryChances entriesOf(const std::vector<QStringList>& rows, const QString& key, const std::map<int, Chance>& totals,
                                const QString& none)
{
    Module1::EntryChances entries;
    // Totals that reach the same entry add into one sum. For example, a 2D table with no rows at 2
    // and 12 gives `none` 1/36 + 1/36 = 2/36.
    const auto add = [&entries](const QString& name, const Chance& chance) {
        for (auto& [entry, sum] : entries)
            if (entry == name) {
                sum = sum + chance;
                return;
            }
        entries.emplace_back(name, chance);
    };
    for (const auto& [total, chance] : totals) {
        QString found;
        for (const QStringList& row : rows) {
            // With a key, rows are {key, total, entry}; without one, every column shifts left by
            // one.
            const int column = key.isEmpty() ? 0 : 1;
            if ((key.isEmpty() || row.value(0) == key) && row.value(column).toInt() == total) {
                found = row.value(column + 1);
                break;
            }
        }
        // Totals no row holds all fold into the single `none` entry.
        add(found.isEmpty() ? none : found, chance);
    }
    return entries;
}

} // namespace

Module1::EntryChances Module1::TableOdds(const RollDefinition& roll, const std::vector<Modifier>& chosen, const char* query,
                                         const QString& key, const QString& none)
{
    // Modifiers from the character's record come first, then the player's choices; together they
    // shift every total before the table is read.
    std::vector<Modifier> modifiers = roll.modifiersFor(store_);
    modifiers.insert(modifiers.end(), chosen.begin(), chosen.end());
    const auto rows = rules_.select(query);
    // A failed query reads as an empty table, so every chance lands on `none`.
    return entriesOf(rows.value_or(std::vector<QStringList>{}), key, chancesOfTotals(roll, modifiers), none);
}

Module1::EntryChances Module1::ServiceTableOdds(const QString& category, bool skillPage)
{
    return TableOdds(rolls::serviceTable(category, skillPage), {}, "select Category, Roll, Skill from ServiceSkills", category,
                     QStringLiteral("nothing"));
}

Module1::EntryChances Module1::BranchTableOdds(const QString& branch)
{
    return TableOdds(rolls::branchSkills(), {}, "select Branch, Roll, Skill from BranchSkills", branches::skillTableKey(branch),
                     QStringLiteral("nothing"));
}

Module1::EntryChances Module1::SpecialDutyOdds(bool option)
{
    // Officers and enlisted read different Rank columns of the same table.
    const QString column = store_.GetBool(Flag::Officer) ? QStringLiteral("Officer") : QStringLiteral("Enlisted");
    const EntryChances duties = TableOdds(rolls::specialDuty(), {rolls::option(rolls::specialDutyOption(), option)},
                                          "select Rank, Roll, Duty from SpecialDuty", column, QStringLiteral("no duty"));
    // "Naval Attache/Aide" is split by a further roll.
    EntryChances split;
    for (const auto& [duty, chance] : duties) {
        if (duty != QLatin1String("Naval Attache/Aide")) {
            split.emplace_back(duty, chance);
            continue;
        }
        // Passing the split roll gives the aide, failing gives the attaché. With 1D and aide on 5
        // or 6, a duty chance c becomes 4/6·c attaché and 2/6·c aide.
        const Chance aide = chanceToPass(rolls::attacheOrAide(), {});
        split.emplace_back(QStringLiteral("Naval Attache"), chance * aide.complement());
        split.emplace_back(QStringLiteral("Flag Officer's Aide"), chance * aide);
    }
    return split;
}

Module1::EntryChances Module1::MaterialOdds(bool rankOption)
{
    return TableOdds(rolls::materialBenefit(), {rolls::option(rolls::materialRankOption(), rankOption)},
                     "select Roll, Benefit from Material", {}, QStringLiteral("no benefit"));
}

Module1::EntryChances Module1::CashOdds()
{
    // Unmatched totals read "0", so they show as "Cr 0".
    EntryChances cash = TableOdds(rolls::cashBenefit(), {}, "select Roll, Benefit from Cash", {}, QStringLiteral("0"));
    for (auto& [amount, chance] : cash)
        amount = QStringLiteral("Cr ") + amount;
    return cash;
}

Module1::EntryChances Module1::BranchOdds(const std::vector<Modifier>& options)
{
    std::vector<Modifier> modifiers = rolls::branch().modifiersFor(store_);
    modifiers.insert(modifiers.end(), options.begin(), options.end());
    const bool officer = store_.GetBool(Flag::Officer);
    const QString current = view_.headerText(HeaderField::Branch);
    EntryChances branches;
    // Totals that land on the character's current branch are not a result; their summed chance is
    // removed and shared out below.
    Chance kept; // the current branch is rolled again
    for (const auto& [total, chance] : chancesOfTotals(rolls::branch(), modifiers)) {
        const QString branch = BranchFor(total, officer);
        if (branches::same(branch, current)) {
            kept = kept + chance;
            continue;
        }
        bool merged = false;
        for (auto& [name, sum] : branches)
            if (name == branch) {
                sum = sum + chance;
                merged = true;
            }
        if (!merged)
            branches.emplace_back(branch, chance);
    }
    // Rolling again until another branch comes up shares the kept chance out.
    for (auto& [name, chance] : branches)
        chance = chance / kept.complement();
    return branches;
}

Module1::AssignmentOdds Module1::OddsOfAssignment(const QString& branch, const QString& assignment, int survivalDM)
{
    const QString key = branches::rollKey(branch);
    AssignmentOdds odds;
    // The same rollNumber lookup serves all four assignment tables, keyed by branch roll key and
    // assignment.
    const int survivalNumber = rollNumber("select Branch, Assignment, Roll from SurvivalRoll", key, assignment);
    const RollDefinition survival = rolls::survival(key, survivalNumber);
    std::vector<Modifier> survivalModifiers = survival.modifiersFor(store_);
    // The chosen survival DM lowers survival here and is added back to the decoration roll below.
    survivalModifiers.push_back(rolls::chosen(-survivalDM));
    for (const auto& [total, chance] : chancesOfTotals(survival, survivalModifiers)) {
        // Above the number the character is unhurt, exactly on it injured, and below it killed.
        // For example, with number 5, totals 6, 5 and 4 give those three results.
        if (total > survivalNumber)
            odds.unhurt = odds.unhurt + chance;
        else if (total == survivalNumber)
            odds.injured = odds.injured + chance;
        else
            odds.killed = odds.killed + chance;
    }
    const Chance alive = odds.killed.complement();

    // The decoration: none, MCUF, MCG, SEH, each raising the promotion roll.
    std::array<Chance, 4> decoration{Chance::certain(), {}, {}, {}};
    const int decorationNumber = rollNumber("select Branch, Assignment, Roll from DecorationRoll", key, assignment);
    if (decorationNumber != 0) {
        const RollDefinition roll = rolls::decoration(key, assignment, decorationNumber);
        std::vector<Modifier> modifiers = roll.modifiersFor(store_);
        modifiers.push_back(rolls::chosen(survivalDM));
        decoration = {};
        for (const auto& [total, chance] : chancesOfTotals(roll, modifiers)) {
            // With number 6, totals 6–8 give level 1, 9–11 level 2, and 12 or more level 3.
            const int level = total >= decorationNumber + 6   ? 3
                              : total >= decorationNumber + 3 ? 2
                              : total >= decorationNumber     ? 1
                                                              : 0;
            decoration.at(level) = decoration.at(level) + chance;
        }
    }
    // Only the three medal levels are reported, each also requiring survival.
    for (std::size_t level = 1; level < 4; ++level)
        odds.decoration.at(level - 1) = alive * decoration.at(level);

    const bool officer = store_.GetBool(Flag::Officer);
    const int rank = store_.GetInt(Number::Rank);
    const int promotionNumber = rollNumber("select Branch, Assignment, Roll from PromotionRoll", key, assignment);
    // An officer rises only when not already flagged Promoted and below rank 10; enlisted
    // characters rise while below rank 9.
    const bool rises = officer ? !flags.Promoted && rank < 10 : rank < 9;
    // A negative promotion number excludes officers, and its magnitude is the target for the
    // enlisted.
    if (rises && promotionNumber != 0 && !(promotionNumber < 0 && officer)) {
        const RollDefinition roll = rolls::promotion(key, promotionNumber < 0 ? -promotionNumber : promotionNumber);
        const std::vector<Modifier> modifiers = roll.modifiersFor(store_);
        // Each decoration level adds its level to flags.DecorationDM. The pass chance is weighted
        // by that level's chance and by survival.
        for (int level = 0; level < 4; ++level) {
            std::vector<Modifier> withDecorations = modifiers;
            withDecorations.push_back(rolls::chosen(flags.DecorationDM + level, QStringLiteral("decorations")));
            odds.promoted = odds.promoted +
                            alive * decoration.at(static_cast<std::size_t>(level)) * chanceToPass(roll, withDecorations);
        }
    }

    const int skillNumber = rollNumber("select Branch, Assignment, Roll from SkillsRoll", key, assignment);
    // The skill roll takes no modifiers; only survival scales it.
    if (skillNumber != 0)
        odds.skill = alive * chanceToPass(rolls::skillRoll(skillNumber), {});
    return odds;
}
