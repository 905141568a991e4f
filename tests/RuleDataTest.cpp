// The rule data as shipped: every lookup the engine makes finds exactly one
// row, every entry is something the engine can learn, the generic skills
// offer enough at every tech level, and the pages' captions tell the truth.
#include "rules/RuleDatabase.h"
#include "tests/Fixtures.h"
#include "wizard/Form.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The branches as the survival, decoration, promotion and skills-roll tables key them.
const QStringList Branches = {"Line", "Flight", "Gunnery", "Engineering", "Medical", "Technical"};
// The same six branches as the branch skill tables key them, where Line goes by "Line/Crew"; the
// order matches Branches.
const QStringList BranchTables = {"Line/Crew", "Flight", "Gunnery", "Engineering", "Medical", "Technical"};
// The assignments in the order the survival numbers must not fall along.
const QStringList Assignments = {"Training", "Shore Duty", "Patrol", "Siege", "Strike", "Battle"};
// The six service skill tables, each with rolls 1 to 10.
const QStringList ServiceTables = {"Navy Life",     "Shipboard Life",  "Shore Duty Life",
                                   "Petty Officer", "Command Officer", "Staff Officer"};
// The groups a skill's Special column may name; a skill whose Special is one of these is a member
// of that group.
const QStringList Generic = {"Gun Combat", "Blade Combat", "Gunnery", "Vehicle"};
// The keys that raising a characteristic accepts ("+1 Str" -> "Str").
const QStringList AttributeKeys = {"Str", "Dex", "End", "Int", "Edu", "Soc"};

class RuleData : public ::testing::Test {
protected:
    // Each test reads the built staticdata.rsd afresh, so the checks run against the data as
    // shipped.
    RuleData() { rules.setFile(QDir(builtResources()).filePath("staticdata.rsd")); }

    // A query that fails, or leaves any error in the sink, fails the test and yields no rows, so
    // the loops that follow find nothing. The sink is never emptied here, so one error is reported
    // again by every later call in the same test.
    std::vector<QStringList> rows(const char* sql)
    {
        auto result = rules.select(sql);
        EXPECT_TRUE(result.has_value()) << sql;
        EXPECT_TRUE(sink.errors.isEmpty()) << qPrintable(sink.errors.join("; "));
        return result.value_or(std::vector<QStringList>{});
    }

    QSet<QString> skillNames()
    {
        QSet<QString> names;
        for (const auto& row : rows("select Name from Skills"))
            names.insert(row[0]);
        return names;
    }

    // Each expected key appears exactly once, and no other key appears.
    void expectExactlyOnce(const char* sql, const QStringList& expectedKeys)
    {
        // Rows are keyed by their columns joined with '|', the same form keys() builds.
        QHash<QString, int> seen;
        for (const auto& row : rows(sql))
            ++seen[row.join('|')];
        for (const QString& key : expectedKeys)
            EXPECT_EQ(seen.value(key), 1) << sql << ": " << qPrintable(key);
        // Counting distinct keys catches a row whose key is not expected; a missing key counts 0
        // and a doubled one 2 above.
        EXPECT_EQ(seen.size(), expectedKeys.size()) << sql << ": unexpected keys";
    }

    // Keys "first|roll" for each roll from `from` to `to`, ends included: keys({"M"}, 1, 7) gives
    // "M|1" to "M|7".
    static QStringList keys(const QStringList& first, int from, int to)
    {
        QStringList result;
        for (const QString& f : first)
            for (int roll = from; roll <= to; ++roll)
                result << f + '|' + QString::number(roll);
        return result;
    }

    // Every pairing, first name first: 6 branches by 6 assignments give 36 keys.
    static QStringList keys(const QStringList& first, const QStringList& second)
    {
        QStringList result;
        for (const QString& f : first)
            for (const QString& s : second)
                result << f + '|' + s;
        return result;
    }

    // Declared before rules, and members are built in declaration order, so the sink exists when
    // rules takes its address.
    RecordingSink sink;
    RuleDatabase rules{&sink};
};

