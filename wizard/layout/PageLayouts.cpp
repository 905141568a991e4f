// The pages of the wizard: each page's placard and the controls on it.
#include "wizard/layout/LayoutRow.h"

#include "wizard/Controls.h"

#include "wizard/Form.h"

#include <array>

using K = ControlKind;

namespace {

// Every page but page 5 holds one placard; the page's controls lie on it.
LayoutRow placard(ControlName name)
{
    // The rectangle spans x 18 to 584 and y 220 to 499, below the header's last band. Every
    // heading and control on a page sits inside it. The empty caption leaves the rest of the row
    // at its defaults: enabled, unchecked, no tooltip, visible.
    return {name, -1, K::Placard, 18, 220, 566, 279, ""};
}

// Every page but pages 5 and 14 ends with its Continue button.
LayoutRow continueButton(ControlName name, bool enabled)
{
    // The button spans x 498 to 572 and y 464 to 484, inside the placard's lower right corner. It
    // starts enabled on the branch DM, special duty, specialist, survival and skill pages, and
    // disabled on every other page that has one.
    return {name, -1, K::PushButton, 498, 464, 74, 20, "Continue", enabled};
}

// The placard row is written out rather than taken from placard() so that its last field, visible,
// can be false. Imperial, index 0, starts checked. Each empty label sits 2 px right of the radio
// button above it. The heading's centre, x 303, falls near the placard's centre, x 301.
const std::vector<LayoutRow> enlistment = {
    {ctl::NavyPlacard, -1, K::Placard, 18, 220, 566, 279, "", true, false, "", false},
    {ctl::ServiceLabel, -1, K::Heading, 228, 220, 150, 20, "Select Naval Service"},
    {ctl::ServiceRadioButton, 0, K::RadioButton, 133, 252, 100, 20, "Imperial", true, true},
    {ctl::ServiceRadioButton, 1, K::RadioButton, 250, 252, 100, 20, "Subsector"},
    {ctl::ServiceRadioButton, 2, K::RadioButton, 367, 252, 100, 20, "Planetary"},
    {ctl::ServiceImperialLabel, -1, K::Label, 135, 281, 100, 20, ""},
    {ctl::ServiceSubsectorLabel, -1, K::Label, 252, 281, 100, 20, ""},
    {ctl::ServicePlanetaryLabel, -1, K::Label, 369, 281, 100, 20, ""},
    {ctl::ServiceDMLabel, -1, K::Label, 168, 313, 280, 20, ""},
    continueButton(ctl::ServiceButton, false),
};

// No radio button starts checked. The label columns come in threes: captions, then two empty
// columns. The academy captions run four lines in 53 px and the college captions five lines in 64
// px, so each line gets about 13 px. The check box sits under the college column.
const std::vector<LayoutRow> academy = {
    placard(ctl::NAPlacard),
    {ctl::NALabel, -1, K::Heading, 48, 220, 504, 20,
     "Select Naval Academy (Soc 8+), College (with or without NOTC), or Enlistment"},
    {ctl::NARadioButton, 0, K::RadioButton, 38, 252, 131, 20, "Naval Academy"},
    {ctl::NARadioButton, 1, K::RadioButton, 248, 252, 72, 20, "College"},
    {ctl::NARadioButton, 2, K::RadioButton, 469, 252, 89, 20, "Enlistment"},
    {ctl::NALabel1, -1, K::Label, 33, 284, 62, 53, "Admission\nSuccess\nEducation\nHonors"},
    {ctl::NALabel2, -1, K::Label, 97, 284, 29, 53, ""},
    {ctl::NALabel3, -1, K::Label, 133, 284, 97, 53, ""},
    {ctl::CollegeLabel1, -1, K::Label, 244, 284, 62, 64, "Admission\nSuccess\nNOTC\nEducation\nHonors"},
    {ctl::CollegeLabel2, -1, K::Label, 308, 284, 29, 64, ""},
    {ctl::CollegeLabel3, -1, K::Label, 345, 284, 97, 64, ""},
    {ctl::NACheckBox, -1, K::CheckBox, 242, 360, 223, 20, "Apply for Naval Officer Training Corps"},
    continueButton(ctl::NAButton, false),
};

// Each label reuses the academy page's x positions and sizes, 33, 97 and 133 for the first choice
// and 244, 308 and 345 for the second. That lines up the two pages' columns. The second caption
// column holds two lines in a 64 px box.
const std::vector<LayoutRow> honours = {
    placard(ctl::HonorsPlacard),
    {ctl::HonorsLabel, -1, K::Heading, 48, 220, 504, 20, "Honors Options: Select Medical School, Flight School, or Neither"},
    {ctl::HonorsRadioButton, 0, K::RadioButton, 38, 252, 131, 20, "Medical School"},
    {ctl::HonorsRadioButton, 1, K::RadioButton, 248, 252, 110, 20, "Flight School"},
    {ctl::HonorsRadioButton, 2, K::RadioButton, 469, 252, 89, 20, "Neither"},
    {ctl::HonorsLabel1, -1, K::Label, 33, 284, 62, 53, "Admission\nSuccess\nHonors"},
    {ctl::HonorsLabel2, -1, K::Label, 97, 284, 29, 53, ""},
    {ctl::HonorsLabel3, -1, K::Label, 133, 284, 97, 53, ""},
    {ctl::HonorsLabel4, -1, K::Label, 244, 284, 62, 64, "Admission\nSuccess"},
    {ctl::HonorsLabel5, -1, K::Label, 308, 284, 29, 64, ""},
    {ctl::HonorsLabel6, -1, K::Label, 345, 284, 97, 64, ""},
    continueButton(ctl::HonorsButton, false),
};

// There are six radio buttons, indices 0 to 5, and none starts checked. The branch OCS page
// repeats these positions and captions under its own control names.
const std::vector<LayoutRow> branchSoc = {
    placard(ctl::BranchSocPlacard),
    {ctl::BranchSocLabel, -1, K::Heading, 196, 220, 212, 20, "Select Branch of Service (Soc 9+)"},
    {ctl::BranchSocRadioButton, 0, K::RadioButton, 47, 252, 86, 20, "Line/Crew"},
    {ctl::BranchSocRadioButton, 1, K::RadioButton, 140, 252, 60, 20, "Flight"},
    {ctl::BranchSocRadioButton, 2, K::RadioButton, 207, 252, 80, 20, "Gunnery"},
    {ctl::BranchSocRadioButton, 3, K::RadioButton, 291, 252, 94, 20, "Engineering"},
    {ctl::BranchSocRadioButton, 4, K::RadioButton, 394, 252, 70, 20, "Medical"},
    {ctl::BranchSocRadioButton, 5, K::RadioButton, 474, 252, 80, 20, "Technical"},
    continueButton(ctl::BranchSocButton, false),
};

// The Roll column's first line is its heading, then the rolls 0 to 7. The enlisted and officer
// columns each open with an empty line, so their eight entries line up with rolls 0 to 7. All
// three columns share a top of 275 and a height of 118. Both check boxes start with empty
// captions.
const std::vector<LayoutRow> branchDM = {
    placard(ctl::GAPlacard),
    {ctl::BranchDMLabel, -1, K::Heading, 166, 220, 268, 20, "Select Branch Assignment Options (DMs)"},
    {ctl::BranchDMDMLabel, -1, K::Label, 195, 275, 25, 118, "Roll\n0\n1\n2\n3\n4\n5\n6\n7"},
    {ctl::BranchDMEnlLabel, -1, K::Label, 232, 252, 72, 20, "Enlisted"},
    {ctl::BranchDMOffLabel, -1, K::Label, 317, 252, 72, 20, "Officer"},
    {ctl::BranchDMEnlLabel1, -1, K::Label, 232, 275, 65, 118,
     "\nTechnical\nCrew\nCrew\nEngineering\nEngineering\nGunnery\nGunnery\nMedical"},
    {ctl::BranchDMOffLabel1, -1, K::Label, 317, 275, 65, 118,
     "\nTechnical\nLine\nLine\nEngineering\nGunnery\nLine\nFlight\nMedical"},
    {ctl::BranchDMEduCheckBox, -1, K::CheckBox, 185, 405, 110, 20, ""},
    {ctl::BranchDMIntCheckBox, -1, K::CheckBox, 306, 405, 110, 20, ""},
    {ctl::BranchDMLabel1, -1, K::Label, 168, 430, 268, 20, ""},
    continueButton(ctl::BranchDMButton, true),
};

// This is page 5, the assignment page. pageLayout(5) returns this empty table, so the page has no
// placard and no Continue button.
const std::vector<LayoutRow> assignment = {};

// The Total label starts with the caption "2". The Roll column runs 1 to 8, then a blank line,
// then "DM:", which is eleven lines in 147 px. The staff column opens with an empty line so its
// six skills line up with rolls 1 to 6. The branch column starts empty.
const std::vector<LayoutRow> officer = {
    placard(ctl::OfficerPlacard),
    {ctl::OfficerLabel, -1, K::Heading, 166, 220, 270, 20, "Select First Term Officer Training Table"},
    {ctl::OfficerTRLabel, -1, K::Label, 220, 252, 145, 20, "Total Rolls Remaining:"},
    {ctl::OfficerTotalLabel, -1, K::Label, 365, 252, 17, 20, "2"},
    {ctl::OfficerRadioButton, 0, K::RadioButton, 187, 283, 126, 20, "Branch Skills"},
    {ctl::OfficerRadioButton, 1, K::RadioButton, 324, 283, 133, 20, "Staff Officer Skills"},
    {ctl::OfficerRollLabel, -1, K::Label, 154, 304, 25, 147, "Roll\n1\n2\n3\n4\n5\n6\n7\n8\n\nDM:"},
    {ctl::OfficerBSLabel, -1, K::Label, 207, 304, 90, 119, ""},
    {ctl::OfficerSOLabel, -1, K::Label, 344, 304, 81, 105,
     "\nComputer\nElectronics\nGun Combat\nAdministration\nBribery\nShip Tactics"},
    {ctl::OfficerDMLabel, -1, K::Label, 183, 434, 135, 31, ""},
    continueButton(ctl::OfficerButton, false),
};
// Command, index 0, starts checked. CommandLabel1 and CommandLabel3 are set in italic, and
// CommandLabel4 is right-aligned under the Roll heading, by the tables in FontStyles.cpp.
// CommandLabel4 shares its top and height with the six branch names beside it.
const std::vector<LayoutRow> command = {
    placard(ctl::CommandPlacard),
    {ctl::CommandLabel, -1, K::Heading, 166, 220, 270, 20, "Select Command Attempt or Staff Option"},
    {ctl::CommandRadioButton, 0, K::RadioButton, 197, 252, 100, 20, "Command", true, true},
    {ctl::CommandRadioButton, 1, K::RadioButton, 354, 252, 100, 20, "Staff"},
    {ctl::CommandLabel1, -1, K::Label, 197, 284, 90, 20, "Officer Branch"},
    {ctl::CommandLabel2, -1, K::Label, 197, 308, 80, 80, "Line\nFlight\nGunnery\nEngineering\nMedical\nTechnical"},
    {ctl::CommandLabel3, -1, K::Label, 281, 284, 40, 20, "Roll"},
    {ctl::CommandLabel4, -1, K::Label, 281, 308, 30, 80, ""},
    {ctl::CommandLabel5, -1, K::Label, 197, 394, 200, 66, ""},
    continueButton(ctl::CommandButton, false),
};

// The Roll column holds rolls 1 to 7 under its heading. Each duty column opens with an empty line
// so its seven entries meet those rolls. Adjacent string literals join into one caption. Rolls 6
// and 7 give the same entry in both columns. The check box starts with an empty caption.
const std::vector<LayoutRow> specialDuty = {
    placard(ctl::SpecialDutyPlacard),
    {ctl::SpecialDutyLabel, -1, K::Heading, 166, 220, 270, 20, "Select Special Duty Option (DM)"},
    {ctl::SpecialDutyEnLabel, -1, K::Label, 192, 252, 120, 20, "Enlisted"},
    {ctl::SpecialDutyOffLabel, -1, K::Label, 337, 252, 120, 20, "Officer"},
    {ctl::SpecialDutyLabel1, -1, K::Label, 155, 275, 30, 106, "Roll\n1\n2\n3\n4\n5\n6\n7"},
    {ctl::SpecialDutyEnLabel1, -1, K::Label, 192, 275, 140, 106,
     "\nCross-Training\nSpecialist School\nRecruiting Duty\nGunnery School\nEngineering School\n"
     "Officer Candidate School\nOfficer Candidate School"},
    {ctl::SpecialDutyOffLabel1, -1, K::Label, 337, 275, 130, 106,
     "\nCross-Training\nIntelligence School\nRecruiting Duty\nNaval Attache/Aide\nCommand College\n"
     "Staff College\nStaff College"},
    {ctl::SpecialDutyCheckBox, -1, K::CheckBox, 188, 405, 240, 20, ""},
    continueButton(ctl::SpecialDutyButton, true),
};

// Five radio buttons, indices 0 to 4, run from Crew to Technical. The page offers neither Line nor
// Flight.
const std::vector<LayoutRow> branchXT = {
    placard(ctl::BranchXTPlacard),
    {ctl::BranchXTLabel, -1, K::Heading, 196, 220, 212, 20, "Select Branch for Cross Training"},
    {ctl::BranchXTRadioButton, 0, K::RadioButton, 94, 252, 62, 20, "Crew"},
    {ctl::BranchXTRadioButton, 1, K::RadioButton, 159, 252, 80, 20, "Gunnery"},
    {ctl::BranchXTRadioButton, 2, K::RadioButton, 243, 252, 98, 20, "Engineering"},
    {ctl::BranchXTRadioButton, 3, K::RadioButton, 346, 252, 76, 20, "Medical"},
    {ctl::BranchXTRadioButton, 4, K::RadioButton, 426, 252, 86, 20, "Technical"},
    continueButton(ctl::BranchXTButton, false),
};

// Neither radio button starts checked.
const std::vector<LayoutRow> reenlist = {
    placard(ctl::ReenlistPlacard),
    {ctl::ReenlistLabel, -1, K::Heading, 166, 220, 270, 20, "Select Reenlistment Option"},
    {ctl::ReenlistRadioButton, 0, K::RadioButton, 166, 252, 160, 20, "Attempt Reenlistment"},
    {ctl::ReenlistRadioButton, 1, K::RadioButton, 351, 252, 110, 20, "Muster Out"},
    continueButton(ctl::ReenlistButton, false),
};

// The Roll column holds 1 to 12, and the skill column opens with an empty line so its twelve
// skills meet those rolls. "DM:" is right-aligned by FontStyles.cpp so it ends against the popup
// beside it. The popup offers 0 to 6.
const std::vector<LayoutRow> specialist = {
    placard(ctl::SpecialistPlacard),
    {ctl::SpecialistLabel, -1, K::Heading, 166, 220, 270, 20, "Select Specialist School Option (DM)"},
    {ctl::SpecialistLabel1, -1, K::Label, 233, 249, 30, 172, "Roll\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"},
    {ctl::SpecialistLabel2, -1, K::Label, 270, 249, 120, 172,
     "\nAdministration\nMedical\nLiaison\nMechanical\nElectronics\nGravitics\nVehicle\nNavigation\nComputer\n"
     "Ship's Boat\nCommunications\nVacc Suit"},
    {ctl::SpecialistLabel3, -1, K::Label, 233, 431, 30, 20, "DM:"},
    {ctl::SpecialistPopupMenu, -1, K::PopupMenu, 270, 431, 50, 20, "0|1|2|3|4|5|6"},
    continueButton(ctl::SpecialistButton, true),
};

// This page has the same six positions and captions as the branch Soc page, under its own control
// names.
const std::vector<LayoutRow> branchOCS = {
    placard(ctl::BranchOCSPlacard),
    {ctl::BranchOCSLabel, -1, K::Heading, 196, 220, 212, 20, "Select Branch of Service"},
    {ctl::BranchOCSRadioButton, 0, K::RadioButton, 47, 252, 86, 20, "Line/Crew"},
    {ctl::BranchOCSRadioButton, 1, K::RadioButton, 140, 252, 60, 20, "Flight"},
    {ctl::BranchOCSRadioButton, 2, K::RadioButton, 207, 252, 80, 20, "Gunnery"},
    {ctl::BranchOCSRadioButton, 3, K::RadioButton, 291, 252, 94, 20, "Engineering"},
    {ctl::BranchOCSRadioButton, 4, K::RadioButton, 394, 252, 70, 20, "Medical"},
    {ctl::BranchOCSRadioButton, 5, K::RadioButton, 474, 252, 80, 20, "Technical"},
    continueButton(ctl::BranchOCSButton, false),
};

// All ten buttons share one name with indices 0 to 9, so they form one radio group. Line3 splits
// them into two blocks: four schools in a 2 by 2 grid above, and six duties in a 3 by 2 grid below
// at x 165, 257 and 359.
const std::vector<LayoutRow> aide = {
    placard(ctl::AidePlacard),
    {ctl::AideLabel, -1, K::Heading, 205, 220, 190, 20, "Select Next Assignment"},
    {ctl::AideRadioButton, 0, K::RadioButton, 165, 252, 140, 20, "Intelligence School"},
    {ctl::AideRadioButton, 1, K::RadioButton, 313, 252, 130, 20, "Recruiting Duty"},
    {ctl::AideRadioButton, 2, K::RadioButton, 165, 284, 140, 20, "Command College"},
    {ctl::AideRadioButton, 3, K::RadioButton, 313, 284, 130, 20, "Staff College"},
    {ctl::Line3, -1, K::Line, 165, 316, 280, 1},
    {ctl::AideRadioButton, 4, K::RadioButton, 165, 334, 88, 20, "Training"},
    {ctl::AideRadioButton, 5, K::RadioButton, 257, 334, 98, 20, "Shore Duty"},
    {ctl::AideRadioButton, 6, K::RadioButton, 359, 334, 80, 20, "Patrol"},
    {ctl::AideRadioButton, 7, K::RadioButton, 165, 366, 88, 20, "Siege"},
    {ctl::AideRadioButton, 8, K::RadioButton, 257, 366, 98, 20, "Strike"},
    {ctl::AideRadioButton, 9, K::RadioButton, 359, 366, 80, 20, "Battle"},
    {ctl::AideCheckBox, -1, K::CheckBox, 257, 412, 100, 20, "Command"},
    continueButton(ctl::AideButton, false),
};

// This is page 14, which has no Continue button. The 64 px image well spans x 267 to 331, centred
// near the placard's centre.
const std::vector<LayoutRow> finalPage = {
    placard(ctl::FinalPlacard),
    {ctl::FinalLabel, -1, K::Heading, 161, 220, 280, 20, "Completed Character Generation Sequence"},
    {ctl::NavyLogo, -1, K::ImageWell, 267, 327, 64, 64},
};

// The text label opens with an empty line. "DM:" is right-aligned by FontStyles.cpp so it ends
// against the popup. The popup offers 0 to 6, the same items as the specialist page.
const std::vector<LayoutRow> survival = {
    placard(ctl::SurvivalPlacard),
    {ctl::SurvivalLabel, -1, K::Heading, 161, 220, 280, 20, "Select DM for Survival and Decoration Rolls"},
    {ctl::SurvivalLabel1, -1, K::Label, 157, 252, 290, 60,
     "\nSelect a value to be applied as a negative DM towards the current assignment's Survival roll and a "
     "positive DM towards the current assignment's Decoration roll."},
    {ctl::SurvivalLabel2, -1, K::Label, 238, 321, 32, 20, "DM:"},
    {ctl::SurvivalPopupMenu, -1, K::PopupMenu, 275, 321, 50, 20, "0|1|2|3|4|5|6"},
    continueButton(ctl::SurvivalButton, true),
};

// Seven radio buttons stand 70 apart from x 53 and are set narrow bold by FontStyles.cpp. The Roll
// column lists 1 to 10, a blank line and "DM:". The six table columns start 13 px lower, at 288,
// instead of opening with an empty line. That puts their ten entries against rolls 1 to 10. The
// branch column and DM label start empty.
const std::vector<LayoutRow> skill = {
    placard(ctl::SkillPlacard),
    {ctl::SkillLabel, -1, K::Heading, 166, 220, 270, 20, "Select Skill Table"},
    {ctl::SkillRadioButton, 0, K::RadioButton, 53, 252, 72, 20, "Navy Life"},
    {ctl::SkillRadioButton, 1, K::RadioButton, 123, 252, 72, 20, "Shipbrd Life"},
    {ctl::SkillRadioButton, 2, K::RadioButton, 193, 252, 72, 20, "Shore Duty"},
    {ctl::SkillRadioButton, 3, K::RadioButton, 263, 252, 72, 20, "Petty Officer"},
    {ctl::SkillRadioButton, 4, K::RadioButton, 333, 252, 72, 20, "Cmd Officer"},
    {ctl::SkillRadioButton, 5, K::RadioButton, 403, 252, 72, 20, "Staff Officer"},
    {ctl::SkillRadioButton, 6, K::RadioButton, 473, 252, 76, 20, "Branch Skills"},
    {ctl::SkillRollLabel, -1, K::Label, 26, 275, 30, 184, "Roll\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n\nDM:"},
    {ctl::SkillNavLabel, -1, K::Label, 60, 288, 68, 172,
     "Brawling\n+1 Str\nCarousing\nGambling\n+1 End\n+1 Dex\n+1 End\n+1 Edu\nCarousing\nVacc Suit"},
    {ctl::SkillShipLabel, -1, K::Label, 130, 288, 68, 172,
     "Gambling\n+1 Dex\nBlade Cbt\nMechanical\nShip's Boat\nVacc Suit\nZero-G Cbt\nCommo\nAdmin\nJack-o-T"},
    {ctl::SkillShoreLabel, -1, K::Label, 200, 288, 68, 172,
     "Carousing\nVehicle\nFwd Obs\nVacc Suit\nLiaison\nVehicle\nFwd Obs\nSurvival\nVacc Suit\nBattleDress"},
    {ctl::SkillPOLabel, -1, K::Label, 270, 288, 68, 172,
     "Vacc Suit\nBlade Cbt\nGun Cbt\nMechanical\nMedical\nLeader\nZero-G Cbt\n+1 Edu\nInstruct\nAdmin"},
    {ctl::SkillCOLabel, -1, K::Label, 340, 288, 68, 172,
     "Vehicle\n+1 End\nGun Cbt\nShip's Boat\nPilot\nShip Tactic\nLeader\n+1 Soc\nLeader\nShip Tactic"},
    {ctl::SkillSOLabel, -1, K::Label, 410, 288, 68, 172,
     "Computer\nElectronic\nGun Cbt\nAdmin\nBribery\nShip Tactic\nFleet Tactic\n+1 Int\nShip Tactic\n"
     "Fleet Tactic"},
    {ctl::SkillBranchLabel, -1, K::Label, 481, 275, 95, 150, ""},
    {ctl::SkillDMLabel, -1, K::Label, 481, 431, 95, 28, ""},
    continueButton(ctl::SkillButton, true),
};

// Both remaining-roll counts start empty. The Roll column lists 1 to 7, a blank line and "DM:".
// The benefit and cash columns each open with an empty line so their seven entries meet rolls 1 to
// 7. The cash amounts are right-aligned by FontStyles.cpp so they line up on their last digit.
const std::vector<LayoutRow> muster = {
    placard(ctl::MusterPlacard),
    {ctl::MusterLabel, -1, K::Heading, 166, 220, 270, 20, "Select Mustering Out Table"},
    {ctl::MusterTRLabel, -1, K::Label, 126, 252, 145, 20, "Total Rolls Remaining:"},
    {ctl::MusterTotalLabel, -1, K::Label, 271, 252, 17, 20, ""},
    {ctl::MusterCRLabel, -1, K::Label, 314, 252, 142, 20, "Cash Rolls Remaining:"},
    {ctl::MusterCashLabel, -1, K::Label, 458, 252, 17, 20, ""},
    {ctl::MusterRadioButton, 0, K::RadioButton, 187, 283, 126, 20, "Material Benefits"},
    {ctl::MusterRadioButton, 1, K::RadioButton, 324, 283, 133, 20, "Cash Allowances"},
    {ctl::MusterRollLabel, -1, K::Label, 154, 304, 25, 133, "Roll\n1\n2\n3\n4\n5\n6\n7\n\nDM:"},
    {ctl::MusterMLabel, -1, K::Label, 207, 303, 89, 105,
     "\nLow Passage\n+1 Int\n+2 Edu\nBlade\nRovanteers'\nHigh Passage\n+2 Social"},
    {ctl::MusterCLabel, -1, K::Label, 328, 303, 50, 105, "\n1000\n5000\n5000\n10000\n20000\n50000\n50000"},
    {ctl::MusterCheckbox, -1, K::CheckBox, 187, 414, 113, 28, ""},
    {ctl::MusterDMLabel, -1, K::Label, 344, 414, 102, 31, ""},
    continueButton(ctl::MusterButton, false),
};

// The position in this array is the page number: enlistment is 0, assignment 5, the final page 14,
// survival 15, skill 16 and muster 17. Reordering it renumbers the pages.
const std::array<const std::vector<LayoutRow>*, PageCount> pages = {
    &enlistment, &academy,  &honours,    &branchSoc, &branchDM, &assignment, &officer,  &command, &specialDuty,
    &branchXT,   &reenlist, &specialist, &branchOCS, &aide,     &finalPage,  &survival, &skill,   &muster,
};

} // namespace

const std::vector<LayoutRow>& pageLayout(int page)
{
    // at() throws std::out_of_range for a page of PageCount or more. A negative page becomes a
    // huge size_t through the cast and throws the same way.
    return *pages.at(static_cast<size_t>(page));
}
