// Page 3, the free choice of branch (Social 9+), and page 4, the rolled
// branch with the modifiers the characteristics allow.
#include "wizard/Main.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"
#include "wizard/Controls.h"

namespace {

// Page 3's buttons, in order; member 0 is "Line" or "Crew".
const char* const SocBranches[6] = {"Line", "Flight", "Gunnery", "Engineering", "Medical", "Technical"};

} // namespace

void Main::registerBranchPages()
{
    entryLogic_[pageNumber(Page::BranchSoc)] = [this] { EnterBranchSoc(); };
    entryLogic_[pageNumber(Page::BranchDM)] = [this] { EnterBranchDM(); };
    enablingGroup(ctl::BranchSocRadioButton, ctl::BranchSocButton, 6);
    pressHandlers_.insert(ctl::BranchSocButton, [this] { BranchSocButton_Action(); });
    pressHandlers_.insert(ctl::BranchDMButton, [this] { BranchDMButton_Action(); });
}

void Main::EnterBranchSoc()
{
    const auto button = [this](int i) -> Control& { return form_.at(ctl::BranchSocRadioButton, i); };
    const GenerationFlags& flags = engine_.flags;
    // Officers and officer candidates may take Flight. With cross-training, the button of the
    // branch served now is switched off and unchecked; otherwise all six are switched on.
    if (store_.GetBool(Flag::Officer) || flags.OCSBranch) {
        button(1).setEnabled(true);
        if (flags.OfficerXT) {
            // Cross-training: anything but the branch served now.
            const QString current = headerText(HeaderField::Branch);
            for (int i = 0; i < 6; ++i) {
                if (branches::same(current, QLatin1String(SocBranches[i]))) {
                    button(i).setEnabled(false);
                    button(i).setChecked(false);
                }
            }
        } else {
            for (int i = 0; i < 6; ++i)
                button(i).setEnabled(true);
        }
    } else {
        // Flight is for officers and officer candidates.
        button(1).setEnabled(false);
        button(1).setChecked(false);
    }
    if (form_.selectedIndex(ctl::BranchSocRadioButton) < 0)
        form_.at(ctl::BranchSocButton).setEnabled(false);
}

void Main::BranchSocButton_Action()
{
    const int chosen = form_.selectedIndex(ctl::BranchSocRadioButton);
    const bool officer = store_.GetBool(Flag::Officer);
    const GenerationFlags& flags = engine_.flags;
    if (chosen >= 0) {
        QString branch = QLatin1String(SocBranches[chosen]);
        // Button 0 becomes "Crew" only for an enlisted character outside OCS; officers and
        // candidates keep "Line".
        if (chosen == 0 && !flags.OCSBranch && !officer)
            branch = QStringLiteral("Crew");
        engine_.RecordBranch(branch, true);
        // An officer choosing freely goes on to the officer page; OCS candidates, cross-trainees
        // and enlisted characters go to the assignment page.
        setPage(flags.OCSBranch || flags.OfficerXT || !officer ? Page::Assignment : Page::Officer);
    }
    // All six are switched back on after the press, so Flight or the current branch closed on this
    // visit is open on the next.
    for (int i = 0; i < 6; ++i)
        form_.at(ctl::BranchSocRadioButton, i).setEnabled(true);
}

void Main::EnterBranchDM()
{
    const bool officer = store_.GetBool(Flag::Officer);
    setEnabled({ctl::BranchDMEnlLabel, ctl::BranchDMEnlLabel1}, !officer);
    setEnabled({ctl::BranchDMOffLabel, ctl::BranchDMOffLabel1}, officer);
    const auto allow = [this](ControlName box, bool allowed) {
        Control& control = form_.at(box);
        control.setEnabled(allowed);
        if (!allowed)
            control.setChecked(false);
    };
    // Education 9+ and Intelligence 10+ unlock their boxes. A locked box is also unchecked, so
    // branchOptions never applies a modifier the characteristics do not allow.
    allow(ctl::BranchDMEduCheckBox, store_.GetInt(Number::Education) >= 9);
    allow(ctl::BranchDMIntCheckBox, store_.GetInt(Number::Intelligence) >= 10);
    Control& button = form_.at(ctl::BranchDMButton);
    button.setEnabled(true);
    button.setDefault(true);
}

std::vector<Modifier> Main::branchOptions()
{
    // Both options are always passed, each marked applied or not by its box's check state.
    return {rolls::option(rolls::branchEducationOption(), form_.at(ctl::BranchDMEduCheckBox).checked()),
            rolls::option(rolls::branchIntelligenceOption(), form_.at(ctl::BranchDMIntCheckBox).checked())};
}

void Main::BranchDMButton_Action()
{
    const bool officer = store_.GetBool(Flag::Officer);
    // The branch is rolled with the page's options, and RecordBranch gets false here where page 3
    // passes true.
    engine_.RecordBranch(engine_.RollBranch(branchOptions()), false);
    setPage(engine_.flags.OfficerXT || !officer ? Page::Assignment : Page::Officer);
}
