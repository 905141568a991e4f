// The targets and modifiers of every roll.
#include "engine/RollBook.h"

#include "engine/Characteristics.h"

#include "store/CharacterStore.h"

#include <algorithm>

namespace {

// A roll that succeeds at `atLeast` or more, with no base.
RollDefinition target(const char* name, int dice, int atLeast, std::vector<ModifierRule> modifiers = {})
{
    return {QLatin1String(name), dice, atLeast, 0, std::move(modifiers)};
}

// A roll read on a table: target 0, with `base` added to the dice.
RollDefinition table(const QString& name, int dice, int base, std::vector<ModifierRule> modifiers = {})
{
    return {name, dice, 0, base, std::move(modifiers)};
}

bool officer(CharacterStore& store)
{
    return store.GetBool(Flag::Officer);
}

int rank(CharacterStore& store)
{
    return store.GetInt(Number::Rank);
}

// True only when the navy type string equals `navy` exactly.
bool navyIs(CharacterStore& store, const char* navy)
{
    return store.GetString(Text::NavyType) == QLatin1String(navy);
}

// A rule whose caption spells out its condition otherwise than the roll's reason.
ModifierRule spelledAs(ModifierRule rule, const char* spelled)
{
    // Only the caption text changes; the condition used as the roll's reason stays as made.
    rule.spelled = QLatin1String(spelled);
    return rule;
}

} // namespace

