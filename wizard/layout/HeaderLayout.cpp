/*
 * Defines the window header as one fixed table of control rows, built on first use and handed out
 * by reference. Line1 and Line2 split the rows into three bands: name, tech level and sex; the six
 * UPP fields with the noble title and Roll button; then age, service, branch, rank and term.
 */
#include "wizard/layout/LayoutRow.h"

#include "wizard/Controls.h"

using K = ControlKind;

const std::vector<LayoutRow>& headerLayout()
{
    // A function-local static is built once, on the first call, so every caller gets the same rows
    // and the reference stays valid for the rest of the program. Fields left off a row take
    // LayoutRow's defaults: enabled, unchecked, no tooltip, visible. The Home TL menu lists 15
    // down to 7, and Male, index 0, starts checked while Female does not. The UPP fields stand 20
    // apart from x 54, so the sixth spans 154 to 168.
    static const std::vector<LayoutRow> header = {
        {ctl::NameLabel, -1, K::Label, 19, 36, 107, 20, "Character Name:"},
        {ctl::NameText, -1, K::EditField, 132, 35, 144, 22, ""},
        {ctl::HomeTLLabel, -1, K::Label, 291, 36, 63, 20, "Home TL:"},
        {ctl::HomeTLPopupMenu, -1, K::PopupMenu, 363, 35, 59, 20, "15|14|13|12|11|10|9|8|7", true, false,
         "Home World Tech Level"},
        {ctl::SexGroupBox, -1, K::GroupBox, 442, 12, 143, 52, "Sex"},
        {ctl::SexRadioButton, 0, K::RadioButton, 451, 35, 59, 20, "Male", true, true},
        {ctl::SexRadioButton, 1, K::RadioButton, 512, 35, 66, 20, "Female"},
        {ctl::Line1, -1, K::Line, 19, 83, 566, 1},
        {ctl::UPPLabel, -1, K::Label, 19, 102, 29, 20, "UPP:"},
        {ctl::StrText, -1, K::Field, 54, 102, 14, 22, "", true, false, "Strength"},
        {ctl::DexText, -1, K::Field, 74, 102, 14, 22, "", true, false, "Dexterity"},
        {ctl::EndText, -1, K::Field, 94, 102, 14, 22, "", true, false, "Endurance"},
        {ctl::IntText, -1, K::Field, 114, 102, 14, 22, "", true, false, "Intelligence"},
        {ctl::EduText, -1, K::Field, 134, 102, 14, 22, "", true, false, "Education"},
        {ctl::SocText, -1, K::Field, 154, 102, 14, 22, "", true, false, "Social Standing"},
        {ctl::NobilityLabel, -1, K::Label, 195, 102, 76, 20, "Noble Title:"},
        {ctl::NobilityText, -1, K::Field, 274, 104, 84, 20, ""},
        {ctl::UPPButton, -1, K::PushButton, 510, 103, 74, 20, "Roll"},
        {ctl::Line2, -1, K::Line, 19, 145, 566, 1},
        {ctl::AgeLabel, -1, K::Label, 19, 163, 33, 20, "Age:"},
        {ctl::AgeText, -1, K::Field, 53, 163, 24, 22, ""},
        {ctl::NavyLabel, -1, K::Label, 78, 163, 40, 20, "Navy:"},
        {ctl::NavyText, -1, K::Field, 120, 165, 63, 20, ""},
        {ctl::BranchLabel, -1, K::Label, 186, 163, 50, 20, "Branch:"},
        {ctl::BranchText, -1, K::Field, 238, 165, 78, 20, ""},
        {ctl::RankLabel, -1, K::Label, 317, 163, 40, 20, "Rank:"},
        {ctl::RankText, -1, K::Field, 359, 165, 164, 20, ""},
        {ctl::TermLabel, -1, K::Label, 529, 163, 40, 20, "Term:"},
        {ctl::TermText, -1, K::Field, 570, 163, 15, 22, ""},
    };
    return header;
}