TEST_F(RuleData, EveryLookupKeyHasExactlyOneRow)
{
    // 6 tables by 8 rolls give 48 branch skill rows; the next line expects 6 by 10, 60 service
    // skill rows.
    expectExactlyOnce("select Branch, Roll from BranchSkills", keys(BranchTables, 1, 8));
    expectExactlyOnce("select Category, Roll from ServiceSkills", keys(ServiceTables, 1, 10));
    for (const char* sql : {"select Branch, Assignment from SurvivalRoll", "select Branch, Assignment from DecorationRoll",
                            "select Branch, Assignment from PromotionRoll", "select Branch, Assignment from SkillsRoll"})
        expectExactlyOnce(sql, keys(Branches, Assignments));
    expectExactlyOnce("select Rank, Roll from SpecialDuty", keys({"Enlisted", "Officer"}, 1, 7));
    // A constant first column lets a table keyed by roll alone use the same check.
    expectExactlyOnce("select 'M', Roll from Material", keys({"M"}, 1, 7));
    expectExactlyOnce("select 'C', Roll from Cash", keys({"C"}, 1, 7));
    expectExactlyOnce("select 'N', Social from Nobility", keys({"N"}, 11, 15));
    // Officer ranks 1 to 10 and enlisted ranks 1 to 9, 19 rows in all.
    expectExactlyOnce("select Type, Rank from Ranks", keys({"Officer"}, 1, 10) + keys({"Enlisted"}, 1, 9));
}

TEST_F(RuleData, TablesAreStoredInRollOrderForTheCaptionsBuiltFromThem)
{
    // There is no ORDER BY, so rows come as stored and the stored order is what is checked.
    for (const char* sql : {"select Branch, Roll from BranchSkills", "select Category, Roll from ServiceSkills",
                            "select Rank, Roll from SpecialDuty"}) {
        QHash<QString, int> last;
        for (const auto& row : rows(sql)) {
            // Within each first-column value the rolls must count up by one; last reads 0 for a
            // new group, so its first row must be roll 1.
            EXPECT_EQ(row[1].toInt(), last.value(row[0]) + 1) << sql << ": " << qPrintable(row.join(' '));
            last[row[0]] = row[1].toInt();
        }
    }
}

TEST_F(RuleData, EveryTableEntryIsSomethingTheEngineCanLearn)
{
    const QSet<QString> skills = skillNames();
    // Matches a raise such as "+1 Str"; mid(3, 3) then takes the three letters after "+1 ", here
    // "Str".
    const QRegularExpression increase(QStringLiteral("^\\+[12] (\\w+)$"));
    for (const auto& row : rows("select Category, Skill from ServiceSkills")) {
        const QString& entry = row[1];
        const auto match = increase.match(entry);
        // An entry passes as a skill row, as a group the player picks within, or as a raise of one
        // of the six characteristics.
        const bool ok = skills.contains(entry) || Generic.contains(entry) ||
                        (match.hasMatch() && AttributeKeys.contains(entry.mid(3, 3)));
        EXPECT_TRUE(ok) << qPrintable(row.join(": "));
    }
    // The trainings learn a branch entry literally: only real skills, and the
    // two generic skills the training opens the picker for.
    for (const auto& row : rows("select Branch, Skill from BranchSkills")) {
        const QString& entry = row[1];
        // A branch entry must be a skill that is not a group name, with Gun Combat and Gunnery the
        // two exceptions.
        const bool ok = (skills.contains(entry) && !Generic.contains(entry)) || entry == "Gun Combat" || entry == "Gunnery";
        EXPECT_TRUE(ok) << qPrintable(row.join(": "));
    }
    for (const auto& row : rows("select Roll, Benefit from Material")) {
        const QString& benefit = row[1];
        // Only benefits that start with + are raises; the others are not checked here.
        if (benefit.startsWith('+')) {
            EXPECT_TRUE(AttributeKeys.contains(benefit.mid(3, 3))) << qPrintable(benefit);
        }
    }
}

TEST_F(RuleData, EveryGenericSkillOffersTwoAtEveryTechLevel)
{
    const auto skills = rows("select Name, Special, TLLow, TLHigh from Skills");
    for (const QString& generic : Generic) {
        // Tech levels 7 to 15; a skill counts at a level inside its TLLow to TLHigh range, ends
        // included.
        for (int tl = 7; tl <= 15; ++tl) {
            QStringList offered;
            for (const auto& s : skills)
                if (s[1] == generic && s[2].toInt() <= tl && tl <= s[3].toInt())
                    offered << s[0];
            EXPECT_GE(offered.size(), 2) << qPrintable(generic) << " at TL " << tl;
        }
        // At least one member must have a range narrower than 7 to 15, so what is offered changes
        // with tech level.
        bool varies = false;
        for (const auto& s : skills)
            if (s[1] == generic && (s[2].toInt() > 7 || s[3].toInt() < 15))
                varies = true;
        EXPECT_TRUE(varies) << qPrintable(generic) << ": no skill appears or vanishes with tech level";
    }
}