namespace rolls {

const RollDefinition& characteristic(std::size_t index)
{
    // Built once, on first use: one 2D table roll per characteristic, named by its rolled label
    // without the last character. at() throws std::out_of_range for an index past the list.
    static const std::vector<RollDefinition> all = [] {
        std::vector<RollDefinition> made;
        for (const Characteristic& c : Characteristics) {
            QString name = QLatin1String(c.rolledLabel);
            name.chop(1);
            made.push_back(table(name, 2, 0));
        }
        return made;
    }();
    return all.at(index);
}

const RollDefinition& enlistment(int navy)
{
    // The two DMs are independent, so a character with Int 8+ and Edu 9+ gets +3. Against the
    // Imperial 9+, a roll of 6 then passes.
    static const std::vector<ModifierRule> dm = {whenAtLeast(Number::Intelligence, 8, 1), whenAtLeast(Number::Education, 9, 2)};
    static const RollDefinition navies[3] = {target("Imperial Navy enlistment", 2, 9, dm),
                                             target("Subsector Navy enlistment", 2, 8, dm),
                                             target("Planetary Navy enlistment", 2, 7, dm)};
    // `navy` indexes the array unchecked: only 0, 1 or 2 are valid.
    return navies[navy];
}

const RollDefinition& academyAdmission()
{
    static const RollDefinition d = target("Academy admission", 2, 10, {whenAtLeast(Number::Social, 10, 2)});
    return d;
}

const RollDefinition& academyGraduation()
{
    static const RollDefinition d = target("Academy graduation", 2, 9, {whenAtLeast(Number::Intelligence, 8, 2)});
    return d;
}

const RollDefinition& academyHonours()
{
    static const RollDefinition d = target("Academy honors", 2, 9, {whenAtLeast(Number::Intelligence, 9, 1)});
    return d;
}

const RollDefinition& academyEducation()
{
    // One die minus 3, plus 1 at Int 9+. A face of 5 gives 2, or 3 with the DM; low faces give
    // totals of zero or less.
    static const RollDefinition d = table(QStringLiteral("Academy education"), 1, -3,
                                          {whenAtLeast(Number::Intelligence, 9, 1)});
    return d;
}

const QStringList& academySkills()
{
    static const QStringList skills = {QStringLiteral("Vacc Suit"), QStringLiteral("Navigation"),
                                       QStringLiteral("Engineering")};
    return skills;
}

// Made fresh on each call, unlike the static definitions: 1D at 4+, so three faces of six pass.
RollDefinition academySkill(const QString& skill)
{
    return {QStringLiteral("Academy ") + skill, 1, 4, 0, {}};
}

const RollDefinition& collegeAdmission()
{
    static const RollDefinition d = target("College admission", 2, 9, {whenAtLeast(Number::Education, 9, 2)});
    return d;
}

const RollDefinition& collegeGraduation()
{
    static const RollDefinition d = target("College graduation", 2, 7, {whenAtLeast(Number::Intelligence, 8, 2)});
    return d;
}

const RollDefinition& notcAdmission()
{
    static const RollDefinition d = target("NOTC", 2, 8, {whenAtLeast(Number::Social, 10, 1)});
    return d;
}

const RollDefinition& collegeHonours()
{
    static const RollDefinition d = target("College honors", 2, 10, {whenAtLeast(Number::Education, 10, 1)});
    return d;
}

const RollDefinition& collegeEducation()
{
    // Like academy education but 1D-2, so the same face reads one higher.
    static const RollDefinition d = table(QStringLiteral("College education"), 1, -2,
                                          {whenAtLeast(Number::Intelligence, 9, 1)});
    return d;
}

const RollDefinition& medicalAdmission()
{
    static const RollDefinition d = target("Medical School admission", 2, 9, {whenAtLeast(Number::Education, 10, 2)});
    return d;
}

const RollDefinition& medicalGraduation()
{
    static const RollDefinition d = target("Medical School graduation", 2, 8, {whenAtLeast(Number::Intelligence, 9, 2)});
    return d;
}

const RollDefinition& medicalHonours()
{
    static const RollDefinition d = target("Medical School honors", 2, 11, {whenAtLeast(Number::Education, 11, 1)});
    return d;
}

const RollDefinition& flightAdmission()
{
    static const RollDefinition d = target("Flight School admission", 2, 9, {whenAtLeast(Number::Dexterity, 9, 1)});
    return d;
}

const RollDefinition& flightGraduation()
{
    static const RollDefinition d = target("Flight School graduation", 2, 7, {whenAtLeast(Number::Intelligence, 8, 1)});
    return d;
}

// Same shape as academySkill: a fresh 1D 4+ roll, passing one time in two.
RollDefinition flightSkill(const QString& skill)
{
    return {QStringLiteral("Flight School ") + skill, 1, 4, 0, {}};
}

const RollDefinition& branch()
{
    // 1D with -2 for the Imperial Navy, so an Imperial character's totals run -1 to 4 instead of 1
    // to 6.
    static const RollDefinition d = table(QStringLiteral("Branch"), 1, 0,
                                          {whenRule(QStringLiteral("Imperial Navy"), -2,
                                                    [](CharacterStore& store) { return navyIs(store, "Imperial"); })});
    return d;
}

const ModifierRule& branchEducationOption()
{
    // Kept out of branch()'s own modifiers, so modifiersFor never applies it. It enters a branch
    // roll only when a caller passes it as an option.
    static const ModifierRule rule = whenAtLeast(Number::Education, 9, 2);
    return rule;
}

const ModifierRule& branchIntelligenceOption()
{
    // Like the Education option, it stays outside the definition: +2 at Int 10+.
    static const ModifierRule rule = whenAtLeast(Number::Intelligence, 10, 2);
    return rule;
}

const RollDefinition& assignment()
{
    // +1 only while the College flag is set and the Officer flag is not.
    static const RollDefinition d = table(QStringLiteral("Assignment"), 2, 0,
                                          {whenRule(QStringLiteral("college"), 1, [](CharacterStore& store) {
                                              return store.GetBool(Flag::College) && !officer(store);
                                          })});
    return d;
}

RollDefinition survival(const QString& branchKey, int number)
{
    // A total equal to the number injures; one above it survives unhurt.
    RollDefinition d{QStringLiteral("Survival"), 2, number + 1, 0, {}};
    // Example: number 6 makes the target 7, so a 6 injures and 5 or less kills. Without this flag,
    // a 6 would simply fail.
    d.injuresJustBelow = true;
    if (branchKey == QLatin1String("Line")) {
        // +1 when the store's SkillLevel2 check holds for these ten skills. The list is built
        // once, on the lambda's first call.
        d.modifiers.push_back(whenRule(QStringLiteral("a combat skill at 2"), 1, [](CharacterStore& store) {
            static const QStringList skills = {QStringLiteral("Mechanical"),    QStringLiteral("Electronics"),
                                               QStringLiteral("Handgun"),       QStringLiteral("Submachinegun"),
                                               QStringLiteral("Laser Weapons"), QStringLiteral("Navigation"),
                                               QStringLiteral("Computer"),      QStringLiteral("Liaison"),
                                               QStringLiteral("Zero-G Combat"), QStringLiteral("Vacc Suit")};
            return store.SkillLevel2(skills);
        }));
    } else if (branchKey == QLatin1String("Flight")) {
        // The caption value is 0 because the DM varies with the Pilot level: Pilot-2 adds 2, while
        // Pilot-0 yields 0, which modifiersFor drops.
        d.modifiers.push_back({0, QStringLiteral("Pilot"), QStringLiteral("Pilot"), [](CharacterStore& store) {
                                   const int level = store.SkillLevel(QStringLiteral("Pilot"));
                                   return Modifier{level, QStringLiteral("Pilot-") + QString::number(level)};
                               }});
    } else if (branchKey == QLatin1String("Engineering")) {
        d.modifiers.push_back(whenRule(QStringLiteral("Engineering-4"), 1, [](CharacterStore& store) {
            return store.SkillLevel(QStringLiteral("Engineering")) >= 4;
        }));
    }
    return d;
}

RollDefinition decoration(const QString& branchKey, const QString& assignment, int number)
{
    // Decoration keeps the given number as its target, unlike survival, which adds one.
    RollDefinition d{QStringLiteral("Decoration"), 2, number, 0, {}};
    if (branchKey == QLatin1String("Gunnery")) {
        d.modifiers.push_back(whenAtLeast(Number::Dexterity, 10, 1));
    } else if (branchKey == QLatin1String("Flight") &&
               (assignment == QLatin1String("Battle") || assignment == QLatin1String("Strike"))) {
        // Applies only to Flight in Battle or Strike assignments. The DM varies with rank, so its
        // caption value is 0.
        d.modifiers.push_back(
            {0, QStringLiteral("officer's rank"), QStringLiteral("officer's rank"), [](CharacterStore& store) {
                 // Indexed by rank 1 to 10, with slot 0 unused: ranks 1 and 2 give 1, 3 gives 2, 4
                 // gives 3, 5 gives 4, 6 and 7 give 5, and 8 to 10 give 6. Non-officers and ranks
                 // outside 1 to 10 get nothing.
                 static const int byRank[11] = {0, 1, 1, 2, 3, 4, 5, 5, 6, 6, 6};
                 const int r = rank(store);
                 if (!officer(store) || r < 1 || r > 10)
                     return Modifier{};
                 return Modifier{byRank[r], QStringLiteral("O") + QString::number(r)};
             }});
    }
    return d;
}

RollDefinition promotion(const QString& branchKey, int atLeast)
{
    // Branches other than these four get no promotion DMs. Line gains +2 with both Edu 8+ and Soc
    // 9+.
    RollDefinition d{QStringLiteral("Promotion"), 2, atLeast, 0, {}};
    if (branchKey == QLatin1String("Line")) {
        d.modifiers = {whenAtLeast(Number::Education, 8, 1), whenAtLeast(Number::Social, 9, 1)};
    } else if (branchKey == QLatin1String("Gunnery")) {
        d.modifiers = {whenAtLeast(Number::Dexterity, 9, 1)};
    } else if (branchKey == QLatin1String("Medical")) {
        // +1 when the store's SkillLevel5 check holds for Medical.
        d.modifiers = {whenRule(QStringLiteral("Medical-5"), 1,
                                [](CharacterStore& store) { return store.SkillLevel5({QStringLiteral("Medical")}); })};
    } else if (branchKey == QLatin1String("Technical")) {
        // +1 when the store's SkillLevel3 check holds for these five skills.
        d.modifiers = {whenRule(QStringLiteral("a technical skill at 3"), 1, [](CharacterStore& store) {
            return store.SkillLevel3({QStringLiteral("Mechanical"), QStringLiteral("Electronics"), QStringLiteral("Gravitics"),
                                      QStringLiteral("Computer"), QStringLiteral("Jack-o-T")});
        })};
    }
    return d;
}

RollDefinition skillRoll(int number)
{
    return {QStringLiteral("Skill"), 2, number, 0, {}};
}

RollDefinition aging(const QString& key, int atLeast)
{
    // Named per characteristic key: the key "Str" gives "Aging Str".
    return {QStringLiteral("Aging ") + key, 2, atLeast, 0, {}};
}

const QStringList& commandBranches()
{
    // The order sets the command targets: position 0 is 7+, and each next branch is one higher.
    static const QStringList names = {QStringLiteral("Line"),        QStringLiteral("Flight"),  QStringLiteral("Gunnery"),
                                      QStringLiteral("Engineering"), QStringLiteral("Medical"), QStringLiteral("Technical")};
    return names;
}

RollDefinition command(const QString& branchKey)
{
    // The two rank DMs cover disjoint ranks (2 or less, then exactly 3 or 4), so at most one
    // applies. A rank 2 character with Soc 11 and Int 7 nets -2.
    static const std::vector<ModifierRule> dm = {
        whenRule(QStringLiteral("rank O2 or less"), -2, [](CharacterStore& store) { return rank(store) <= 2; }),
        whenRule(QStringLiteral("rank O4 or less"), -1,
                 [](CharacterStore& store) { return rank(store) == 3 || rank(store) == 4; }),
        whenAtLeast(Number::Social, 11, 1),
        whenAtMost(Number::Intelligence, 7, -1),
        whenAtMost(Number::Education, 7, -1),
    };
    // Line 7+ up to Technical 12+; a branch without a target never commands.
    const auto index = commandBranches().indexOf(branchKey);
    // The 99 is beyond any total here: at most 12 on 2D plus the Soc 11+ DM, 13.
    return {QStringLiteral("Command"), 2, index < 0 ? 99 : 7 + static_cast<int>(index), 0, dm};
}

const RollDefinition& specialDuty()
{
    static const RollDefinition d = table(QStringLiteral("Special duty"), 1, 0);
    return d;
}

const ModifierRule& specialDutyOption()
{
    // Its test always holds, so the character's Soc or college never decides it here. option()
    // turns it into +1 only when the caller says it was taken.
    static const ModifierRule rule = whenRule(QStringLiteral("Soc 11+ or college educated"), 1,
                                              [](CharacterStore&) { return true; });
    return rule;
}

const RollDefinition& attacheOrAide()
{
    // 1D at 5+: the faces 5 and 6, one time in three.
    static const RollDefinition d = target("Attache or aide", 1, 5);
    return d;
}

RollDefinition schoolSkill(const QString& school, const QString& skill, int atLeast)
{
    return {school + QLatin1Char(' ') + skill, 1, atLeast, 0, {}};
}

const RollDefinition& recruitingAdministration()
{
    static const RollDefinition d = target("Recruiting Administration", 1, 4);
    return d;
}

const RollDefinition& specialistSchool()
{
    static const RollDefinition d = table(QStringLiteral("Specialist School"), 1, 0);
    return d;
}

const char* specialistSkill(int total)
{
    // Slot 0 is empty and never read. The total is clamped to 1 to 12, so 0 or less reads
    // Administration, and 13 or more reads Vacc Suit.
    static const char* const skills[13] = {"",           "Administration", "Medical",    "Liaison",
                                           "Mechanical", "Electronics",    "Gravitics",  "Vehicle",
                                           "Navigation", "Computer",       "Ships Boat", "Communications",
                                           "Vacc Suit"};
    return skills[std::clamp(total, 1, 12)];
}

const RollDefinition& reenlistment()
{
    // 6+ on 2D, with +1 for any officer or for rank 4 or higher.
    static const RollDefinition d = target("Reenlistment", 2, 6,
                                           {whenRule(QStringLiteral("officer or rank 4+"), 1, [](CharacterStore& store) {
                                               return officer(store) || rank(store) >= 4;
                                           })});
    return d;
}

const RollDefinition& leavingRefused()
{
    // 12+ on 2D: only double six, 1/36.
    static const RollDefinition d = target("Leaving refused", 2, 12);
    return d;
}

RollDefinition serviceTable(const QString& category, bool skillPage)
{
    // Every category is a 1D table with no base, and unmatched categories get no DMs. For Command
    // and Staff Officer, ranks 4 to 6 get +2 and 7 and up get +4; ranks 1 to 3 get nothing.
    RollDefinition d = table(category, 1, 0);
    if (category == QLatin1String("Navy Life") || category == QLatin1String("Shipboard Life") ||
        category == QLatin1String("Shore Duty Life")) {
        // `officer` doubles as the test: any officer gets +4, so officers read entries 5 to 10.
        d.modifiers = {whenRule(QStringLiteral("O1+"), 4, officer)};
    } else if (category == QLatin1String("Command Officer") || category == QLatin1String("Staff Officer")) {
        // The skill page's table stops at the top of the officers' ladder.
        d.modifiers = {whenRule(QStringLiteral("O4+"), 2, [](CharacterStore& s) { return rank(s) >= 4 && rank(s) <= 6; }),
                       whenRule(QStringLiteral("O7+"), 4,
                                [skillPage](CharacterStore& s) { return rank(s) >= 7 && (!skillPage || rank(s) <= 10); })};
    } else if (category == QLatin1String("Petty Officer")) {
        // Tests rank alone, not the Officer flag: 5 or 6 gives +2, and 7 and up gives +4. On the
        // skill page, ranks above 9 get neither.
        d.modifiers = {whenRule(QStringLiteral("E5+"), 2, [](CharacterStore& s) { return rank(s) == 5 || rank(s) == 6; }),
                       whenRule(QStringLiteral("E7+"), 4,
                                [skillPage](CharacterStore& s) { return rank(s) >= 7 && (!skillPage || rank(s) <= 9); })};
    }
    return d;
}

const RollDefinition& branchSkills()
{
    // The two navy DMs exclude each other, since the navy type equals at most one of the strings:
    // +1 for Subsector, +2 for Imperial, none otherwise. Their captions spell the navy out.
    static const RollDefinition d = table(QStringLiteral("Branch skills"), 1, 0,
                                          {spelledAs(whenRule(QStringLiteral("Subsector"), 1,
                                                              [](CharacterStore& store) { return navyIs(store, "Subsector"); }),
                                                     "Subsector Navy"),
                                           spelledAs(whenRule(QStringLiteral("Imperial"), 2,
                                                              [](CharacterStore& store) { return navyIs(store, "Imperial"); }),
                                                     "Imperial Navy")});
    return d;
}

const RollDefinition& materialBenefit()
{
    static const RollDefinition d = table(QStringLiteral("Material benefit"), 1, 0);
    return d;
}

const ModifierRule& materialRankOption()
{
    // As with the special-duty option, the test always holds, and only option() decides whether
    // the +1 counts.
    static const ModifierRule rule = whenRule(QStringLiteral("rank Captain or higher"), 1,
                                              [](CharacterStore&) { return true; });
    return rule;
}

const RollDefinition& cashBenefit()
{
    // +1 when the store reports Gambling; the caption spells the condition out.
    static const RollDefinition d = table(QStringLiteral("Cash benefit"), 1, 0,
                                          {spelledAs(whenRule(QStringLiteral("Gambling"), 1,
                                                              [](CharacterStore& store) { return store.HasGambling(); }),
                                                     "character has Gambling skill")});
    return d;
}

// A modifier given directly rather than by a rule, carrying the caller's reason.
Modifier chosen(int value, const QString& reason)
{
    return {value, reason};
}

Modifier option(const ModifierRule& rule, bool taken)
{
    // When not taken, this yields an empty modifier of 0, which adds nothing to offsetOf's total.
    return taken ? Modifier{rule.value, rule.condition} : Modifier{};
}

} // namespace rolls
