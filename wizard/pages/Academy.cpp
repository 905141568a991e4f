// Page 1: the naval academy, college with or without NOTC, or enlistment.
#include "engine/RollBook.h"
#include "engine/RollOutcomes.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"

#include <algorithm>

void Main::registerAcademy()
{
    entryLogic_[pageNumber(Page::NA)] = [this] { EnterAcademy(); };
    enablingGroup(ctl::NARadioButton, ctl::NAButton, 3);
    pressHandlers_.insert(ctl::NAButton, [this] { NAButton_Action(); });
}

void Main::EnterAcademy()
{
    // Social Standing 8 or more opens the academy; at 7 or less its button and captions are
    // switched off, and any check on it is cleared.
    const bool mayApply = store_.GetInt(Number::Social) >= 8;
    setEnabled({ctl::NALabel1, ctl::NALabel2, ctl::NALabel3}, mayApply);
    Control& academy = form_.at(ctl::NARadioButton, 0);
    academy.setEnabled(mayApply);
    if (!mayApply)
        academy.setChecked(false);
    // With no button selected, for instance after the academy check was just cleared, the button
    // stays off until a choice is made.
    if (form_.selectedIndex(ctl::NARadioButton) < 0)
        form_.at(ctl::NAButton).setEnabled(false);
}

void Main::Induct()
{
    // Enlistment switches both schools, their captions and the NOTC box back on, undoing anything
    // closeSchool closed.
    engine_.AddToLog(QStringLiteral("Inducted into service as an enlisted person"));
    form_.at(ctl::NARadioButton, 0).setEnabled(true);
    form_.at(ctl::NARadioButton, 1).setEnabled(true);
    setEnabled({ctl::NALabel1, ctl::NALabel2, ctl::NALabel3, ctl::CollegeLabel1, ctl::CollegeLabel2, ctl::CollegeLabel3,
                ctl::NACheckBox},
               true);
    // Starts at term 1, assignment 1: no school year was spent.
    engine_.SetTerm(1, 1);
    engine_.BranchRouting(Page::Assignment);
}

// The education a school adds: its roll, but at least 1.
void Main::educationGain(const RollDefinition& roll)
{
    // The record is changed in place, so its outcome text shows the education actually gained.
    RollRecord& record = engine_.Roll(roll);
    // A total of 0 or less still gives 1; a total of 3 gives 3.
    const int gain = std::max(1, record.total);
    record.outcome = QStringLiteral("Edu +") + QString::number(gain);
    educationStep(gain);
}

void Main::NAButton_Action()
{
    // Set before any roll, whichever option was chosen.
    engine_.flags.FirstTerm = true;
    Control& academy = form_.at(ctl::NARadioButton, 0);
    Control& college = form_.at(ctl::NARadioButton, 1);

    // After a refusal, both schools may be off: for example Social below 8 with the college
    // refused, or the college closed earlier and the academy now refused. The check after these
    // branches then inducts at once. A finished application switches the other school back on, so
    // that check does not fire then.
    if (academy.checked())
        AcademyApplication(academy, college);
    else if (college.checked())
        CollegeApplication(academy, college);
    else if (selected(ctl::NARadioButton, 2))
        Induct();

    // Both schools closed: the character is inducted.
    if (!academy.enabled() && !college.enabled())
        Induct();
}

// A refused school closes with its captions; the other one, if open, is
// selected for the next attempt.
void Main::closeSchool(Control& school, Control& other, std::initializer_list<ControlName> captions)
{
    // Unchecked as well, so the group's selection cannot stay on a closed school.
    school.setEnabled(false);
    school.setChecked(false);
    setEnabled(captions, false);
    // If the other school is open, it is checked for the next press; if not, NAButton_Action finds
    // both closed and inducts.
    if (other.enabled())
        other.setChecked(true);
}

void Main::failedToGraduate(const QString& school)
{
    engine_.AddToLog(QStringLiteral("Failed to graduate from ") + school);
    // The failed year adds one to age, and the term is set to (1, 2) instead of the (1, 1) that
    // graduates and recruits get.
    ageStep(1);
    engine_.SetTerm(1, 2);
    engine_.BranchRouting(Page::Assignment);
}

// Four years of school are over: honours schools for an honours graduate,
// else the first term, an officer's or an enlisted one.
void Main::afterGraduation()
{
    ageStep(4);
    // Honours graduates go to the honours page without a term set here; otherwise the Officer flag
    // picks the officer page or the assignment page.
    if (store_.GetBool(Flag::Honors)) {
        setPage(Page::Honors);
    } else {
        engine_.SetTerm(1, 1);
        engine_.BranchRouting(store_.GetBool(Flag::Officer) ? Page::Officer : Page::Assignment);
    }
}

