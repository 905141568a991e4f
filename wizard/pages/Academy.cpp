// Page 1: the naval academy, college with or without NOTC, or enlistment.
#include "wizard/Main.h"
#include "wizard/Controls.h"

#include <algorithm>

void Main::registerAcademy()
{
    entryLogic_[pageNumber(Page::NA)] = [this] { EnterAcademy(); };
    enablingGroup(ctl::NARadioButton, ctl::NAButton, 3);
    pressHandlers_.insert(ctl::NAButton, [this] { NAButton_Action(); });
}

void Main::EnterAcademy()
{
    const bool mayApply = store_.GetInt(Number::Social) >= 8;
    setEnabled({ctl::NALabel1, ctl::NALabel2, ctl::NALabel3}, mayApply);
    Control& academy = form_.at(ctl::NARadioButton, 0);
    academy.setEnabled(mayApply);
    if (!mayApply)
        academy.setChecked(false);
    if (form_.selectedIndex(ctl::NARadioButton) < 0)
        form_.at(ctl::NAButton).setEnabled(false);
}

void Main::Induct()
{
    engine_.AddToLog(QStringLiteral("Inducted into service as an enlisted person"));
    form_.at(ctl::NARadioButton, 0).setEnabled(true);
    form_.at(ctl::NARadioButton, 1).setEnabled(true);
    setEnabled({ctl::NALabel1, ctl::NALabel2, ctl::NALabel3, ctl::CollegeLabel1, ctl::CollegeLabel2, ctl::CollegeLabel3, ctl::NACheckBox}, true);
    engine_.SetTerm(1, 1);
    engine_.BranchRouting(Page::Assignment);
}

void Main::NAButton_Action()
{
    engine_.flags.FirstTerm = true;
    const auto attribute = [this](Number name) { return store_.GetInt(name); };
    Control& academy = form_.at(ctl::NARadioButton, 0);
    Control& college = form_.at(ctl::NARadioButton, 1);

    if (academy.checked()) {
        if (engine_.Roll2Dice() + (attribute(Number::Social) >= 10 ? 2 : 0) < 10) {
            engine_.AddToLog(QStringLiteral("Denied admission to Naval Academy"));
            academy.setEnabled(false);
            academy.setChecked(false);
            setEnabled({ctl::NALabel1, ctl::NALabel2, ctl::NALabel3}, false);
            if (college.enabled())
                college.setChecked(true);
        } else {
            engine_.AddToLog(QStringLiteral("Admitted to Naval Academy"));
            if (engine_.Roll2Dice() + (attribute(Number::Intelligence) >= 8 ? 2 : 0) < 9) {
                engine_.AddToLog(QStringLiteral("Failed to graduate from Naval Academy"));
                ageStep(1);
                engine_.SetTerm(1, 2);
                engine_.BranchRouting(Page::Assignment);
            } else {
                store_.SaveBool(Flag::Academy, true);
                store_.SaveBool(Flag::Officer, true);
                if (engine_.Roll2Dice() + (attribute(Number::Intelligence) >= 9 ? 1 : 0) >= 9) {
                    store_.SaveBool(Flag::Honors, true);
                    engine_.AddToLog(QStringLiteral("Graduated from Naval Academy with honors"));
                } else {
                    engine_.AddToLog(QStringLiteral("Graduated from Naval Academy"));
                }
                engine_.IncRank();
                educationStep(std::max(1, engine_.Roll1Die() - 3 + (attribute(Number::Intelligence) >= 9 ? 1 : 0)));
                for (const char* skill : {"Vacc Suit", "Navigation", "Engineering"}) {
                    if (engine_.Roll1Die() >= 4)
                        engine_.LearnEntry(QLatin1String(skill));
                }
                ageStep(4);
                if (store_.GetBool(Flag::Honors)) {
                    setPage(Page::Honors);
                } else {
                    engine_.SetTerm(1, 1);
                    engine_.BranchRouting(Page::Officer);
                }
            }
            college.setEnabled(true);
            setEnabled({ctl::CollegeLabel1, ctl::CollegeLabel2, ctl::CollegeLabel3, ctl::NACheckBox}, true);
        }
    } else if (college.checked()) {
        if (engine_.Roll2Dice() + (attribute(Number::Education) >= 9 ? 2 : 0) < 9) {
            engine_.AddToLog(QStringLiteral("Denied admission to College"));
            college.setEnabled(false);
            college.setChecked(false);
            setEnabled({ctl::CollegeLabel1, ctl::CollegeLabel2, ctl::CollegeLabel3, ctl::NACheckBox}, false);
            if (academy.enabled())
                academy.setChecked(true);
        } else {
            engine_.AddToLog(QStringLiteral("Admitted to College"));
            if (engine_.Roll2Dice() + (attribute(Number::Intelligence) >= 8 ? 2 : 0) < 7) {
                engine_.AddToLog(QStringLiteral("Failed to graduate from College"));
                ageStep(1);
                engine_.SetTerm(1, 2);
                engine_.BranchRouting(Page::Assignment);
            } else {
                store_.SaveBool(Flag::College, true);
                bool notc = false;
                if (form_.at(ctl::NACheckBox).checked()) {
                    notc = engine_.Roll2Dice() + (attribute(Number::Social) >= 10 ? 1 : 0) >= 8;
                    if (notc) {
                        store_.SaveBool(Flag::NOTC, true);
                        store_.SaveBool(Flag::Officer, true);
                        engine_.AddToLog(QStringLiteral("Enrolled in NOTC"));
                    } else {
                        engine_.AddToLog(QStringLiteral("Denied admission to NOTC"));
                    }
                }
                if (engine_.Roll2Dice() + (attribute(Number::Education) >= 10 ? 1 : 0) >= 10) {
                    store_.SaveBool(Flag::Honors, true);
                    engine_.AddToLog(QStringLiteral("Graduated from College with honors"));
                } else {
                    engine_.AddToLog(QStringLiteral("Graduated from College"));
                }
                if (notc)
                    engine_.IncRank();
                educationStep(std::max(1, engine_.Roll1Die() - 2 + (attribute(Number::Intelligence) >= 9 ? 1 : 0)));
                ageStep(4);
                if (store_.GetBool(Flag::Honors)) {
                    setPage(Page::Honors);
                } else {
                    engine_.SetTerm(1, 1);
                    engine_.BranchRouting(store_.GetBool(Flag::Officer) ? Page::Officer : Page::Assignment);
                }
            }
            academy.setEnabled(true);
            setEnabled({ctl::NALabel1, ctl::NALabel2, ctl::NALabel3}, true);
        }
    } else if (selected(ctl::NARadioButton, 2)) {
        Induct();
    }

    // Both schools closed: the character is inducted.
    if (!academy.enabled() && !college.enabled())
        Induct();
}
