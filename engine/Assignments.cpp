// One year's assignment: the assignment roll, then survival, ribbons,
// decorations, promotion and the skill roll, and the end of the year.
#include "engine/Module1.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"

#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"

namespace {

// The assignment table, by the 2D total.
const char* assignmentFor(int total)
{
    // Indexed directly by the total, so entries 0 and 1 hold empty text and a total of 7 reads
    // "Training"; the caller caps the total at 12 before indexing.
    static const char* const table[13] = {"",         "",       "Battle", "Shore Duty", "Siege",        "Strike",      "Patrol",
                                          "Training", "Patrol", "Strike", "Shore Duty", "Special Duty", "Special Duty"};
    return table[total];
}

} // namespace

// Rolls until the result is allowed and returns the assignment's name, such as "Battle" or
// "Special Duty".
QString Module1::GetAssignment()
{
    QString assignment;
    // Each pass calls Roll again, so every reroll leaves its own record, and each record's outcome
    // names the assignment that pass drew.
    do {
        RollRecord& roll = Roll(rolls::assignment());
        // Modifiers can lift a total above 12, and such a total reads as 12, which is Special
        // Duty.
        assignment = QLatin1String(assignmentFor(std::min(12, roll.total)));
        roll.outcome = assignment;
        // An officer on cross-training never draws special duty.
    } while (flags.OfficerXT && assignment == QLatin1String("Special Duty"));
    return assignment;
}

// Scans every row of the query, and the first row whose first two columns match the branch and
// assignment gives its third column as an integer. A failed query, no matching row or non-numeric
// text all give 0, which the callers read as "no roll here".
int Module1::rollNumber(const char* query, const QString& branch, const QString& assignment)
{
    const auto rows = rules_.select(query);
    if (!rows)
        return 0;
    for (const QStringList& row : *rows)
        if (row.value(0) == branch && row.value(1) == assignment)
            return row.value(2).toInt();
    return 0;
}

int Module1::GetSurvival(const QString& branch, const QString& assignment)
{
    const QString key = branches::rollKey(branch);
    const int number = rollNumber("select Branch, Assignment, Roll from SurvivalRoll", key, assignment);
    RollRecord& roll = Roll(rolls::survival(key, number), {rolls::chosen(-flags.SurvivalDM)});
    roll.target = QStringLiteral("%1+ (%2 injures)").arg(number + 1).arg(number);
    // The result is 1 for survived, -1 for injured and 0 for killed. With a number of 5, a total
    // of 6 or more survives, exactly 5 injures, and 4 or less kills.
    const int result = roll.total > number ? 1 : roll.total == number ? -1 : 0;
    roll.outcome = result > 0 ? QStringLiteral("survived") : result < 0 ? QStringLiteral("injured") : QStringLiteral("killed");
    return result;
}

// Returns a level from 0 to 3, which indexes both the names here and the decoration table in
// DoAssignment. The survival modifier flag goes in here unnegated, unlike in GetSurvival.
int Module1::GetDecoration(const QString& branch, const QString& assignment)
{
    const QString key = branches::rollKey(branch);
    const int number = rollNumber("select Branch, Assignment, Roll from DecorationRoll", key, assignment);
    RollRecord& roll = Roll(rolls::decoration(key, assignment, number), {rolls::chosen(flags.SurvivalDM)});
    const int total = roll.total;
    int result = 0;
    // A number of 0 means the table offers no decoration, whatever the total. Otherwise, with a
    // number of 8, totals of 8 to 10 give 1 (MCUF), 11 to 13 give 2 (MCG), and 14 or more give 3
    // (SEH).
    if (number == 0)
        result = 0;
    else if (total >= number + 6)
        result = 3;
    else if (total >= number + 3)
        result = 2;
    else
        result = total >= number ? 1 : 0;
    static const char* const names[4] = {"none", "MCUF", "MCG", "SEH"};
    roll.target = number == 0 ? QStringLiteral("no decoration here")
                              : QStringLiteral("%1+ (MCG %2+, SEH %3+)").arg(number).arg(number + 3).arg(number + 6);
    roll.outcome = QLatin1String(names[result]);
    return result;
}

bool Module1::GetPromotion(const QString& branch, const QString& assignment)
{
    const QString key = branches::rollKey(branch);
    const int number = rollNumber("select Branch, Assignment, Roll from PromotionRoll", key, assignment);
    // A number of 0 allows no promotion. A negative number is refused to officers, and for
    // everyone else its absolute value becomes the target, so -7 gives enlisted characters a 7+
    // roll.
    if (number == 0 || (number < 0 && store_.GetBool(Flag::Officer)))
        return false;
    return Passes(rolls::promotion(key, number < 0 ? -number : number), QStringLiteral("promoted"),
                  QStringLiteral("not promoted"), {rolls::chosen(flags.DecorationDM, QStringLiteral("decorations"))});
}

