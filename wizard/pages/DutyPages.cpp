// Page 8, the special duty roll with its +1 option; page 9, the enlisted
// cross-training branch; page 11, specialist school; page 12, the branch
// among those trained in.
#include "wizard/Main.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"
#include "wizard/Controls.h"

#include <algorithm>

namespace {

// Page 9's buttons: the branch and its skill table.
const char* const XTBranches[5][2] = {
    {"Crew", "Line/Crew"},  {"Gunnery", "Gunnery"},     {"Engineering", "Engineering"},
    {"Medical", "Medical"}, {"Technical", "Technical"},
};

// Page 12's buttons; member 0 is "Line" or "Crew".
const char* const OCSBranches[6] = {"Line", "Flight", "Gunnery", "Engineering", "Medical", "Technical"};

// Returns the index of the page-12 button whose branch matches by branches::same, or -1 when no
// button matches. EnterBranchOCS uses the -1 to skip a cross-trained branch that has no button.
int ocsButtonOf(const QString& branch)
{
    for (int i = 0; i < 6; ++i)
        if (branches::same(branch, QLatin1String(OCSBranches[i])))
            return i;
    return -1;
}

} // namespace

// Binds entry logic to pages 8, 9, 11 and 12 and binds a press handler to each page's Continue
// button. The group counts 5 and 6 match the sizes of XTBranches and OCSBranches, so each radio
// index can be used directly as a row of its table.
void Main::registerSpecialDutyPages()
{
    entryLogic_[pageNumber(Page::SpecialDuty)] = [this] { EnterSpecialDuty(); };
    entryLogic_[pageNumber(Page::BranchXT)] = [this] { EnterBranchXT(); };
    entryLogic_[pageNumber(Page::Specialist)] = [this] { EnterSpecialist(); };
    entryLogic_[pageNumber(Page::BranchOCS)] = [this] { EnterBranchOCS(); };
    enablingGroup(ctl::BranchXTRadioButton, ctl::BranchXTButton, 5);
    enablingGroup(ctl::BranchOCSRadioButton, ctl::BranchOCSButton, 6);
    pressHandlers_.insert(ctl::SpecialDutyButton, [this] { SpecialDutyButton_Action(); });
    pressHandlers_.insert(ctl::BranchXTButton, [this] { BranchXTButton_Action(); });
    pressHandlers_.insert(ctl::SpecialistButton, [this] { SpecialistButton_Action(); });
    pressHandlers_.insert(ctl::BranchOCSButton, [this] { BranchOCSButton_Action(); });
}

void Main::EnterSpecialDuty()
{
    // Exactly one label pair is enabled: the enlisted pair for a non-officer, the officer pair for
    // an officer.
    const bool officer = store_.GetBool(Flag::Officer);
    setEnabled({ctl::SpecialDutyEnLabel, ctl::SpecialDutyEnLabel1}, !officer);
    setEnabled({ctl::SpecialDutyOffLabel, ctl::SpecialDutyOffLabel1}, officer);
}

void Main::SpecialDutyButton_Action()
{
    // The check box is the +1 option on the duty roll. The rolled duty goes through
    // SplitAttacheAide before DoSpecialDuty acts on it.
    const QString duty = engine_.RollSpecialDuty(form_.at(ctl::SpecialDutyCheckBox).checked());
    engine_.DoSpecialDuty(engine_.SplitAttacheAide(duty));
}

void Main::EnterBranchXT()
{
    // Index of the character's present branch among the five buttons, or -1 when it is none of
    // them (for example Flight), in which case every button stays open.
    const int own = [this] {
        const QString branch = store_.GetString(Text::Branch);
        for (int i = 0; i < 5; ++i)
            if (branches::same(branch, QLatin1String(XTBranches[i][0])))
                return i;
        return -1;
    }();
    for (int i = 0; i < 5; ++i) {
        Control& button = form_.at(ctl::BranchXTRadioButton, i);
        // The own branch is disabled and, if it was checked from an earlier visit, unchecked, so a
        // character cannot cross-train in the branch they already serve.
        button.setEnabled(i != own);
        if (i == own)
            button.setChecked(false);
    }
    // Continue waits for a branch: a press without one would train in none.
    form_.at(ctl::BranchXTButton).setEnabled(form_.selectedIndex(ctl::BranchXTRadioButton) >= 0);
}