TEST_F(RuleData, WeaponGroupsAreOfferedAndTheirMembersAreNot)
{
    const auto skills = rows("select Name, Special from Skills");
    QHash<QString, QString> special;
    for (const auto& s : skills)
        special.insert(s[0], s[1]);
    // Handgun and Laser Weapons belong to Gun Combat, while each single weapon below must name a
    // Special that is not a group.
    EXPECT_EQ(special.value("Handgun"), "Gun Combat");
    EXPECT_EQ(special.value("Laser Weapons"), "Gun Combat");
    for (const char* member : {"Automatic Pistol", "Revolver", "Body Pistol", "Snub Pistol", "Laser Carbine", "Laser Rifle"}) {
        // A missing member stops the test, since reading its Special would mean nothing.
        ASSERT_TRUE(special.contains(member)) << member;
        EXPECT_FALSE(Generic.contains(special.value(member))) << member << " would be offered on its own";
    }
}

TEST_F(RuleData, EverySkillHasOneRowAndADescription)
{
    QSet<QString> seen;
    for (const auto& row : rows("select Name, Description from Skills")) {
        EXPECT_FALSE(seen.contains(row[0])) << "twice: " << qPrintable(row[0]);
        seen.insert(row[0]);
        EXPECT_FALSE(row[1].trimmed().isEmpty()) << qPrintable(row[0]);
        // Counts sentence ends, a '.', '!' or '?' followed by whitespace or the end: "Aims.
        // Fires." counts 2.
        EXPECT_LE(row[1].count(QRegularExpression("[.!?](\\s|$)")), 3) << qPrintable(row[0]) << ": more than three sentences";
    }
}

TEST_F(RuleData, EverySkillThatCodeNamesHasARow)
{
    // Spelled as the rows must spell them, such as "Ships Boat" with no apostrophe; a row spelled
    // otherwise fails here.
    const QStringList named = {
        // academy, honours schools, flight school
        "Vacc Suit",
        "Navigation",
        "Engineering",
        "Medical",
        "Computer",
        "Administration",
        "Pilot",
        "Ships Boat",
        // the special duty schools and their instructor lists
        "Ships Lasers",
        "Ships Missiles",
        "Ships Particle Accelerators",
        "Ships Energy Weapons",
        "Ships Meson Weapons",
        "Ships Screens",
        "Mechanical",
        "Electronics",
        "Gravitics",
        "Forgery",
        "Bribery",
        "Streetwise",
        "Interrogation",
        "Handgun",
        "Submachinegun",
        "Laser Weapons",
        "Ship Tactics",
        "Fleet Tactics",
        "Leader",
        "Liaison",
        "Instruction",
        "Recruiting",
        // specialist school
        "Communications",
        // the survival and promotion modifiers
        "Zero-G Combat",
        "Jack-o-T",
        // the weapon groups, the mustering-out dice
        "Automatic Pistol",
        "Revolver",
        "Body Pistol",
        "Snub Pistol",
        "Laser Carbine",
        "Laser Rifle",
        "Gambling",
    };
    const QSet<QString> skills = skillNames();
    for (const QString& name : named)
        EXPECT_TRUE(skills.contains(name)) << qPrintable(name);
    // At least one skill must be a member of Blade Combat.
    EXPECT_FALSE(rows("select Name from Skills where Special = 'Blade Combat'").empty()) << "no blade for the weapon dialog";
}

// The lines of a label's caption, as its page shows it; the first line of
// some is left blank, level with the heading of the roll column beside them.
QStringList shownLines(const Form& form, const char* label, int blankFirst = 0)
{
    const Control* control = form.find(QString::fromLatin1(label));
    EXPECT_NE(control, nullptr) << label;
    // A missing control gives an empty list, so the comparisons that read it fail rather than
    // crash; the first blankFirst lines are dropped.
    return control == nullptr ? QStringList() : control->caption().split(QLatin1Char('\n')).mid(blankFirst);
}

