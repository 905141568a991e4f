// Special duties: schools, recruiting, attaché and aide posts,
// cross-training and officer candidate school.
#include "engine/Module1.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"
#include "engine/RollOutcomes.h"

#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"

namespace {

// One school's rule: the skills that make a character an instructor instead of a student, the
// skills studied each with its own 1D roll, and that roll's threshold.
struct School {
    const char* duty;
    QStringList instructorSkills; // any at level 3+ makes an instructor
    QStringList studied;          // in order; "Gun Combat" is picked
    int threshold;                // 1D to gain each
};

// The table is built once, on the first call. A duty with no school returns null, which is how
// DoSpecialDuty tells schools from other duties.
const School* schoolFor(const QString& duty)
{
    static const School schools[] = {
        {"Gunnery School",
         {QStringLiteral("Ships Lasers"), QStringLiteral("Ships Missiles"), QStringLiteral("Ships Particle Accelerators"),
          QStringLiteral("Ships Energy Weapons"), QStringLiteral("Ships Meson Weapons"), QStringLiteral("Ships Screens")},
         {QStringLiteral("Ships Lasers"), QStringLiteral("Ships Missiles"), QStringLiteral("Ships Particle Accelerators"),
          QStringLiteral("Ships Energy Weapons"), QStringLiteral("Ships Meson Weapons"), QStringLiteral("Ships Screens")},
         5},
        {"Engineering School",
         {QStringLiteral("Mechanical"), QStringLiteral("Electronics"), QStringLiteral("Gravitics"),
          QStringLiteral("Engineering")},
         {QStringLiteral("Mechanical"), QStringLiteral("Electronics"), QStringLiteral("Gravitics"),
          QStringLiteral("Engineering")},
         5},
        {"Intelligence School",
         {QStringLiteral("Forgery"), QStringLiteral("Bribery"), QStringLiteral("Streetwise"), QStringLiteral("Interrogation"),
          QStringLiteral("Handgun"), QStringLiteral("Submachinegun"), QStringLiteral("Laser Weapons")},
         {QStringLiteral("Bribery"), QStringLiteral("Forgery"), QStringLiteral("Interrogation"), QStringLiteral("Streetwise"),
          QStringLiteral("Gun Combat")},
         4},
        {"Command College",
         {QStringLiteral("Ship Tactics"), QStringLiteral("Fleet Tactics"), QStringLiteral("Leader"),
          QStringLiteral("Administration")},
         {QStringLiteral("Leader"), QStringLiteral("Ship Tactics"), QStringLiteral("Fleet Tactics"),
          QStringLiteral("Administration")},
         4},
        {"Staff College",
         {QStringLiteral("Liaison"), QStringLiteral("Fleet Tactics"), QStringLiteral("Computer"),
          QStringLiteral("Administration")},
         {QStringLiteral("Administration"), QStringLiteral("Fleet Tactics"), QStringLiteral("Liaison"),
          QStringLiteral("Computer")},
         4},
    };
    for (const School& school : schools)
        if (duty == QLatin1String(school.duty))
            return &school;
    return nullptr;
}

} // namespace

QString Module1::GetSpecialDuty(int roll)
{
    const QString column = store_.GetBool(Flag::Officer) ? QStringLiteral("Officer") : QStringLiteral("Enlisted");
    QString duty;
    // The first row matching the officer or enlisted column and the roll gives the duty. No match
    // leaves the duty empty.
    if (const auto rows = rules_.select("select Rank, Roll, Duty from SpecialDuty")) {
        for (const QStringList& row : *rows) {
            if (row.value(0) == column && row.value(1).toInt() == roll) {
                duty = row.value(2);
                break;
            }
        }
    }
    // A pending OCS age waiver is decided by this draw: any duty other than OCS denies it and
    // clears the flag.
    if (flags.OCSWaiver && duty != QLatin1String("OCS")) {
        AddToLog(QStringLiteral("OCS age waiver denied"));
        flags.OCSWaiver = false;
    }
    return duty;
}

QString Module1::RollSpecialDuty(bool option)
{
    RollRecord& roll = Roll(rolls::specialDuty(), {rolls::option(rolls::specialDutyOption(), option)});
    const QString duty = GetSpecialDuty(roll.total);
    roll.outcome = duty.isEmpty() ? QStringLiteral("no duty") : duty;
    return duty;
}

QString Module1::SplitAttacheAide(const QString& duty)
{
    // Only the combined attaché/aide duty takes a further roll; a pass makes the character an
    // aide.
    if (duty != QLatin1String("Naval Attache/Aide"))
        return duty;
    return Passes(rolls::attacheOrAide(), QStringLiteral("Flag Officer's Aide"), QStringLiteral("Naval Attache"))
               ? QStringLiteral("Flag Officer's Aide")
               : QStringLiteral("Naval Attache");
}

QStringList Module1::GetXTSet()
{
    QStringList branches;
    bool lineOrCrewSeen = false;
    // Line and Crew keep only the first of them met. Any other name is kept as often as the store
    // lists it.
    for (const QString& branch : store_.CrossTrainingRows()) {
        // Line and Crew are one branch.
        if (branches::isLineOrCrew(branch)) {
            if (lineOrCrewSeen)
                continue;
            lineOrCrewSeen = true;
        }
        branches << branch;
    }
    return branches;
}

