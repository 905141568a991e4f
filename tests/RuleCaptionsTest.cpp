// The captions that state a roll's target or modifier are written from the
// roll definitions; the page shows them exactly as the rules word them.
#include "wizard/Controls.h"
#include "wizard/Form.h"

#include <gtest/gtest.h>

namespace {

// Pairs a control with its caption as the rules word it, the text written in UTF-8.
struct ShownCaption {
    ControlName control;
    const char* text;
};

// A many-line caption gives one line per row of its table in roll order, and an empty line sets
// the DM notes after them apart. A label and its neighbour, such as NALabel2 and NALabel3 or
// HonorsLabel5 and HonorsLabel6, have the same number of lines, one target beside one modifier.
const ShownCaption RuleCaptions[] = {
    {ctl::ServiceImperialLabel, "Enlistment 9+"},
    {ctl::ServiceSubsectorLabel, "Enlistment 8+"},
    {ctl::ServicePlanetaryLabel, "Enlistment 7+"},
    {ctl::ServiceDMLabel, "DM +1 if Intelligence 8+, DM +2 if Education 9+"},
    {ctl::NALabel2, "10+\n9+\n1D-3\n9+"},
    {ctl::NALabel3, "DM +2 if Soc 10+\nDM +2 if Int 8+\nDM +1 if Int 9+\nDM +1 if Int 9+"},
    {ctl::CollegeLabel2, "9+\n7+\n8+\n1D-2\n10+"},
    {ctl::CollegeLabel3, "DM +2 if Edu 9+\nDM +2 if Int 8+\nDM +1 if Soc 10+\nDM +1 if Int 9+\nDM +1 if Edu 10+"},
    {ctl::HonorsLabel2, "9+\n8+\n11+"},
    {ctl::HonorsLabel3, "DM +2 if Edu 10+\nDM +2 if Int 9+\nDM +1 if Edu 11+"},
    {ctl::HonorsLabel5, "9+\n7+"},
    {ctl::HonorsLabel6, "DM +1 if Dex 9+\nDM +1 if Int 8+"},
    {ctl::BranchDMEduCheckBox, "+2 DM (Edu 9+)"},
    {ctl::BranchDMIntCheckBox, "+2 DM (Int 10+)"},
    {ctl::BranchDMLabel1, "Automatic -2 DM if Imperial Navy"},
    {ctl::OfficerDMLabel, "+1 DM if Subsector Navy\n+2 DM if Imperial Navy"},
    {ctl::CommandLabel4, "7+\n8+\n9+\n10+\n11+\n12+"},
    {ctl::CommandLabel5,
     "DM -2 if rank O2 or less\nDM -1 if rank O4 or less\nDM +1 if Soc 11+\nDM -1 if Int 7-\nDM -1 if Edu 7-"},
    {ctl::SpecialDutyCheckBox, "+1 DM if Soc 11+ or college educated"},
    {ctl::SkillNavLabel,
     "Brawling\n+1 Str\nCarousing\nGambling\n+1 End\n+1 Dex\n+1 End\n+1 Edu\nCarousing\nVacc Suit\n\n+4 if O1+"},
    {ctl::SkillShipLabel,
     "Gambling\n+1 Dex\nBlade Cbt\nMechanical\nShip's Boat\nVacc Suit\nZero-G Cbt\nCommo\nAdmin\nJack-o-T\n\n+4 if O1+"},
    {ctl::SkillShoreLabel,
     "Carousing\nVehicle\nFwd Obs\nVacc Suit\nLiaison\nVehicle\nFwd Obs\nSurvival\nVacc Suit\nBattleDress\n\n+4 if O1+"},
    {ctl::SkillPOLabel,
     "Vacc Suit\nBlade Cbt\nGun Cbt\nMechanical\nMedical\nLeader\nZero-G Cbt\n+1 Edu\nInstruct\nAdmin\n\n+2 if E5+\n+4 if E7+"},
    {ctl::SkillCOLabel,
     "Vehicle\n+1 End\nGun Cbt\nShip's Boat\nPilot\nShip Tactic\nLeader\n+1 Soc\nLeader\nShip Tactic\n\n+2 if O4+\n+4 if O7+"},
    {ctl::SkillSOLabel, "Computer\nElectronic\nGun Cbt\nAdmin\nBribery\nShip Tactic\nFleet Tactic\n+1 Int\nShip Tactic\nFleet "
                        "Tactic\n\n+2 if O4+\n+4 if O7+"},
    {ctl::SkillDMLabel, "+1 if Subsector\n+2 if Imperial"},
    {ctl::MusterCheckbox, "+1 DM if rank Captain or higher"},
    {ctl::MusterDMLabel, "+1 DM if character has Gambling skill"},
};

} // namespace

TEST(RuleCaptions, ThePagesStateEachRollAsTheRulesWordIt)
{
    // A Form with nothing played, so the captions checked are the ones it starts with.
    const Form form;
    // Each caption is compared whole, line breaks included, and a mismatch names the control by
    // its text.
    for (const ShownCaption& shown : RuleCaptions)
        EXPECT_EQ(form.at(shown.control).caption(), QString::fromUtf8(shown.text)) << shown.control.text;
}
