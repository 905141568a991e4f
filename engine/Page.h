#pragma once
// The wizard's eighteen pages, named after their placards and Continue
// buttons, with the numbers the page panel gives them. Page 5 has no
// placard: its entry logic runs the assignment and moves on at once.

enum class Page {
    Service = 0,     // enlistment in one of the three navies
    NA = 1,          // naval academy, college and NOTC, or enlistment
    Honors = 2,      // medical or flight school
    BranchSoc = 3,   // the free choice of branch, for Social 9+
    BranchDM = 4,    // the rolled branch, with its modifiers
    Assignment = 5,  // assignment processing
    Officer = 6,     // first-term officer training
    Command = 7,     // command or staff
    SpecialDuty = 8, // the special duty roll
    BranchXT = 9,    // the cross-training branch
    Reenlist = 10,   // reenlistment or mustering out
    Specialist = 11, // specialist school
    BranchOCS = 12,  // the branch after officer candidate school
    Aide = 13,       // the next assignment after aide or attaché duty
    Final = 14,      // the end of the sequence
    Survival = 15,   // the survival modifier, then the assignment roll
    Skill = 16,      // the skill table roll
    Muster = 17,     // mustering out
};

inline constexpr int PageCount = 18;

constexpr int pageNumber(Page page)
{
    return static_cast<int>(page);
}
