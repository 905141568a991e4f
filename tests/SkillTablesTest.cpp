// The draws on the skill tables, the picker's offer under the home tech
// level, the weapon-group rule and the branch table with its re-roll.
#include "engine/Module1.h"
#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"
#include "store/Sqlite.h"
#include "tests/Fixtures.h"

namespace {

// Each test gets its own temporary character database and the built rule data. The Module1 engine
// works on the same store, rules, dice and view that the test sets up and checks.
class SkillTables : public ::testing::Test {
protected:
    SkillTables()
    {
        // Both files are set before any engine call, because every lookup the engine makes goes
        // through them.
        store.setFile(db.path());
        rules.setFile(QDir(builtResources()).filePath("staticdata.rsd"));
    }

    // The row a die result reaches, read straight from the rule data.
    QString row(const char* table, const char* keyColumn, const QString& key, int roll)
    {
        // A separate read-only connection reads the expected rows from the rule data itself rather
        // than through Module1, so a wrong offset in the engine cannot also shift the expected
        // value.
        sqlite::Connection raw(rules.file(), sqlite::Access::ReadOnly, &sink);
        // The table and column are spliced in with arg because identifiers cannot be bound; this
        // file passes only literals there. The key and the roll are bound as ?1 and ?2.
        const QString sql = QString("select Skill from %1 where %2 = ?1 and Roll = ?2").arg(table, keyColumn);
        auto r = raw.query(sql.toUtf8().constData(), {key, std::int64_t{roll}});
        // A missing row gives "(none)", so it can never compare equal to an engine result of "".
        return r.next() ? r.text(0) : QString("(none)");
    }

    QString draw(const std::function<QString()>& f, int face)
    {
        // The queued face is what the engine's next roll reads, so f's first roll is pinned to
        // this face.
        dice.queue(face);
        return f();
    }

