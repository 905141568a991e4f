/*
 * Names every control of the main window as a ControlName constant whose text is the same as its
 * identifier, grouped under the header and then by page. A constant passes wherever a QString is
 * wanted through ControlName's implicit conversion, as fieldText and setFieldText take it. The
 * members of a radio group share one name and are told apart by index, so a member's object name
 * reads like "SexRadioButton_1".
 */
#pragma once
// Every control of the main window by name: the layout tables place them,
// the page handlers and the headless driver use them. A misspelt name does
// not compile.

#include "wizard/ControlName.h"

namespace ctl {

// The header, above the page panel.
inline constexpr ControlName NameLabel{"NameLabel"};
// Its caption is the character's name. The text and Markdown exports show an empty one as
// "Unnamed", while JSON keeps it empty.
inline constexpr ControlName NameText{"NameText"};
inline constexpr ControlName HomeTLLabel{"HomeTLLabel"};
// Its items are tech levels written as decimal numbers. Its current item's text is the sheet's
// tech level, and selectHomeTechLevel finds a row by QString::number.
inline constexpr ControlName HomeTLPopupMenu{"HomeTLPopupMenu"};
inline constexpr ControlName SexGroupBox{"SexGroupBox"};
// A group of two members, reached as index 0 for a male title and index 1 for a female one.
inline constexpr ControlName SexRadioButton{"SexRadioButton"};
inline constexpr ControlName Line1{"Line1"};
inline constexpr ControlName UPPLabel{"UPPLabel"};
inline constexpr ControlName StrText{"StrText"};
inline constexpr ControlName DexText{"DexText"};
inline constexpr ControlName EndText{"EndText"};
inline constexpr ControlName IntText{"IntText"};
inline constexpr ControlName EduText{"EduText"};
inline constexpr ControlName SocText{"SocText"};
inline constexpr ControlName NobilityLabel{"NobilityLabel"};
// Its caption is the noble title; the exports append it after the name with a comma.
inline constexpr ControlName NobilityText{"NobilityText"};
inline constexpr ControlName UPPButton{"UPPButton"};
inline constexpr ControlName Line2{"Line2"};
inline constexpr ControlName AgeLabel{"AgeLabel"};
// Kept as text. JSON turns it into a number with toInt, so an empty age is written there as 0,
// while the text and Markdown forms show "?".
inline constexpr ControlName AgeText{"AgeText"};
inline constexpr ControlName NavyLabel{"NavyLabel"};
// While it is empty, a rolled character who is not on the final or muster page has the state "Not
// yet enlisted". Once set, the exports show it followed by " Navy".
inline constexpr ControlName NavyText{"NavyText"};
inline constexpr ControlName BranchLabel{"BranchLabel"};
inline constexpr ControlName BranchText{"BranchText"};
inline constexpr ControlName RankLabel{"RankLabel"};
// Its caption is the rank. The fate line adds it as " as Rank", and an empty rank leaves that part
// out.
inline constexpr ControlName RankText{"RankText"};
inline constexpr ControlName TermLabel{"TermLabel"};
// The number of terms as text. "1" reads "1 term", and "0" or empty is left out of the exported
// service line. An unfinished character's fate shows an empty term as 0.
inline constexpr ControlName TermText{"TermText"};

// Page 0: enlistment.
inline constexpr ControlName NavyPlacard{"NavyPlacard"};
inline constexpr ControlName ServiceLabel{"ServiceLabel"};
inline constexpr ControlName ServiceRadioButton{"ServiceRadioButton"};
inline constexpr ControlName ServiceImperialLabel{"ServiceImperialLabel"};
inline constexpr ControlName ServiceSubsectorLabel{"ServiceSubsectorLabel"};
inline constexpr ControlName ServicePlanetaryLabel{"ServicePlanetaryLabel"};
inline constexpr ControlName ServiceDMLabel{"ServiceDMLabel"};
inline constexpr ControlName ServiceButton{"ServiceButton"};

// Page 1: academy, college or enlistment.
inline constexpr ControlName NAPlacard{"NAPlacard"};
inline constexpr ControlName NALabel{"NALabel"};
inline constexpr ControlName NARadioButton{"NARadioButton"};
inline constexpr ControlName NALabel1{"NALabel1"};
inline constexpr ControlName NALabel2{"NALabel2"};
inline constexpr ControlName NALabel3{"NALabel3"};
inline constexpr ControlName CollegeLabel1{"CollegeLabel1"};
inline constexpr ControlName CollegeLabel2{"CollegeLabel2"};
inline constexpr ControlName CollegeLabel3{"CollegeLabel3"};
inline constexpr ControlName NACheckBox{"NACheckBox"};
inline constexpr ControlName NAButton{"NAButton"};

// Page 2: honours schools.
inline constexpr ControlName HonorsPlacard{"HonorsPlacard"};
inline constexpr ControlName HonorsLabel{"HonorsLabel"};
inline constexpr ControlName HonorsRadioButton{"HonorsRadioButton"};
inline constexpr ControlName HonorsLabel1{"HonorsLabel1"};
inline constexpr ControlName HonorsLabel2{"HonorsLabel2"};
inline constexpr ControlName HonorsLabel3{"HonorsLabel3"};
inline constexpr ControlName HonorsLabel4{"HonorsLabel4"};
inline constexpr ControlName HonorsLabel5{"HonorsLabel5"};
inline constexpr ControlName HonorsLabel6{"HonorsLabel6"};
inline constexpr ControlName HonorsButton{"HonorsButton"};

// Page 3: the free choice of branch.
inline constexpr ControlName BranchSocPlacard{"BranchSocPlacard"};
inline constexpr ControlName BranchSocLabel{"BranchSocLabel"};
inline constexpr ControlName BranchSocRadioButton{"BranchSocRadioButton"};
inline constexpr ControlName BranchSocButton{"BranchSocButton"};

// Page 4: the rolled branch.
inline constexpr ControlName GAPlacard{"GAPlacard"};
inline constexpr ControlName BranchDMLabel{"BranchDMLabel"};
inline constexpr ControlName BranchDMDMLabel{"BranchDMDMLabel"};
inline constexpr ControlName BranchDMEnlLabel{"BranchDMEnlLabel"};
inline constexpr ControlName BranchDMOffLabel{"BranchDMOffLabel"};
inline constexpr ControlName BranchDMEnlLabel1{"BranchDMEnlLabel1"};
inline constexpr ControlName BranchDMOffLabel1{"BranchDMOffLabel1"};
inline constexpr ControlName BranchDMEduCheckBox{"BranchDMEduCheckBox"};
inline constexpr ControlName BranchDMIntCheckBox{"BranchDMIntCheckBox"};
inline constexpr ControlName BranchDMLabel1{"BranchDMLabel1"};
inline constexpr ControlName BranchDMButton{"BranchDMButton"};

// Page 6: first-term officer training.
inline constexpr ControlName OfficerPlacard{"OfficerPlacard"};
inline constexpr ControlName OfficerLabel{"OfficerLabel"};
inline constexpr ControlName OfficerTRLabel{"OfficerTRLabel"};
inline constexpr ControlName OfficerTotalLabel{"OfficerTotalLabel"};
inline constexpr ControlName OfficerRadioButton{"OfficerRadioButton"};
inline constexpr ControlName OfficerRollLabel{"OfficerRollLabel"};
inline constexpr ControlName OfficerBSLabel{"OfficerBSLabel"};
inline constexpr ControlName OfficerSOLabel{"OfficerSOLabel"};
inline constexpr ControlName OfficerDMLabel{"OfficerDMLabel"};
inline constexpr ControlName OfficerButton{"OfficerButton"};

// Page 7: command or staff.
inline constexpr ControlName CommandPlacard{"CommandPlacard"};
inline constexpr ControlName CommandLabel{"CommandLabel"};
inline constexpr ControlName CommandRadioButton{"CommandRadioButton"};
inline constexpr ControlName CommandLabel1{"CommandLabel1"};
inline constexpr ControlName CommandLabel2{"CommandLabel2"};
inline constexpr ControlName CommandLabel3{"CommandLabel3"};
inline constexpr ControlName CommandLabel4{"CommandLabel4"};
inline constexpr ControlName CommandLabel5{"CommandLabel5"};
inline constexpr ControlName CommandButton{"CommandButton"};

// Page 8: special duty.
inline constexpr ControlName SpecialDutyPlacard{"SpecialDutyPlacard"};
inline constexpr ControlName SpecialDutyLabel{"SpecialDutyLabel"};
inline constexpr ControlName SpecialDutyEnLabel{"SpecialDutyEnLabel"};
inline constexpr ControlName SpecialDutyOffLabel{"SpecialDutyOffLabel"};
inline constexpr ControlName SpecialDutyLabel1{"SpecialDutyLabel1"};
inline constexpr ControlName SpecialDutyEnLabel1{"SpecialDutyEnLabel1"};
inline constexpr ControlName SpecialDutyOffLabel1{"SpecialDutyOffLabel1"};
inline constexpr ControlName SpecialDutyCheckBox{"SpecialDutyCheckBox"};
inline constexpr ControlName SpecialDutyButton{"SpecialDutyButton"};

// Page 9: the cross-training branch.
inline constexpr ControlName BranchXTPlacard{"BranchXTPlacard"};
inline constexpr ControlName BranchXTLabel{"BranchXTLabel"};
inline constexpr ControlName BranchXTRadioButton{"BranchXTRadioButton"};
inline constexpr ControlName BranchXTButton{"BranchXTButton"};

// Page 10: reenlistment.
inline constexpr ControlName ReenlistPlacard{"ReenlistPlacard"};
inline constexpr ControlName ReenlistLabel{"ReenlistLabel"};
inline constexpr ControlName ReenlistRadioButton{"ReenlistRadioButton"};
inline constexpr ControlName ReenlistButton{"ReenlistButton"};

// Page 11: specialist school.
inline constexpr ControlName SpecialistPlacard{"SpecialistPlacard"};
inline constexpr ControlName SpecialistLabel{"SpecialistLabel"};
inline constexpr ControlName SpecialistLabel1{"SpecialistLabel1"};
inline constexpr ControlName SpecialistLabel2{"SpecialistLabel2"};
inline constexpr ControlName SpecialistLabel3{"SpecialistLabel3"};
inline constexpr ControlName SpecialistPopupMenu{"SpecialistPopupMenu"};
inline constexpr ControlName SpecialistButton{"SpecialistButton"};

// Page 12: the branch after OCS.
inline constexpr ControlName BranchOCSPlacard{"BranchOCSPlacard"};
inline constexpr ControlName BranchOCSLabel{"BranchOCSLabel"};
inline constexpr ControlName BranchOCSRadioButton{"BranchOCSRadioButton"};
inline constexpr ControlName BranchOCSButton{"BranchOCSButton"};

// Page 13: the next assignment after aide duty.
inline constexpr ControlName AidePlacard{"AidePlacard"};
inline constexpr ControlName AideLabel{"AideLabel"};
inline constexpr ControlName AideRadioButton{"AideRadioButton"};
inline constexpr ControlName Line3{"Line3"};
inline constexpr ControlName AideCheckBox{"AideCheckBox"};
inline constexpr ControlName AideButton{"AideButton"};

// Page 14: the end of the sequence.
inline constexpr ControlName FinalPlacard{"FinalPlacard"};
// The placard just above is made visible by resetToFinalPage after ResetData and before the final
// page is set.
inline constexpr ControlName FinalLabel{"FinalLabel"};
inline constexpr ControlName NavyLogo{"NavyLogo"};

// Page 15: survival and decoration modifier.
inline constexpr ControlName SurvivalPlacard{"SurvivalPlacard"};
inline constexpr ControlName SurvivalLabel{"SurvivalLabel"};
inline constexpr ControlName SurvivalLabel1{"SurvivalLabel1"};
inline constexpr ControlName SurvivalLabel2{"SurvivalLabel2"};
inline constexpr ControlName SurvivalPopupMenu{"SurvivalPopupMenu"};
inline constexpr ControlName SurvivalButton{"SurvivalButton"};

// Page 16: the skill tables.
inline constexpr ControlName SkillPlacard{"SkillPlacard"};
inline constexpr ControlName SkillLabel{"SkillLabel"};
inline constexpr ControlName SkillRadioButton{"SkillRadioButton"};
inline constexpr ControlName SkillRollLabel{"SkillRollLabel"};
inline constexpr ControlName SkillNavLabel{"SkillNavLabel"};
inline constexpr ControlName SkillShipLabel{"SkillShipLabel"};
inline constexpr ControlName SkillShoreLabel{"SkillShoreLabel"};
inline constexpr ControlName SkillPOLabel{"SkillPOLabel"};
inline constexpr ControlName SkillCOLabel{"SkillCOLabel"};
inline constexpr ControlName SkillSOLabel{"SkillSOLabel"};
inline constexpr ControlName SkillBranchLabel{"SkillBranchLabel"};
inline constexpr ControlName SkillDMLabel{"SkillDMLabel"};
inline constexpr ControlName SkillButton{"SkillButton"};

// Page 17: mustering out.
inline constexpr ControlName MusterPlacard{"MusterPlacard"};
inline constexpr ControlName MusterLabel{"MusterLabel"};
inline constexpr ControlName MusterTRLabel{"MusterTRLabel"};
inline constexpr ControlName MusterTotalLabel{"MusterTotalLabel"};
inline constexpr ControlName MusterCRLabel{"MusterCRLabel"};
inline constexpr ControlName MusterCashLabel{"MusterCashLabel"};
inline constexpr ControlName MusterRadioButton{"MusterRadioButton"};
inline constexpr ControlName MusterRollLabel{"MusterRollLabel"};
inline constexpr ControlName MusterMLabel{"MusterMLabel"};
inline constexpr ControlName MusterCLabel{"MusterCLabel"};
inline constexpr ControlName MusterCheckbox{"MusterCheckbox"};
inline constexpr ControlName MusterDMLabel{"MusterDMLabel"};
inline constexpr ControlName MusterButton{"MusterButton"};

} // namespace ctl
