// Page 2: medical school, flight school, or neither, for graduates with honours.
#include "wizard/Main.h"

#include "engine/Hex.h"
#include "engine/RollBook.h"
#include "engine/RollOutcomes.h"
#include "wizard/Controls.h"

void Main::registerHonours()
{
    entryLogic_[pageNumber(Page::Honors)] = [this] { EnterHonours(); };
    enablingGroup(ctl::HonorsRadioButton, ctl::HonorsButton, 3);
    pressHandlers_.insert(ctl::HonorsButton, [this] { HonorsButton_Action(); });
}

void Main::EnterHonours()
{
    // Flight school is closed to a college graduate outside NOTC.
    const bool flightOpen = !(store_.GetBool(Flag::College) && !store_.GetBool(Flag::NOTC));
    // Example: a college graduate not in NOTC gets flight school disabled, unchecked, and its
    // three labels dimmed. Anyone else, or a graduate in NOTC, keeps it open.
    Control& flight = form_.at(ctl::HonorsRadioButton, 1);
    flight.setEnabled(flightOpen);
    if (!flightOpen)
        flight.setChecked(false);
    setEnabled({ctl::HonorsLabel4, ctl::HonorsLabel5, ctl::HonorsLabel6}, flightOpen);
    // Continue is disabled only when no button is left checked, for instance when flight school
    // was checked and has just been cleared.
    if (form_.selectedIndex(ctl::HonorsRadioButton) < 0)
        form_.at(ctl::HonorsButton).setEnabled(false);
}

void Main::HonoursRouting()
{
    // Officers continue to the officer training page, and everyone else to the assignment page.
    engine_.BranchRouting(store_.GetBool(Flag::Officer) ? Page::Officer : Page::Assignment);
}

void Main::MedicalSchool()
{
    Control& medical = form_.at(ctl::HonorsRadioButton, 0);
    Control& flight = form_.at(ctl::HonorsRadioButton, 1);
    const auto attribute = [this](Number name) { return store_.GetInt(name); };

    // Refusal closes medical school and its labels, then checks flight school if it is open and
    // "neither" (2) if not. The early return leaves HonorsButton_Action to route on when both
    // schools are now closed.
    if (!engine_.Passes(rolls::medicalAdmission(), rolled::admitted(), rolled::refused())) {
        engine_.AddToLog(QStringLiteral("Denied admission to Medical School"));
        medical.setEnabled(false);
        medical.setChecked(false);
        setEnabled({ctl::HonorsLabel1, ctl::HonorsLabel2, ctl::HonorsLabel3}, false);
        form_.at(ctl::HonorsRadioButton, flight.enabled() ? 1 : 2).setChecked(true);
        return;
    }
    engine_.AddToLog(QStringLiteral("Admitted to Medical School"));
    // A failed graduation costs one age step and sets term 1 with 2 as the second argument, then
    // routes as if no school were taken.
    if (!engine_.Passes(rolls::medicalGraduation(), rolled::graduated(), rolled::failed())) {
        engine_.AddToLog(QStringLiteral("Failed to graduate from Medical School"));
        ageStep(1);
        engine_.SetTerm(1, 2);
        HonoursRouting();
    } else {
        store_.SaveBool(Flag::Medic, true);
        store_.AddSA(QStringLiteral("Medical School"));
        const bool honours = engine_.Passes(rolls::medicalHonours(), rolled::honours(), rolled::noHonours());
        engine_.AddToLog(honours ? QStringLiteral("Graduated from Medical School with honors")
                                 : QStringLiteral("Graduated from Medical School"));
        // A non-officer is made an officer and gains one extra rank step. So an enlisted graduate
        // rises three ranks and an officer two.
        if (!store_.GetBool(Flag::Officer)) {
            store_.SaveBool(Flag::Officer, true);
            engine_.IncRank();
        }
        engine_.IncRank();
        engine_.IncRank();
        // Example: with honours, Medical is added 4 times and logged "Medical +4", plus Computer
        // +1. Without honours, Medical +3.
        const int medicalLevels = honours ? 4 : 3;
        for (int i = 0; i < medicalLevels; ++i)
            engine_.AddSkill(QStringLiteral("Medical"));
        engine_.AddToLog(QStringLiteral("Medical +") + QString::number(medicalLevels));
        if (honours) {
            engine_.AddSkill(QStringLiteral("Computer"));
            engine_.AddToLog(QStringLiteral("Computer +1"));
        }
        engine_.AddSkill(QStringLiteral("Administration"));
        engine_.AddToLog(QStringLiteral("Administration +1"));
        // Education rises by one and is shown in the header through Hx.
        const int education = attribute(Number::Education) + 1;
        store_.SaveInt(Number::Education, education);
        engine_.AddToLog(QStringLiteral("Edu +1"));
        setHeaderText(HeaderField::Edu, Hx(education));
        store_.SaveStr(Text::Branch, QStringLiteral("Medical"));
        engine_.AddToLog(QStringLiteral("Assigned to Medical branch"));
        setHeaderText(HeaderField::Branch, QStringLiteral("Medical"));
        store_.AddXT(QStringLiteral("Medical"));
        ageStep(4);
        engine_.SetTerm(1, 1);
        setPage(Page::Officer);
    }
    // Reached only after admission, whichever way graduation went. It reopens flight school and
    // its labels in case an earlier visit closed them.
    flight.setEnabled(true);
    setEnabled({ctl::HonorsLabel4, ctl::HonorsLabel5, ctl::HonorsLabel6}, true);
}