bool Module1::GetSkill(const QString& branch, const QString& assignment)
{
    const int number = rollNumber("select Branch, Assignment, Roll from SkillsRoll", branches::rollKey(branch), assignment);
    // The && short-circuits, so a table number of 0 makes no roll and leaves no record.
    return number != 0 && Passes(rolls::skillRoll(number), QStringLiteral("a skill"), QStringLiteral("no skill"));
}

void Module1::DoAssignment(const QString& assignment)
{
    // During officer cross-training, the cross-training branch replaces the header branch in every
    // table lookup for this year.
    const QString branch = flags.OfficerXT ? flags.OfficerXTBranch : view_.headerText(HeaderField::Branch);
    const bool combat = assignment == QLatin1String("Battle") || assignment == QLatin1String("Strike");

    const int survival = GetSurvival(branch, assignment);
    // Death returns before any award, promotion, skill or aging, and leaves the Final page
    // showing.
    if (survival == 0) {
        AddToLog(QStringLiteral("Character suffered death"));
        AddToLog(QStringLiteral("Press Reset to start over"));
        view_.setPage(Page::Final);
        return;
    }
    // Injury does not end the year. In a combat assignment, the Purple Heart is awarded before the
    // Combat Service Ribbon.
    if (survival < 0) {
        AddToLog(QStringLiteral("Character injured"));
        if (combat) {
            store_.AddDecoration(QStringLiteral("Purple Heart"));
            AddToLog(QStringLiteral("Awarded the Purple Heart"));
        }
    }
    if (combat) {
        store_.AddDecoration(QStringLiteral("Combat Service Ribbon"));
        AddToLog(QStringLiteral("Awarded Combat Service Ribbon"));
    }
    const bool officer = store_.GetBool(Flag::Officer);
    if (officer && flags.Command) {
        store_.AddDecoration(QStringLiteral("Command Ribbon"));
        AddToLog(QStringLiteral("Awarded Command Ribbon"));
    }

    // Indexed by GetDecoration's level; entry 0 is never read because only levels above 0 pass the
    // test below.
    static const char* const decorations[4] = {"", "MCUF", "MCG", "SEH"};
    if (const int decoration = GetDecoration(branch, assignment); decoration > 0) {
        // The level raises the decoration modifier that GetPromotion adds, so an MCG adds 2 for
        // later promotion rolls. EndAssignment resets it to 0 when the term ends.
        flags.DecorationDM += decoration;
        store_.AddDecoration(QLatin1String(decorations[decoration]));
        AddToLog(QStringLiteral("Awarded the ") + QLatin1String(decorations[decoration]));
    }

    // Officers rise once a term, the enlisted on every assignment.
    if (!(officer && flags.Promoted) && GetPromotion(branch, assignment)) {
        const int rank = store_.GetInt(Number::Rank);
        // Rank is capped at 10 for officers and 9 for enlisted. A passed roll at the cap changes
        // nothing and leaves the officer's Promoted flag unset.
        if (officer && rank < 10) {
            IncRank();
            flags.Promoted = true;
        } else if (!officer && rank < 9) {
            IncRank();
        }
    }

    // The skill page takes over with the assignment remembered. Returning here skips the
    // cross-training reset and EndAssignment below.
    if (GetSkill(branch, assignment)) {
        flags.SkillAssignment = assignment;
        view_.setPage(Page::Skill);
        return;
    }
    // Cross-training lasts one assignment, so both flags are cleared before the year ends.
    flags.OfficerXT = false;
    flags.OfficerXTBranch.clear();
    EndAssignment();
}

void Module1::EndAssignment()
{
    IncAge();
    const int assignment = store_.GetInt(Number::Assignment);
    // Aging comes first on either path. At the fourth assignment, the once-a-term promotion flag
    // and the decoration modifier reset before the reenlistment page.
    if (assignment >= 4) { // a term has four assignments
        flags.Promoted = false;
        flags.DecorationDM = 0;
        view_.setPage(Page::Reenlist);
        return;
    }
    // Otherwise the assignment number steps within the same term, so assignment 2 becomes 3. An
    // aide goes to the Aide page instead of the assignment page.
    SetTerm(store_.GetInt(Number::Term), assignment + 1);
    view_.setPage(flags.Aide ? Page::Aide : Page::Assignment);
}
