// The skill tables of the rule database, the draws on them, and the skill
// picker that resolves a generic skill under the home tech level.
#include "engine/Module1.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"

#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"

QStringList Module1::GetAllSkills()
{
    return rules_.column("select Name from Skills order by 'Name'");
}

QString Module1::GetSkillDescription(const QString& name)
{
    // Only the first row by rowid is read, so a name listed twice gives its first description. An
    // unknown name or a failed query gives an empty string.
    const auto rows = rules_.select("select Description from Skills where Name = ?1 order by rowid limit 1", {name});
    return rows && !rows->empty() ? rows->front().value(0) : QString();
}

// Offers each skill whose Special column names the generic skill and whose TLLow to TLHigh range
// includes the home tech level at both ends. For example, at tech level 8 a row with 7 and 9 is
// offered, but a row with 9 and 12 is not. A failed query gives an empty list.
QStringList Module1::GetSkillSet(const QString& generic)
{
    QStringList offered;
    const int tl = view_.homeTechLevel();
    if (const auto rows = rules_.select("select Name, Special, TLLow, TLHigh from Skills order by 'Name'"))
        for (const QStringList& row : *rows)
            if (row.value(1) == generic && row.value(2).toInt() <= tl && tl <= row.value(3).toInt())
                offered << row.value(0);
    return offered;
}

// The branch name is turned into its skill-table key. Rows are then filtered here rather than in
// the query, and a skill listed at several rolls appears once per row.
QStringList Module1::GetBranchSkillSet(const QString& branch)
{
    QStringList entries;
    const QString key = branches::skillTableKey(branch);
    if (const auto rows = rules_.select("select Branch, Skill from BranchSkills order by 'Roll'"))
        for (const QStringList& row : *rows)
            if (row.value(0) == key)
                entries << row.value(1);
    return entries;
}

// Rolls and records the roll, then looks up the entry at its total. When no row matches, the
// record's outcome reads "nothing", while the caller still gets the empty entry.
QString Module1::drawOn(const RollDefinition& definition, const char* query, const QString& key)
{
    RollRecord& roll = Roll(definition);
    const QString entry = drawEntry(query, key, roll.total);
    roll.outcome = entry.isEmpty() ? QStringLiteral("nothing") : entry;
    return entry;
}

// The query's rows must be {key, total, entry}, and the first row matching both key and total
// wins. A failed query or no match gives an empty string.
QString Module1::drawEntry(const char* query, const QString& key, int total)
{
    const auto rows = rules_.select(query);
    if (!rows)
        return {};
    for (const QStringList& row : *rows)
        if (row.value(0) == key && row.value(1).toInt() == total)
            return row.value(2);
    return {};
}

QString Module1::GetBranchTableSkill(const QString& branch)
{
    // Takes a branch's display name and converts it to the skill-table key; GetBranchSkill below
    // expects the key already.
    return drawOn(rolls::branchSkills(), "select Branch, Roll, Skill from BranchSkills", branches::skillTableKey(branch));
}

QString Module1::GetBranchSkill(const QString& branchKey)
{
    const QString navy = store_.GetString(Text::NavyType);
    const bool known = navy == QLatin1String("Imperial") || navy == QLatin1String("Subsector") ||
                       navy == QLatin1String("Planetary");
    // Without a navy no die is rolled and no row matches.
    if (!known)
        return drawEntry("select Branch, Roll, Skill from BranchSkills", branchKey, 0);
    return drawOn(rolls::branchSkills(), "select Branch, Roll, Skill from BranchSkills", branchKey);
}

QString Module1::GetServiceTableSkill(const QString& category)
{
    // Differs from GetSkillTableSkill only in the skillPage flag, which selects the roll
    // definition; both read the same ServiceSkills rows.
    return drawOn(rolls::serviceTable(category, false), "select Category, Roll, Skill from ServiceSkills", category);
}

QString Module1::GetSkillTableSkill(const QString& category)
{
    return drawOn(rolls::serviceTable(category, true), "select Category, Roll, Skill from ServiceSkills", category);
}

void Module1::DoSkillPicker()
{
    // Precondition: the caller has put the generic skill in flags.SkillSelection. On return, the
    // same field holds the player's choice, or is empty when nothing was offered.
    const QString generic = flags.SkillSelection;
    const QStringList offered = GetSkillSet(generic);
    if (offered.isEmpty()) {
        // The shipped tables always offer something; a damaged one must not
        // leave the player stuck in a dialog with nothing to choose.
        view_.notify(QStringLiteral("No specific skill of %1 is available at tech level %2, so none is learned.")
                         .arg(generic)
                         .arg(view_.homeTechLevel()));
        // Clearing the field makes LearnPicked, which reads it next, learn nothing.
        flags.SkillSelection.clear();
        return;
    }
    flags.SkillSelection = view_.pickSkill(generic + QStringLiteral(" requires a specific Skill selection"), offered,
                                           [this](const QString& skill) { return GetSkillDescription(skill); });
}

void Module1::LearnPicked(const QString& choice)
{
    if (choice.isEmpty())
        return; // nothing was offered
    static const QStringList handgun = {QStringLiteral("Automatic Pistol"), QStringLiteral("Revolver"),
                                        QStringLiteral("Body Pistol"), QStringLiteral("Snub Pistol")};
    static const QStringList lasers = {QStringLiteral("Laser Carbine"), QStringLiteral("Laser Rifle")};
    // Only "Handgun" and "Laser Weapons" expand into several skills; any other choice is learned
    // as it stands.
    const QStringList* group = choice == QLatin1String("Handgun")         ? &handgun
                               : choice == QLatin1String("Laser Weapons") ? &lasers
                                                                          : nullptr;
    if (group == nullptr) {
        LearnEntry(choice);
        return;
    }
    // A weapon group stands for its members: all are learned, then logged.
    for (const QString& member : *group)
        AddSkill(member);
    for (const QString& member : *group)
        AddToLog(member + QStringLiteral(" +1"));
}

void Module1::LearnEntry(const QString& entry, const QStringList& generic)
{
    // An entry such as "+1 Str" is a characteristic rise handed to IncAttribute rather than a
    // skill.
    if (entry.startsWith(QLatin1Char('+'))) {
        IncAttribute(entry);
    } else if (generic.contains(entry)) {
        // The picker reads the generic name from flags.SkillSelection and overwrites it with the
        // pick, so this assignment must come first.
        flags.SkillSelection = entry;
        DoSkillPicker();
        LearnPicked(flags.SkillSelection);
    } else {
        AddSkill(entry);
        AddToLog(entry + QStringLiteral(" +1"));
    }
}

const QStringList& Module1::TrainingGenerics()
{
    // Built once on first call; callers hold a reference to this one list.
    static const QStringList generics = {QStringLiteral("Gun Combat"), QStringLiteral("Gunnery")};
    return generics;
}