void Module1::school(const QString& duty)
{
    // Called only with a duty schoolFor knows; DoSpecialDuty checks that before calling.
    const School* school = schoolFor(duty);
    // An instructor gains Instruction and studies nothing.
    if (store_.SkillLevel3(school->instructorSkills)) {
        AddToLog(QStringLiteral("Assigned to ") + duty + QStringLiteral(" as instructor"));
        AddSkill(QStringLiteral("Instruction"));
        AddToLog(QStringLiteral("Instruction +1"));
        return;
    }
    AddToLog(QStringLiteral("Assigned to ") + duty);
    // Each studied skill takes its own roll. A passed skill goes through LearnEntry with "Gun
    // Combat" as the entry that needs a pick, and the selection is cleared after each one.
    for (const QString& skill : school->studied) {
        if (!Passes(rolls::schoolSkill(duty, skill, school->threshold), rolled::learned(), rolled::notLearned()))
            continue;
        LearnEntry(skill, {QStringLiteral("Gun Combat")});
        flags.SkillSelection.clear();
    }
}

void Module1::enterOCS()
{
    AddToLog(QStringLiteral("Assigned to OCS"));
    // The flag makes the next OCS duty run DoOCS. The page chosen here decides whether a branch is
    // picked first: the social choice for Social 9 or more, the OCS branch choice when two or more
    // cross-trained branches exist, otherwise straight to the assignment.
    flags.OCSBranch = true;
    if (store_.GetInt(Number::Social) >= 9)
        view_.setPage(Page::BranchSoc);
    else if (GetXTSet().size() >= 2)
        view_.setPage(Page::BranchOCS);
    else
        view_.setPage(Page::Assignment);
}

void Module1::DoSpecialDuty(const QString& duty)
{
    // Cross-training is never recorded as a special assignment. Nothing is recorded while an OCS
    // waiver or branch choice is pending, so later passes of the OCS sequence are not recorded
    // again.
    if (duty != QLatin1String("Cross Training") && !flags.OCSBranch && !flags.OCSWaiver)
        store_.AddSA(duty);

    const bool officer = store_.GetBool(Flag::Officer);
    if (duty == QLatin1String("Cross Training")) {
        AddToLog(QStringLiteral("Assigned to Cross Training"));
        if (!officer) {
            view_.setPage(Page::BranchXT);
        } else {
            flags.OfficerXT = true;
            BranchRouting(Page::Assignment);
        }
        return;
    }
    if (duty == QLatin1String("Specialist School")) {
        view_.setPage(Page::Specialist);
        return;
    }
    if (duty == QLatin1String("OCS")) {
        // Tested in order: a granted waiver enters OCS; the pass after the branch choice completes
        // it; anyone under 34 enters; anyone older tries for a waiver. At age 34 the character
        // attempts the waiver, and the next special duty draw decides it in GetSpecialDuty.
        if (flags.OCSWaiver) {
            AddToLog(QStringLiteral("OCS age waiver granted"));
            flags.OCSWaiver = false;
            enterOCS();
        } else if (flags.OCSBranch) {
            flags.OCSBranch = false;
            DoOCS();
        } else if (store_.GetInt(Number::Age) < 34) {
            enterOCS();
        } else {
            flags.OCSWaiver = true;
            AddToLog(QStringLiteral("Attempting OCS age waiver"));
            view_.setPage(Page::Assignment);
        }
        return;
    }

    if (duty == QLatin1String("Recruiting Duty")) {
        AddToLog(QStringLiteral("Assigned to Recruiting Duty"));
        AddSkill(QStringLiteral("Recruiting"));
        AddToLog(QStringLiteral("Recruiting +1"));
        // Only enlisted characters roll for Administration here.
        if (!officer && Passes(rolls::recruitingAdministration(), rolled::learned(), rolled::notLearned())) {
            AddSkill(QStringLiteral("Administration"));
            AddToLog(QStringLiteral("Administration +1"));
        }
    } else if (schoolFor(duty) != nullptr) {
        school(duty);
    } else if (duty == QLatin1String("Naval Attache")) {
        AddToLog(QStringLiteral("Assigned to Naval Attache duty"));
        IncAttribute(QStringLiteral("+1 Soc"));
        // The promotion is capped at rank 10 and sets the Promoted flag, which stops
        // DoAssignment's promotion roll for the rest of the term.
        if (store_.GetInt(Number::Rank) < 10) {
            IncRank();
            flags.Promoted = true;
        }
    } else if (duty == QLatin1String("Flag Officer's Aide")) {
        AddToLog(QStringLiteral("Assigned to Flag Officer's Aide duty"));
        IncAttribute(QStringLiteral("+1 Soc"));
        // The flag sends later years to the Aide page in EndAssignment.
        flags.Aide = true;
    }
    // Any other text, the empty one too, only ends the assignment.
    if (flags.OCSWaiver || flags.OCSBranch)
        return; // officer candidate school ends this year later
    EndAssignment();
}

void Module1::DoOCS()
{
    // Three skills in turn: one from the command officer table, one from the staff officer table,
    // and one from the branch's skill table, with Line and Crew sharing one key.
    LearnEntry(GetServiceTableSkill(QStringLiteral("Command Officer")),
               {QStringLiteral("Gun Combat"), QStringLiteral("Vehicle")});
    LearnEntry(GetServiceTableSkill(QStringLiteral("Staff Officer")), {QStringLiteral("Gun Combat")});
    const QString branch = view_.headerText(HeaderField::Branch);
    LearnEntry(GetBranchSkill(branches::skillTableKey(branch)), TrainingGenerics());
    flags.SkillSelection.clear();

    // Becoming an officer resets the rank to 0 before IncRank, so every graduate starts at the
    // first officer rank, whatever their enlisted rank was.
    store_.SaveBool(Flag::Officer, true);
    store_.SaveInt(Number::Rank, 0);
    IncRank();
    EndAssignment();
}
