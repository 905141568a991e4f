// Page 5, the assignment cycle; page 7, command or staff; page 13, the
// aide's chosen assignment.
#include "wizard/Main.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"
#include "wizard/Controls.h"

namespace {

// The branches that may choose a survival modifier, by assignment.
bool offersSurvivalModifier(const QString& assignment, const QString& branch)
{
    // Strike and Battle offer the modifier to every branch. Shore Duty offers it only to Line/Crew
    // and Gunnery; Patrol and Siege also to Flight and Engineering. Any other assignment, such as
    // Training, offers it to none, so Medical on Patrol gets no modifier page.
    const bool lineOrCrew = branches::isLineOrCrew(branch);
    if (assignment == QLatin1String("Shore Duty"))
        return lineOrCrew || branch == QLatin1String("Gunnery");
    if (assignment == QLatin1String("Patrol") || assignment == QLatin1String("Siege"))
        return lineOrCrew || branch == QLatin1String("Flight") || branch == QLatin1String("Gunnery") ||
               branch == QLatin1String("Engineering");
    return assignment == QLatin1String("Strike") || assignment == QLatin1String("Battle");
}

// Page 13's buttons: the assignment, and the special duty for 0 to 3.
const char* const AideChoices[10][2] = {
    {"Special Duty", "Intelligence School"},
    {"Special Duty", "Recruiting Duty"},
    {"Special Duty", "Command College"},
    {"Special Duty", "Staff College"},
    {"Training", nullptr},
    {"Shore Duty", nullptr},
    {"Patrol", nullptr},
    {"Siege", nullptr},
    {"Strike", nullptr},
    {"Battle", nullptr},
};

} // namespace

void Main::registerAssignmentPages()
{
    entryLogic_[pageNumber(Page::Command)] = [this] { EnterCommand(); };
    enablingGroup(ctl::CommandRadioButton, ctl::CommandButton, 2);
    pressHandlers_.insert(ctl::CommandButton, [this] { CommandButton_Action(); });
    // Rows 0 to 3 are special duties, which take no command choice, so the box is cleared and
    // locked; rows 4 to 9 unlock it. The button needs one of the ten rows selected.
    selectHandlers_.insert(ctl::AideRadioButton, [this](int index) {
        form_.at(ctl::AideButton).setEnabled(index >= 0 && index <= 9);
        Control& box = form_.at(ctl::AideCheckBox);
        if (index >= 0 && index <= 3) {
            box.setChecked(false);
            box.setEnabled(false);
        } else if (index >= 4 && index <= 9) {
            box.setEnabled(true);
        }
    });
    pressHandlers_.insert(ctl::AideButton, [this] { AideButton_Action(); });
}

void Main::AssignmentCycle()
{
    GenerationFlags& flags = engine_.flags;
    QString assignment;
    // The assignment's source, in order of priority: the aide's choice, the one saved before page
    // 7, Special Duty during OCS, and otherwise a rolled one.
    if (flags.Aide) {
        assignment = flags.AideSA;
        if (assignment != QLatin1String("Special Duty")) {
            // The aide chose a command or staff post on page 13: no page 7.
            flags.CommandAttempt = true;
            flags.CommandAssignment = flags.AideSA;
        }
    } else if (flags.CommandAttempt) {
        assignment = flags.CommandAssignment; // back from page 7
    } else if (flags.OCSWaiver || flags.OCSBranch) {
        assignment = QStringLiteral("Special Duty");
    } else {
        assignment = engine_.GetAssignment();
    }

    if (assignment == QLatin1String("Special Duty")) {
        if (flags.OCSBranch) {
            engine_.DoSpecialDuty(QStringLiteral("OCS"));
        } else if (flags.Aide) {
            flags.Aide = false;
            engine_.DoSpecialDuty(flags.AideSD);
        } else if (store_.GetInt(Number::Social) >= 11 || store_.GetBool(Flag::College)) {
            // Social Standing 11 or more, or a college graduate, picks the special duty on its own
            // page; anyone else has it rolled.
            setPage(Page::SpecialDuty);
        } else {
            engine_.DoSpecialDuty(engine_.SplitAttacheAide(engine_.RollSpecialDuty(false)));
        }
        // Special duty never reaches the command step or the survival page.
        return;
    }

    const bool officer = store_.GetBool(Flag::Officer);
    // An officer's first pass saves the assignment and leaves for page 7; the next pass finds
    // CommandAttempt set and takes the saved assignment.
    if (officer && !flags.CommandAttempt) {
        flags.CommandAttempt = true;
        flags.CommandAssignment = assignment;
        setPage(Page::Command);
        return;
    }
    if (officer) {
        flags.Aide = false;
        assignment = flags.CommandAssignment;
        engine_.AddToLog(
            (flags.Command ? QStringLiteral("Assigned to Command on a ") : QStringLiteral("Assigned to Staff on a ")) +
            assignment + QStringLiteral(" mission"));
        // Cleared so that the next cycle rolls a fresh assignment and offers page 7 again.
        flags.CommandAttempt = false;
    } else {
        engine_.AddToLog(QStringLiteral("Assigned to ") + assignment + QStringLiteral(" mission"));
    }
    flags.SurvivalSA = assignment;
    if (offersSurvivalModifier(assignment, headerText(HeaderField::Branch))) {
        setPage(Page::Survival);
    } else {
        // Without a choice the modifier is reset to 0, so one chosen for an earlier assignment is
        // not carried over.
        flags.SurvivalDM = 0;
        engine_.DoAssignment(assignment);
    }
}

void Main::EnterCommand()
{
    form_.at(ctl::CommandButton).setEnabled(form_.selectedIndex(ctl::CommandRadioButton) >= 0);
}

void Main::CommandButton_Action()
{
    GenerationFlags& flags = engine_.flags;
    if (selected(ctl::CommandRadioButton, 0)) {
        // Command is tried with the roll for the branch's roll key: a pass means command, a
        // failure staff. The second button takes staff without a roll.
        flags.Command = engine_.Passes(rolls::command(branches::rollKey(headerText(HeaderField::Branch))),
                                       QStringLiteral("command"), QStringLiteral("staff"));
    } else if (selected(ctl::CommandRadioButton, 1)) {
        flags.Command = false;
    }
    setPage(Page::Assignment);
}

void Main::AideButton_Action()
{
    GenerationFlags& flags = engine_.flags;
    const int chosen = form_.selectedIndex(ctl::AideRadioButton);
    if (chosen >= 0) {
        // Rows 4 to 9 leave AideSD as it was; AssignmentCycle reads it only when AideSA is Special
        // Duty.
        flags.AideSA = QLatin1String(AideChoices[chosen][0]);
        if (AideChoices[chosen][1])
            flags.AideSD = QLatin1String(AideChoices[chosen][1]);
    }
    // The select handler clears the box for rows 0 to 3, so those always set Command to false.
    flags.Command = form_.at(ctl::AideCheckBox).checked();
    setPage(Page::Assignment);
}