    TempCharacterDb db;
    RecordingSink sink;
    CharacterStore store{&sink};
    RuleDatabase rules{&sink};
    Dice dice{5};
    RecordingView view;
    Module1 engine{store, rules, dice, view};
};

// Each navy moves the rows a die reaches by a fixed step: Planetary gives rows 1 to 6, Subsector 2
// to 7 and Imperial 3 to 8. Both the Line and the Crew branch read the same "Line/Crew" key.
TEST_F(SkillTables, TheNavyShiftsTheBranchTableAndLineAndCrewShareIt)
{
    struct Case {
        const char* navy;
        int lowest, highest; // rows reached by a 1 and a 6
    };
    // For example, Subsector with a 1 reaches row 2 and with a 6 reaches row 7.
    for (const Case& c : {Case{"Planetary", 1, 6}, Case{"Subsector", 2, 7}, Case{"Imperial", 3, 8}}) {
        store.SaveStr(Text::NavyType, c.navy);
        for (const char* branch : {"Line", "Crew"}) {
            EXPECT_EQ(draw([&] { return engine.GetBranchTableSkill(branch); }, 1),
                      row("BranchSkills", "Branch", "Line/Crew", c.lowest))
                << c.navy;
            EXPECT_EQ(draw([&] { return engine.GetBranchTableSkill(branch); }, 6),
                      row("BranchSkills", "Branch", "Line/Crew", c.highest))
                << c.navy;
        }
    }
    store.SaveStr(Text::NavyType, "");
    EXPECT_EQ(engine.GetBranchSkill("Flight"), "") << "without a navy no die is rolled and no row matches";
    // A count of zero shows that every face queued by the draws above was used up.
    EXPECT_EQ(dice.queued(), 0u);
}

TEST_F(SkillTables, ServiceTablesShiftWithRankAndCommission)
{
    struct Case {
        const char* table;
        bool officer;
        int rank;
        int lowest, highest;
    };
    // The rows reached depend on the table, the rank and the commission. Staff Officer moves from
    // 1–6 at rank 1 to 3–8 at rank 4 and 5–10 at rank 7. Navy Life is 5–10 for an officer at rank
    // 1 but 1–6 for an enlisted rank 3.
    const Case cases[] = {
        {"Staff Officer", true, 1, 1, 6},   {"Staff Officer", true, 4, 3, 8},     {"Staff Officer", true, 7, 5, 10},
        {"Navy Life", true, 1, 5, 10},      {"Navy Life", false, 3, 1, 6},        {"Petty Officer", false, 5, 3, 8},
        {"Petty Officer", false, 9, 5, 10}, {"Command Officer", true, 10, 5, 10},
    };
    for (const Case& c : cases) {
        store.SaveBool(Flag::Officer, c.officer);
        store.SaveInt(Number::Rank, c.rank);
        // Both entry points are called through member pointers, and each must reach the same rows
        // for the same table.
        for (auto draw2 : {&Module1::GetServiceTableSkill, &Module1::GetSkillTableSkill}) {
            EXPECT_EQ(draw([&] { return (engine.*draw2)(c.table); }, 1), row("ServiceSkills", "Category", c.table, c.lowest))
                << c.table << " rank " << c.rank;
            EXPECT_EQ(draw([&] { return (engine.*draw2)(c.table); }, 6), row("ServiceSkills", "Category", c.table, c.highest))
                << c.table << " rank " << c.rank;
        }
    }
}

TEST_F(SkillTables, ThePickerOffersWhatTheHomeTechLevelHas)
{
    // The view's tech level is what the picker filters the offered skills by.
    view.techLevel = 7;
    const QStringList low = engine.GetSkillSet("Gun Combat");
    EXPECT_FALSE(low.contains("Laser Weapons")) << "lasers come later";
    EXPECT_TRUE(low.contains("Handgun"));
    view.techLevel = 15;
    const QStringList high = engine.GetSkillSet("Gun Combat");
    EXPECT_TRUE(high.contains("Laser Weapons"));
    EXPECT_FALSE(high.contains("Revolver")) << "group members are never offered on their own";
    EXPECT_TRUE(engine.GetSkillSet("Pilot").isEmpty());
}

TEST_F(SkillTables, WeaponGroupsExpandIntoTheirMembers)
{
    struct Case {
        const char* choice;
        QStringList log;
        QStringList skills;
    };
    // Choosing a group logs each member at +1 and stores each at level 1, listed as "-1". A plain
    // skill such as Rifle stores only itself.
    const Case cases[] = {
        {"Handgun",
         {"Automatic Pistol +1", "Revolver +1", "Body Pistol +1", "Snub Pistol +1"},
         {"Automatic Pistol-1", "Revolver-1", "Body Pistol-1", "Snub Pistol-1"}},
        {"Laser Weapons", {"Laser Carbine +1", "Laser Rifle +1"}, {"Laser Carbine-1", "Laser Rifle-1"}},
        {"Rifle", {"Rifle +1"}, {"Rifle-1"}},
    };
    store.SaveInt(Number::Intelligence, 12);
    store.SaveInt(Number::Education, 12);
    for (const Case& c : cases) {
        // The skills and the log are cleared on each pass so that one case's results never carry
        // into the next.
        store.DeleteSkills();
        view.log.clear();
        // The picks on the view answer the picker's dialog with this case's choice.
        view.picks = {c.choice};
        engine.LearnEntry("Gun Combat", Module1::TrainingGenerics());
        EXPECT_EQ(view.pickerLabels.last(), "Gun Combat requires a specific Skill selection");
        EXPECT_EQ(view.log, c.log);
        EXPECT_EQ(store.GetSkills(), c.skills);
    }
}

TEST_F(SkillTables, APickerWithNothingToOfferSaysSoAndLearnsNothing)
{
    view.techLevel = 15;
    // With nothing to offer for this selection, the picker shows no dialog and raises one notice.
    // It also empties SkillSelection, so LearnPicked on it adds no row.
    engine.flags.SkillSelection = "Psionics";
    engine.DoSkillPicker();
    EXPECT_TRUE(view.pickerLabels.isEmpty()) << "no dialog without a choice";
    EXPECT_EQ(view.notices.size(), 1);
    EXPECT_EQ(engine.flags.SkillSelection, "");
    engine.LearnPicked(engine.flags.SkillSelection);
    EXPECT_TRUE(store.SkillRows().empty());
}

TEST_F(SkillTables, DescriptionsComeFromTheRuleDatabase)
{
    EXPECT_FALSE(engine.GetSkillDescription("Pilot").isEmpty());
    EXPECT_EQ(engine.GetSkillDescription("Underwater Basket Weaving"), "");
    const QStringList all = engine.GetAllSkills();
    EXPECT_TRUE(all.contains("Vacc Suit"));
    // A set as large as the list proves that GetAllSkills repeats no name.
    EXPECT_EQ(all.size(), QSet<QString>(all.begin(), all.end()).size());
}

TEST(BranchTable, TotalsMapToBranchesAtTheEdges)
{
    // Totals below 1 and above 6 are given to check the ends: -1 and 0 both give Technical, while
    // 7 and 10 both give Medical. Inside that range, enlisted and officer differ at every total
    // except 3.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-1, "Technical", "Technical"},    {0, "Technical", "Technical"}, {1, "Crew", "Line"},    {2, "Crew", "Line"},
        {3, "Engineering", "Engineering"}, {4, "Engineering", "Gunnery"}, {5, "Gunnery", "Line"}, {6, "Gunnery", "Flight"},
        {7, "Medical", "Medical"},         {10, "Medical", "Medical"},
    };
    for (const auto& [total, enlisted, officer] : cases) {
        EXPECT_EQ(Module1::BranchFor(total, false), enlisted) << total;
        EXPECT_EQ(Module1::BranchFor(total, true), officer) << total;
    }
}

TEST_F(SkillTables, GetBranchNeverGivesTheCurrentBranchInCrossTraining)
{
    store.SaveBool(Flag::Officer, true);
    store.SaveStr(Text::NavyType, "Planetary");
    view.header[HeaderField::Branch] = "Line";
    engine.flags.OfficerXT = true;
    for (int face : {1, 2, 5, 3})
        dice.queue(face); // Line, Line, Line, then Engineering
    // Cross-training puts its result in flags.OfficerXTBranch and in the cross-training rows, and
    // leaves the header's branch as it was.
    engine.GetBranch();
    EXPECT_EQ(engine.flags.OfficerXTBranch, "Engineering");
    EXPECT_EQ(view.header[HeaderField::Branch], "Line");
    EXPECT_EQ(view.log, QStringList({"Next assignment in the Engineering branch"}));
    EXPECT_EQ(store.CrossTrainingRows(), QStringList({"Engineering"}));
}

TEST_F(SkillTables, AnImperialEnlistedCharacterNeverRollsGunnery)
{
    store.SaveStr(Text::NavyType, "Imperial");
    for (int face = 1; face <= 6; ++face) {
        // The header's branch is cleared before each roll so that a branch from one face is not
        // what the next check reads.
        view.header[HeaderField::Branch] = "";
        dice.queue(face);
        engine.GetBranch();
        EXPECT_NE(view.header[HeaderField::Branch], "Gunnery") << face;
    }
    // The six faces land on three branches, two faces each, and none of them reaches Gunnery.
    EXPECT_EQ(view.log.count("Assigned to Technical branch"), 2);
    EXPECT_EQ(view.log.count("Assigned to Crew branch"), 2);
    EXPECT_EQ(view.log.count("Assigned to Engineering branch"), 2);
}

} // namespace
