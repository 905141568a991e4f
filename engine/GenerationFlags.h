/*
 * Holds the values one run of the generation sequence carries from step to step, as a plain
 * aggregate. Each field starts at false, zero or an empty string, so a freshly constructed
 * instance is the starting state. Apart from the fields it offers only named(), which reports each
 * of them by name.
 */
#pragma once
// The state that carries the generation sequence from page to page. It lives
// in memory only: neither the character database nor the character file
// holds it.

#include <QString>

#include <utility>
#include <variant>
#include <vector>

struct GenerationFlags {
    bool FirstTerm = false;
    int TrainingRolls = 0;
    QString SkillSelection;
    QString SkillAssignment;
    QString SurvivalSA;
    int SurvivalDM = 0;
    int DecorationDM = 0;
    bool Promoted = false;
    bool CommandAttempt = false;
    QString CommandAssignment;
    bool Command = false;
    bool Aide = false;
    QString AideSA;
    QString AideSD;
    bool OCSBranch = false;
    bool OCSWaiver = false;
    bool OfficerXT = false;
    QString OfficerXTBranch;

    using Value = std::variant<bool, int, QString>;
    // Each call builds a new list that copies the fields' current values, so a list already taken
    // does not follow later changes. A field added to the struct shows up only if it is added here
    // too.
    std::vector<std::pair<const char*, Value>> named() const
    {
        return {{"FirstTerm", FirstTerm},
                {"TrainingRolls", TrainingRolls},
                {"SkillSelection", SkillSelection},
                {"SkillAssignment", SkillAssignment},
                {"SurvivalSA", SurvivalSA},
                {"SurvivalDM", SurvivalDM},
                {"DecorationDM", DecorationDM},
                {"Promoted", Promoted},
                {"CommandAttempt", CommandAttempt},
                {"CommandAssignment", CommandAssignment},
                {"Command", Command},
                {"Aide", Aide},
                {"AideSA", AideSA},
                {"AideSD", AideSD},
                {"OCSBranch", OCSBranch},
                {"OCSWaiver", OCSWaiver},
                {"OfficerXT", OfficerXT},
                {"OfficerXTBranch", OfficerXTBranch}};
    }
};