void Main::BranchXTButton_Action()
{
    const int chosen = form_.selectedIndex(ctl::BranchXTRadioButton);
    // Guards the table index, since a press can arrive with no button checked.
    if (chosen < 0)
        return;
    // Column 0 names the branch for the log, the special assignments and the cross-trained set.
    // Column 1 names the skill table, which differs only for Crew ("Line/Crew").
    const QString branch = QLatin1String(XTBranches[chosen][0]);
    engine_.AddToLog(branch + QStringLiteral(" Branch"));
    store_.AddSA(QStringLiteral("Cross Training-") + branch);
    store_.AddXT(branch);
    engine_.LearnEntry(engine_.GetBranchSkill(QLatin1String(XTBranches[chosen][1])), Module1::TrainingGenerics());
    // Clears any choice the skill picker left behind, so a later roll does not inherit it.
    engine_.flags.SkillSelection.clear();
    engine_.EndAssignment();
}

void Main::EnterSpecialist()
{
    Control& button = form_.at(ctl::SpecialistButton);
    button.setEnabled(true);
    button.setDefault(true);
}

void Main::SpecialistButton_Action()
{
    // The popup's number is passed as a chosen modifier on the school roll. specialistSkill maps
    // the total to a skill name, which is also stored as the roll's recorded outcome.
    RollRecord& roll = engine_.Roll(rolls::specialistSchool(),
                                    {rolls::chosen(form_.at(ctl::SpecialistPopupMenu).currentText().toInt())});
    QString skill = QLatin1String(rolls::specialistSkill(roll.total));
    roll.outcome = skill;
    // Vehicle is handed to the skill picker, and the picked skill replaces it. If the picker
    // leaves the selection empty, no skill is learned.
    if (skill == QLatin1String("Vehicle")) {
        engine_.flags.SkillSelection = skill;
        engine_.DoSkillPicker();
        skill = engine_.flags.SkillSelection;
    }
    // A character for whom SkillLevel3 holds for the rolled skill teaches: they gain Instruction
    // +1 instead of the skill. An empty skill skips this test and is logged as a plain assignment
    // with nothing learned.
    if (!skill.isEmpty() && store_.SkillLevel3({skill})) {
        engine_.AddToLog(QStringLiteral("Assigned to Specialist School as instructor"));
        engine_.AddSkill(QStringLiteral("Instruction"));
        engine_.AddToLog(QStringLiteral("Instruction +1"));
    } else {
        engine_.AddToLog(QStringLiteral("Assigned to Specialist School"));
        if (!skill.isEmpty()) {
            engine_.LearnEntry(skill);
        }
    }
    engine_.flags.SkillSelection.clear();
    engine_.EndAssignment();
}

void Main::EnterBranchOCS()
{
    // All six buttons are first disabled and unchecked, so nothing from an earlier visit survives.
    // Then only the branches in the cross-trained set are reopened. Continue starts disabled
    // because no button is checked.
    for (int i = 0; i < 6; ++i) {
        Control& button = form_.at(ctl::BranchOCSRadioButton, i);
        button.setEnabled(false);
        button.setChecked(false);
    }
    for (const QString& branch : engine_.GetXTSet())
        if (const int i = ocsButtonOf(branch); i >= 0)
            form_.at(ctl::BranchOCSRadioButton, i).setEnabled(true);
    form_.at(ctl::BranchOCSButton).setEnabled(false);
}

void Main::BranchOCSButton_Action()
{
    const int chosen = form_.selectedIndex(ctl::BranchOCSRadioButton);
    if (chosen >= 0) {
        QString branch = QLatin1String(OCSBranches[chosen]);
        // Button 0 reads "Line" but becomes "Crew" for a non-officer when flags.OCSBranch is
        // false.
        if (chosen == 0 && !engine_.flags.OCSBranch && !store_.GetBool(Flag::Officer))
            branch = QStringLiteral("Crew");
        setHeaderText(HeaderField::Branch, branch);
        store_.SaveStr(Text::Branch, branch);
        engine_.AddToLog(QStringLiteral("Selected ") + branch + QStringLiteral(" branch"));
        store_.AddXT(branch);
    }
    // The page advances even when nothing is checked. In that case the branch is left as it was.
    setPage(engine_.flags.Aide ? Page::Aide : Page::Assignment);
}