void Main::FlightSchool()
{
    Control& medical = form_.at(ctl::HonorsRadioButton, 0);
    Control& flight = form_.at(ctl::HonorsRadioButton, 1);

    // Refusal closes flight school and checks medical school only if it is still open. Otherwise
    // nothing is left checked.
    if (!engine_.Passes(rolls::flightAdmission(), rolled::admitted(), rolled::refused())) {
        engine_.AddToLog(QStringLiteral("Denied admission to Flight School"));
        flight.setEnabled(false);
        flight.setChecked(false);
        setEnabled({ctl::HonorsLabel4, ctl::HonorsLabel5, ctl::HonorsLabel6}, false);
        if (medical.enabled())
            medical.setChecked(true);
        return;
    }
    engine_.AddToLog(QStringLiteral("Admitted to Flight School"));
    if (!engine_.Passes(rolls::flightGraduation(), rolled::graduated(), rolled::failed())) {
        engine_.AddToLog(QStringLiteral("Failed to graduate from Flight School"));
        ageStep(1);
        engine_.SetTerm(1, 2);
        HonoursRouting();
    } else {
        store_.SaveBool(Flag::Flight, true);
        store_.AddSA(QStringLiteral("Flight School"));
        // Passing the Pilot-2 roll gives two Pilot levels. Failing it still gives one.
        if (engine_.Passes(rolls::flightSkill(QStringLiteral("Pilot-2")), rolled::learned(), rolled::notLearned())) {
            engine_.AddSkill(QStringLiteral("Pilot"));
            engine_.AddSkill(QStringLiteral("Pilot"));
            engine_.AddToLog(QStringLiteral("Pilot +2"));
        } else {
            engine_.AddSkill(QStringLiteral("Pilot"));
            engine_.AddToLog(QStringLiteral("Pilot +1"));
        }
        if (engine_.Passes(rolls::flightSkill(QStringLiteral("Ship's Boat")), rolled::learned(), rolled::notLearned())) {
            engine_.AddSkill(QStringLiteral("Ships Boat"));
            engine_.AddToLog(QStringLiteral("Ship's Boat +1"));
        }
        if (engine_.Passes(rolls::flightSkill(QStringLiteral("Navigation")), rolled::learned(), rolled::notLearned())) {
            engine_.AddSkill(QStringLiteral("Navigation"));
            engine_.AddToLog(QStringLiteral("Navigation +1"));
        }
        store_.SaveStr(Text::Branch, QStringLiteral("Flight"));
        engine_.AddToLog(QStringLiteral("Assigned to Flight branch"));
        setHeaderText(HeaderField::Branch, QStringLiteral("Flight"));
        store_.AddXT(QStringLiteral("Flight"));
        // Unlike medical school, flight school costs one age step and sets the same term values as
        // a failed graduation, then goes on to the officer page.
        ageStep(1);
        engine_.SetTerm(1, 2);
        setPage(Page::Officer);
    }
    // Reached only after admission. It reopens medical school and its labels.
    medical.setEnabled(true);
    setEnabled({ctl::HonorsLabel1, ctl::HonorsLabel2, ctl::HonorsLabel3}, true);
}

void Main::HonorsButton_Action()
{
    // Button 0 is medical school, button 1 is flight school, and button 2 declines both. Declining
    // sets term 1 with 1 as the second argument and routes on.
    if (selected(ctl::HonorsRadioButton, 0)) {
        MedicalSchool();
    } else if (selected(ctl::HonorsRadioButton, 1)) {
        FlightSchool();
    } else if (selected(ctl::HonorsRadioButton, 2)) {
        engine_.AddToLog(QStringLiteral("Declined post grad options"));
        engine_.SetTerm(1, 1);
        HonoursRouting();
    }

    // Both schools closed: the page moves on by itself, without a log line.
    Control& medical = form_.at(ctl::HonorsRadioButton, 0);
    Control& flight = form_.at(ctl::HonorsRadioButton, 1);
    // Example: medical school was refused on an earlier press and flight school is refused now, so
    // both are disabled. The page reopens both for the next character and routes on.
    if (!medical.enabled() && !flight.enabled()) {
        medical.setEnabled(true);
        flight.setEnabled(true);
        setEnabled({ctl::HonorsLabel1, ctl::HonorsLabel2, ctl::HonorsLabel3, ctl::HonorsLabel4, ctl::HonorsLabel5,
                    ctl::HonorsLabel6},
                   true);
        engine_.SetTerm(1, 1);
        HonoursRouting();
    }
}
