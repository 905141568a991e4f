// Page 15, the survival modifier; page 16, the skill table roll.
#include "wizard/Main.h"

#include "engine/BranchNames.h"
#include "wizard/Controls.h"

namespace {

// Page 16's buttons: the service table each rolls (button 6: the branch).
const char* const SkillTables[6] = {"Navy Life",     "Shipboard Life",  "Shore Duty Life",
                                    "Petty Officer", "Command Officer", "Staff Officer"};
const ControlName SkillColumns[6] = {ctl::SkillNavLabel, ctl::SkillShipLabel, ctl::SkillShoreLabel,
                                     ctl::SkillPOLabel,  ctl::SkillCOLabel,   ctl::SkillSOLabel};

} // namespace

// Maps a service-table button (0 to 5) to its table name. Button 6, the branch, has no entry here.
QString Main::skillTableOf(int button)
{
    return QLatin1String(SkillTables[button]);
}

void Main::registerSurvivalAndSkillPages()
{
    entryLogic_[pageNumber(Page::Survival)] = [this] { EnterSurvival(); };
    entryLogic_[pageNumber(Page::Skill)] = [this] { EnterSkill(); };
    pressHandlers_.insert(ctl::SurvivalButton, [this] {
        // The popup's number is stored as the survival modifier before the assignment is resolved
        // with the stored survival special assignment.
        engine_.flags.SurvivalDM = form_.at(ctl::SurvivalPopupMenu).currentText().toInt();
        engine_.DoAssignment(engine_.flags.SurvivalSA);
    });
    // Seven buttons: the six service tables of SkillTables, then the branch table as button 6.
    enablingGroup(ctl::SkillRadioButton, ctl::SkillButton, 7);
    pressHandlers_.insert(ctl::SkillButton, [this] { SkillButton_Action(); });
}

void Main::EnterSurvival()
{
    Control& button = form_.at(ctl::SurvivalButton);
    button.setEnabled(true);
    button.setDefault(true);
}

// Buttons 1 to 5 are closed and unchecked first. Then at most one rank table is reopened (Command
// or Staff Officer for officers, Petty Officer for enlisted rank 4 and up), along with one life
// table. Buttons 0 and 6 are not changed here.
void Main::EnterSkill()
{
    const auto open = [this](int table, bool enabled) {
        Control& button = form_.at(ctl::SkillRadioButton, table);
        button.setEnabled(enabled);
        if (!enabled)
            button.setChecked(false);
        form_.at(SkillColumns[table]).setEnabled(enabled);
    };
    for (int table = 1; table <= 5; ++table)
        open(table, false);
    const GenerationFlags& flags = engine_.flags;
    if (store_.GetBool(Flag::Officer))
        open(flags.Command ? 4 : 5, true);
    else if (store_.GetInt(Number::Rank) >= 4)
        open(3, true);
    const bool ashore = flags.SkillAssignment == QLatin1String("Training") ||
                        flags.SkillAssignment == QLatin1String("Shore Duty");
    // Training and Shore Duty assignments open Shore Duty Life (2). Any other assignment opens
    // Shipboard Life (1).
    open(ashore ? 2 : 1, true);

    // An officer cross-training shows that branch's table in place of the header's branch.
    const QString branch = flags.OfficerXT ? flags.OfficerXTBranch : headerText(HeaderField::Branch);
    QString column;
    for (const QString& entry : engine_.GetBranchSkillSet(branch))
        column += QLatin1Char('\n') + entry;
    form_.at(ctl::SkillBranchLabel).setCaption(column);
    if (form_.selectedIndex(ctl::SkillRadioButton) < 0)
        form_.at(ctl::SkillButton).setEnabled(false);
}

void Main::SkillButton_Action()
{
    GenerationFlags& flags = engine_.flags;
    const int chosen = form_.selectedIndex(ctl::SkillRadioButton);
    QString entry;
    // Buttons 0 to 5 roll their service table, and 6 rolls the branch table through skillTableKey.
    // With no button checked, the entry stays empty.
    if (chosen >= 0 && chosen <= 5) {
        entry = engine_.GetSkillTableSkill(QLatin1String(SkillTables[chosen]));
    } else if (chosen == 6) {
        const QString branch = flags.OfficerXT ? flags.OfficerXTBranch : headerText(HeaderField::Branch);
        entry = engine_.GetBranchSkill(branches::skillTableKey(branch));
    }
    // The officer cross-training choice lasts for one skill roll only.
    flags.OfficerXT = false;
    flags.OfficerXTBranch.clear();

    static const QStringList generic = {QStringLiteral("Blade Combat"), QStringLiteral("Gun Combat"), QStringLiteral("Gunnery"),
                                        QStringLiteral("Vehicle")};
    engine_.LearnEntry(entry, generic);
    engine_.EndAssignment();
}