// The page captions, as the pages show them, against the rows behind them.
TEST_F(RuleData, TheSkillTablePageShowsTheServiceTables)
{
    // What the abbreviated captions stand for.
    const QHash<QString, QString> fullName = {
        {"Blade Cbt", "Blade Combat"},   {"Gun Cbt", "Gun Combat"},         {"Electronic", "Electronics"},
        {"Fwd Obs", "Forward Observer"}, {"Ship's Boat", "Ships Boat"},     {"Admin", "Administration"},
        {"Ship Tactic", "Ship Tactics"}, {"Fleet Tactic", "Fleet Tactics"}, {"Zero-G Cbt", "Zero-G Combat"},
        {"Commo", "Communications"},     {"Instruct", "Instruction"},       {"BattleDress", "Battle Dress"},
    };
    // The skill page's column of each table: rolls 1 to 10, a line each.
    const QHash<QString, const char*> column = {
        {"Navy Life", "SkillNavLabel"},    {"Shipboard Life", "SkillShipLabel"}, {"Shore Duty Life", "SkillShoreLabel"},
        {"Petty Officer", "SkillPOLabel"}, {"Command Officer", "SkillCOLabel"},  {"Staff Officer", "SkillSOLabel"},
    };
    const Form form;
    for (const auto& row : rows("select Category, Roll, Skill from ServiceSkills")) {
        ASSERT_TRUE(column.contains(row[0])) << qPrintable(row[0]);
        // Roll n is line n−1; only rolls 1 to 10 are read, so the blank line and the DM notes
        // below them are never compared. Past the end value() gives an empty string, which then
        // fails.
        const QString caption = shownLines(form, column.value(row[0])).value(row[1].toInt() - 1);
        // A shown abbreviation is mapped to the row's name and any other text is compared as it
        // stands: "Gun Cbt" becomes "Gun Combat".
        EXPECT_EQ(fullName.value(caption, caption), row[2]) << qPrintable(row[0]) << " row " << qPrintable(row[1]);
    }
    // The first-term officer training shows the first six Staff Officer rows.
    QStringList staff;
    // This relies on the stored roll order checked above; the label's first line is blank, hence
    // the 1.
    for (const auto& row : rows("select Skill from ServiceSkills where Category = 'Staff Officer' and Roll <= 6"))
        staff << row[0];
    EXPECT_EQ(staff, shownLines(form, "OfficerSOLabel", 1));
}

TEST_F(RuleData, TheSpecialDutyAndMusteringPagesShowTheirTables)
{
    const Form form;
    // Shown duty names that differ from the rows' names.
    const QHash<QString, QString> duty = {{"Cross-Training", "Cross Training"}, {"Officer Candidate School", "OCS"}};
    const QStringList enlisted = shownLines(form, "SpecialDutyEnLabel1", 1);
    const QStringList officer = shownLines(form, "SpecialDutyOffLabel1", 1);
    for (const auto& row : rows("select Rank, Roll, Duty from SpecialDuty")) {
        // The Rank column picks the officer or the enlisted list.
        const QString caption = (row[0] == "Officer" ? officer : enlisted).value(row[1].toInt() - 1);
        EXPECT_EQ(duty.value(caption, caption), row[2]) << qPrintable(row.join(' '));
    }
    // The mustering caption shows this benefit cut short.
    const QHash<QString, QString> benefit = {{"Rovanteers'", "Rovanteers' Aid"}};
    const QStringList material = shownLines(form, "MusterMLabel", 1);
    const QStringList cash = shownLines(form, "MusterCLabel", 1);
    for (const auto& row : rows("select Roll, Benefit from Material")) {
        const QString caption = material.value(row[0].toInt() - 1);
        EXPECT_EQ(row[1], benefit.value(caption, caption));
    }
    // Cash captions carry no abbreviations, so they are compared as they stand.
    for (const auto& row : rows("select Roll, Benefit from Cash"))
        EXPECT_EQ(row[1], cash.value(row[0].toInt() - 1));
}

TEST_F(RuleData, TheAssignmentNumbersPlayWell)
{
    QHash<QString, int> survival, skill;
    for (const auto& row : rows("select Branch, Assignment, Roll from SurvivalRoll"))
        survival[row[0] + '|' + row[1]] = row[2].toInt();
    for (const auto& row : rows("select Branch, Assignment, Roll from SkillsRoll"))
        skill[row[0] + '|' + row[1]] = row[2].toInt();
    bool promotionZero = false, promotionNegative = false;
    // Across every promotion number, at least one must be 0 and at least one below 0.
    for (const auto& row : rows("select Roll from PromotionRoll")) {
        promotionZero |= row[0].toInt() == 0;
        promotionNegative |= row[0].toInt() < 0;
    }
    EXPECT_TRUE(promotionZero && promotionNegative) << "some assignments promote no one, some only the enlisted";
    for (const QString& branch : Branches) {
        // Starts at 0 for each branch; a key missing from the map also reads 0.
        int previous = 0;
        for (const QString& assignment : Assignments) {
            const int number = survival.value(branch + '|' + assignment);
            // From Training to Battle a survival number may stay or grow but never fall, and never
            // pass 8.
            EXPECT_GE(number, previous) << qPrintable(branch) << " " << qPrintable(assignment) << ": danger must grow";
            EXPECT_LE(number, 8) << qPrintable(branch) << " " << qPrintable(assignment);
            previous = number;
            const int s = skill.value(branch + '|' + assignment);
            // The skill roll must lie between 3 and 9, ends included.
            EXPECT_TRUE(s >= 3 && s <= 9) << qPrintable(branch) << " " << qPrintable(assignment) << ": skill roll " << s;
        }
    }
}

} // namespace
