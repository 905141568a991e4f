// Branch routing, the branch table and recording a branch.
#include "engine/Module1.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"

#include "store/CharacterStore.h"

// Totals of 0 or less give Technical, and 7 or more give Medical. Some totals depend on rank: 4
// gives Gunnery to an officer but Engineering to an enlisted character.
QString Module1::BranchFor(int total, bool officer)
{
    if (total <= 0)
        return QStringLiteral("Technical");
    switch (total) {
    case 1:
    case 2:
        return officer ? QStringLiteral("Line") : QStringLiteral("Crew");
    case 3:
        return QStringLiteral("Engineering");
    case 4:
        return officer ? QStringLiteral("Gunnery") : QStringLiteral("Engineering");
    case 5:
        return officer ? QStringLiteral("Line") : QStringLiteral("Gunnery");
    case 6:
        return officer ? QStringLiteral("Flight") : QStringLiteral("Gunnery");
    default:
        return QStringLiteral("Medical");
    }
}

void Module1::BranchRouting(Page noChoicePage)
{
    // Social Standing is tested first, so a Social of 9 or more opens the social choice even when
    // Education or Intelligence also qualifies. Only when no test passes is the branch rolled here
    // before noChoicePage.
    if (store_.GetInt(Number::Social) >= 9) {
        view_.setPage(Page::BranchSoc);
    } else if (store_.GetInt(Number::Education) >= 9 || store_.GetInt(Number::Intelligence) >= 10) {
        view_.setPage(Page::BranchDM);
    } else {
        GetBranch();
        view_.setPage(noChoicePage);
    }
}

void Module1::GetBranch()
{
    RecordBranch(RollBranch({}), false);
}

QString Module1::RollBranch(const std::vector<Modifier>& options)
{
    const bool officer = store_.GetBool(Flag::Officer);
    const QString current = view_.headerText(HeaderField::Branch);
    // Never the current branch: the table's six totals always hold two.
    QString branch;
    do {
        RollRecord& roll = Roll(rolls::branch(), options);
        branch = BranchFor(roll.total, officer);
        // The comparison goes through branches::same, so someone holding Crew never draws Line as
        // a new branch, and the record says why the roll is taken again.
        roll.outcome = branches::same(branch, current) ? branch + QStringLiteral(", the branch already held: again") : branch;
    } while (branches::same(branch, current));
    return branch;
}

void Module1::RecordBranch(const QString& branch, bool chosen)
{
    // During officer cross-training, the header and the stored branch stay as they are. The new
    // branch lives only in the cross-training flag, for one assignment.
    if (!flags.OfficerXT) {
        view_.setHeaderText(HeaderField::Branch, branch);
        store_.SaveStr(Text::Branch, branch);
        AddToLog((chosen ? QStringLiteral("Selected ") : QStringLiteral("Assigned to ")) + branch + QStringLiteral(" branch"));
    } else {
        flags.OfficerXTBranch = branch;
        AddToLog(chosen ? branch + QStringLiteral(" branch selected for cross training")
                        : QStringLiteral("Next assignment in the ") + branch + QStringLiteral(" branch"));
    }
    // Runs on both paths, so every branch recorded here is added with AddXT.
    store_.AddXT(branch);
}