void Main::AcademyApplication(Control& academy, Control& college)
{
    // A refused admission ends the attempt at once: the academy closes, and the college, if open,
    // is checked for another try.
    if (!engine_.Passes(rolls::academyAdmission(), rolled::admitted(), rolled::refused())) {
        engine_.AddToLog(QStringLiteral("Denied admission to Naval Academy"));
        closeSchool(academy, college, {ctl::NALabel1, ctl::NALabel2, ctl::NALabel3});
        return;
    }
    engine_.AddToLog(QStringLiteral("Admitted to Naval Academy"));
    if (!engine_.Passes(rolls::academyGraduation(), rolled::graduated(), rolled::failed()))
        failedToGraduate(QStringLiteral("Naval Academy"));
    else
        AcademyGraduation();
    // Whatever came of the academy, the college, its captions and the NOTC box are switched back
    // on.
    college.setEnabled(true);
    setEnabled({ctl::CollegeLabel1, ctl::CollegeLabel2, ctl::CollegeLabel3, ctl::NACheckBox}, true);
}

void Main::AcademyGraduation()
{
    // Both flags are saved before afterGraduation, which reads Officer to route the graduate.
    store_.SaveBool(Flag::Academy, true);
    store_.SaveBool(Flag::Officer, true);
    if (engine_.Passes(rolls::academyHonours(), rolled::honours(), rolled::noHonours())) {
        store_.SaveBool(Flag::Honors, true);
        engine_.AddToLog(QStringLiteral("Graduated from Naval Academy with honors"));
    } else {
        engine_.AddToLog(QStringLiteral("Graduated from Naval Academy"));
    }
    // Every academy graduate gains one rank, with honours or without.
    engine_.IncRank();
    educationGain(rolls::academyEducation());
    // Each academy skill gets its own roll, and only the passed ones are learned.
    for (const QString& skill : rolls::academySkills())
        if (engine_.Passes(rolls::academySkill(skill), rolled::learned(), rolled::notLearned()))
            engine_.LearnEntry(skill);
    // Called last because it reads the Honors and Officer flags saved above.
    afterGraduation();
}

void Main::CollegeApplication(Control& academy, Control& college)
{
    if (!engine_.Passes(rolls::collegeAdmission(), rolled::admitted(), rolled::refused())) {
        engine_.AddToLog(QStringLiteral("Denied admission to College"));
        closeSchool(college, academy, {ctl::CollegeLabel1, ctl::CollegeLabel2, ctl::CollegeLabel3, ctl::NACheckBox});
        return;
    }
    engine_.AddToLog(QStringLiteral("Admitted to College"));
    if (!engine_.Passes(rolls::collegeGraduation(), rolled::graduated(), rolled::failed()))
        failedToGraduate(QStringLiteral("College"));
    else
        CollegeGraduation();
    // Mirrors the academy case: whatever came of college, the academy and its captions are
    // switched back on.
    academy.setEnabled(true);
    setEnabled({ctl::NALabel1, ctl::NALabel2, ctl::NALabel3}, true);
}

void Main::CollegeGraduation()
{
    store_.SaveBool(Flag::College, true);
    bool notc = false;
    // NOTC is tried only if its box is checked, and only after a passed graduation roll; admission
    // makes the graduate an officer.
    if (form_.at(ctl::NACheckBox).checked()) {
        notc = engine_.Passes(rolls::notcAdmission(), rolled::admitted(), rolled::refused());
        if (notc) {
            store_.SaveBool(Flag::NOTC, true);
            store_.SaveBool(Flag::Officer, true);
            engine_.AddToLog(QStringLiteral("Enrolled in NOTC"));
        } else {
            engine_.AddToLog(QStringLiteral("Denied admission to NOTC"));
        }
    }
    if (engine_.Passes(rolls::collegeHonours(), rolled::honours(), rolled::noHonours())) {
        store_.SaveBool(Flag::Honors, true);
        engine_.AddToLog(QStringLiteral("Graduated from College with honors"));
    } else {
        engine_.AddToLog(QStringLiteral("Graduated from College"));
    }
    // Only an NOTC entrant gains a rank, and afterGraduation then sends that graduate to the
    // officer page unless honours come first.
    if (notc)
        engine_.IncRank();
    educationGain(rolls::collegeEducation());
    afterGraduation();
}
