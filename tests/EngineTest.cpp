// The engine's building blocks: dice, Hx, characteristics, noble titles,
// terms, aging and rank, and the skill limit notice.
#include "engine/Hex.h"
#include "engine/Module1.h"
#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"
#include "tests/Fixtures.h"

#include <algorithm>
#include <limits>
#include <map>
#include <random>

namespace {

class EngineTest : public ::testing::Test {
protected:
    EngineTest()
    {
        store.setFile(db.path());
        rules.setFile(QDir(builtResources()).filePath("staticdata.rsd"));
    }

    void queue(std::initializer_list<int> faces)
    {
        for (int face : faces)
            dice.queue(face);
    }

    TempCharacterDb db;
    RecordingSink sink;
    CharacterStore store{&sink};
    RuleDatabase rules{&sink};
    Dice dice{1};
    RecordingView view;
    Module1 engine{store, rules, dice, view};
};

TEST(Hx, ShowsPseudoHexadecimalAndClampsBothEnds)
{
    const std::pair<int, const char*> cases[] = {{-1, "0"}, {0, "0"},  {9, "9"},  {10, "A"},
                                                 {12, "C"}, {15, "F"}, {16, "F"}, {99, "F"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(Hx(value), shown) << value;
}

TEST(DiceTest, FacesAreUniformAndTheSameSeedRepeats)
{
    Dice a(42), b(42);
    std::map<int, int> counts;
    for (int i = 0; i < 60000; ++i) {
        const int face = a.roll();
        ASSERT_EQ(face, b.roll());
        ++counts[face];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [face, count] : counts) {
        EXPECT_GE(face, 1);
        EXPECT_LE(face, 6);
        EXPECT_NEAR(count, 10000, 500) << "face " << face;
    }
}

TEST(DiceTest, QueuedFacesComeFirstAndDoNotAdvanceTheGenerator)
{
    Dice plain(7), scripted(7);
    scripted.queue(6);
    scripted.queue(1);
    EXPECT_EQ(scripted.roll(), 6);
    EXPECT_EQ(scripted.roll(), 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(scripted.roll(), plain.roll());
}

// The random player draws its choices with the dice's draw, for any number
// of choices: at the top of the 64-bit range the rejection bound must neither
// overflow nor reject everything.
TEST(DiceTest, DrawBelowReachesBothEndsOfItsRange)
{
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    for (const std::uint64_t n : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{7}, (max >> 1) + 2, max}) {
        std::mt19937_64 generator(3);
        std::uint64_t lowest = max, highest = 0;
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t draw = drawBelow(generator, n);
            ASSERT_LT(draw, n) << n;
            lowest = std::min(lowest, draw);
            highest = std::max(highest, draw);
        }
        EXPECT_LE(lowest, n / 64) << n;
        EXPECT_GE(highest, n - 1 - n / 64) << n;
    }
}

// Each of 2000 sums from the fixture's seeded dice must lie in 2 to 12 inclusive.
TEST_F(EngineTest, TwoDiceNeverLeaveTwoToTwelve)
{
    for (int i = 0; i < 2000; ++i) {
        const int roll = engine.Roll2Dice();
        ASSERT_GE(roll, 2);
        ASSERT_LE(roll, 12);
    }
}

// Strength already at 15 stays at 15 and the header shows it through Hx as "F", yet the raise is
// still logged as "Str +1".
TEST_F(EngineTest, RaisingStopsAtFifteenAndStillLogs)
{
    store.SaveInt(Number::Strength, 15);
    engine.IncAttribute("+1 Str");
    EXPECT_EQ(store.GetInt(Number::Strength), 15);
    EXPECT_EQ(view.header[HeaderField::Str], "F");
    EXPECT_EQ(view.log, QStringList({"Str +1"}));
}

// Education 17 is above the cap of 15 that the other characteristics keep, and the raise neither
// adds to it nor clamps it down to 15; the log line is still written.
TEST_F(EngineTest, RaisingAnEducationAboveFifteenNeverLowersIt)
{
    store.SaveInt(Number::Education, 17); // school gains have no upper bound
    engine.IncAttribute("+1 Edu");
    EXPECT_EQ(store.GetInt(Number::Education), 17);
    EXPECT_EQ(view.log, QStringList({"Edu +1"}));
}

// The key "Dex" comes from the entry "+2 Dexterity", and the amount in the text does not count:
// Dexterity goes from 7 to 8 and the log says "Dex +1".
TEST_F(EngineTest, IncAttributeTakesTheKeyFromTheEntry)
{
    store.SaveInt(Number::Dexterity, 7);
    engine.IncAttribute("+2 Dexterity");
    EXPECT_EQ(store.GetInt(Number::Dexterity), 8);
    EXPECT_EQ(view.header[HeaderField::Dex], "8");
    EXPECT_EQ(view.log, QStringList({"Dex +1"}));
}

// Endurance 0 stays at 0 but "Aging: End -1" is still logged; the later call for "Edu" adds no
// line, so the log holds one line.
TEST_F(EngineTest, LoweringStopsAtZeroAndStillLogs)
{
    store.SaveInt(Number::Endurance, 0);
    engine.DecAttribute("End");
    EXPECT_EQ(store.GetInt(Number::Endurance), 0);
    EXPECT_EQ(view.log, QStringList({"Aging: End -1"}));
    engine.DecAttribute("Edu"); // aging never lowers Education
    EXPECT_EQ(view.log.size(), 1);
}

TEST_F(EngineTest, NobleTitlesFollowSocialStandingByPosition)
{
    struct Case {
        int social;
        Sex sex;
        const char* title; // "" = no title and no log line
    };
    // Social 10 gives no title and 16 is past the ladder, also none; 11 to 15 pick titles by
    // position, in the female form for Sex::Female, so 11 is Knight or Dame and 15 is Duke.
    const Case cases[] = {{10, Sex::Male, ""},           {11, Sex::Male, "Knight"}, {11, Sex::Female, "Dame"},
                          {12, Sex::Female, "Baroness"}, {15, Sex::Male, "Duke"},   {16, Sex::Male, ""}};
    for (const Case& c : cases) {
        view.log.clear();
        // The header is given a leftover value first, so an empty expected title proves that
        // SetNobility clears the field rather than leaving it.
        view.header[HeaderField::Nobility] = "stale";
        store.SaveInt(Number::Social, c.social);
        engine.SetNobility(c.sex);
        EXPECT_EQ(view.header[HeaderField::Nobility], c.title) << c.social;
        // An empty expected title means no log line at all.
        if (*c.title)
            EXPECT_EQ(view.log, QStringList({QString("Noble Title=") + c.title}));
        else
            EXPECT_TRUE(view.log.isEmpty());
    }
}

TEST_F(EngineTest, RaisingSocialIntoNobilitySetsTheTitleForTheSelectedSex)
{
    // view.sex is the sex the player chose; IncAttribute uses it when Social reaches a titled
    // value.
    view.sex = Sex::Female;
    store.SaveInt(Number::Social, 10);
    engine.IncAttribute("+1 Soc");
    // The characteristic's line comes first, then the title line; Social 11 shows as "B" in the
    // header.
    EXPECT_EQ(view.log, QStringList({"Soc +1", "Noble Title=Dame"}));
    EXPECT_EQ(view.header[HeaderField::Soc], "B");
}

TEST_F(EngineTest, SetTermStoresShowsAndLogsABoldLine)
{
    // SetTerm stores the term and the assignment, shows the term in the header and logs "Term t
    // Assignment a"; each of those lines' indexes goes into view.bold, here 0 and then 1.
    engine.SetTerm(0, 0);
    EXPECT_EQ(store.GetInt(Number::Term), 0);
    EXPECT_EQ(view.header[HeaderField::Term], "0");
    engine.SetTerm(1, 2);
    EXPECT_EQ(store.GetInt(Number::Term), 1);
    EXPECT_EQ(store.GetInt(Number::Assignment), 2);
    EXPECT_EQ(view.log, QStringList({"Term 0 Assignment 0", "Term 1 Assignment 2"}));
    EXPECT_EQ(view.bold, QList<int>({0, 1}));
}

// Aging: the new age, the dice, the characteristics lost and the dice left.
struct AgingCase {
    // Field meanings: from is the age before IncAge adds one; faces are queued in roll order, two
    // per check; lines are the log lines expected after "Age="; the four ints are the values left
    // from a start of 7.
    int from;
    std::vector<int> faces;
    std::vector<const char*> lines; // after the "Age=" line
    int strength, dexterity, endurance, intelligence;
};

// Gives gtest a readable label for a failing case instead of a byte dump.
void PrintTo(const AgingCase& c, std::ostream* os)
{
    *os << "age " << c.from << " to " << c.from + 1;
}

class AgingTest : public EngineTest, public ::testing::WithParamInterface<AgingCase> {};

TEST_P(AgingTest, RollsAtTheListedAgesOnly)
{
    const AgingCase& c = GetParam();
    // All four characteristics start at 7, so a loss shows as 6 and a double loss as 5.
    for (Number name : {Number::Strength, Number::Dexterity, Number::Endurance, Number::Intelligence})
        store.SaveInt(name, 7);
    store.SaveInt(Number::Age, c.from);
    for (int face : c.faces)
        dice.queue(face);
    engine.IncAge();
    // No queued face may be left over, so a case whose faces outnumber the rolls IncAge makes
    // fails here.
    EXPECT_EQ(dice.queued(), 0u) << "every queued die should have been rolled";
    QStringList expected{QString("Age=%1").arg(c.from + 1)};
    for (const char* line : c.lines)
        expected << line;
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(store.GetInt(Number::Strength), c.strength);
    EXPECT_EQ(store.GetInt(Number::Dexterity), c.dexterity);
    EXPECT_EQ(store.GetInt(Number::Endurance), c.endurance);
    EXPECT_EQ(store.GetInt(Number::Intelligence), c.intelligence);
    EXPECT_EQ(view.header[HeaderField::Age], QString::number(c.from + 1));
}

// In the 65 case the first pair is 5+4=9, which costs two Strength points, logged as two lines (7
// to 5); Dexterity and Endurance roll 1+1 and keep 7; Intelligence rolls 6+3=9 and loses one. Ages
// 35, 75 and 81 make no rolls.
INSTANTIATE_TEST_SUITE_P(
    Ages, AgingTest,
    ::testing::Values(
        // 34: Str 8+, Dex 7+, End 8+; a Dex roll of exactly 7 ages, a Str 7 does not.
        AgingCase{33, {3, 4, 3, 4, 1, 1}, {"Aging: Dex -1"}, 7, 6, 7, 7},
        AgingCase{33, {4, 4, 6, 6, 4, 4}, {"Aging: Str -1", "Aging: Dex -1", "Aging: End -1"}, 6, 6, 6, 7},
        AgingCase{34, {}, {}, 7, 7, 7, 7}, AgingCase{49, {4, 4, 4, 4, 4, 4}, {"Aging: Dex -1"}, 7, 6, 7, 7},
        // 66: four rolls, 9+ each, two points of the physical ones.
        AgingCase{65, {5, 4, 1, 1, 1, 1, 6, 3}, {"Aging: Str -1", "Aging: Str -1", "Aging: Int -1"}, 5, 7, 7, 6},
        AgingCase{74, {}, {}, 7, 7, 7, 7}, AgingCase{80, {}, {}, 7, 7, 7, 7}),
    [](const ::testing::TestParamInfo<AgingCase>& param) {
        // The case index keeps the names unique where two cases share a starting age, as the two
        // from 33 do.
        return "From" + std::to_string(param.param.from) + "Case" + std::to_string(param.index);
    });

TEST_F(EngineTest, AgingNeverTakesACharacteristicBelowZero)
{
    // Strength 1 at 69 going to 70: the first pair, 6+6, costs two points; the first takes
    // Strength to 0, the second is clamped there, and both lines are still logged. The remaining
    // pairs of 1s cost nothing.
    store.SaveInt(Number::Strength, 1);
    store.SaveInt(Number::Age, 69);
    queue({6, 6, 1, 1, 1, 1, 1, 1});
    engine.IncAge();
    EXPECT_EQ(store.GetInt(Number::Strength), 0);
    EXPECT_EQ(view.log.count("Aging: Str -1"), 2);
}

TEST_F(EngineTest, PromotionShowsTheLadderTitleByPosition)
{
    // From the default rank 0, a non-officer's first promotion stores rank 1 and names it from the
    // enlisted ladder.
    engine.IncRank();
    EXPECT_EQ(store.GetInt(Number::Rank), 1);
    EXPECT_EQ(view.log, QStringList({"Promoted to Spacehand Recruit"}));
    EXPECT_EQ(view.header[HeaderField::Rank], "Spacehand Recruit");

    view.log.clear();
    // Once the Officer flag is set, titles come from the officer ladder; going from rank 5 to 6
    // reads "Captain".
    store.SaveBool(Flag::Officer, true);
    store.SaveInt(Number::Rank, 5);
    engine.IncRank();
    EXPECT_EQ(view.log, QStringList({"Promoted to Captain"}));
}

TEST_F(EngineTest, AMedicPassesEnsignAndSublieutenantSilently)
{
    // Academy graduate (rank 1, an officer) through medical school.
    store.SaveBool(Flag::Officer, true);
    // A medic officer at rank 1 needs two promotions to reach 3; only the one to 3 is logged.
    store.SaveInt(Number::Rank, 1);
    store.SaveBool(Flag::Medic, true);
    engine.IncRank();
    engine.IncRank();
    EXPECT_EQ(store.GetInt(Number::Rank), 3);
    EXPECT_EQ(view.log, QStringList({"Promoted to Lieutenant"}));

    // A non-officer commissioned from rank 0 the same way.
    view.log.clear();
    // The Officer and Medic flags are still set here: three promotions from 0 pass ranks 1 and 2
    // without a line, and the header ends on "Lieutenant".
    store.SaveInt(Number::Rank, 0);
    for (int i = 0; i < 3; ++i)
        engine.IncRank();
    EXPECT_EQ(view.log, QStringList({"Promoted to Lieutenant"}));
    EXPECT_EQ(view.header[HeaderField::Rank], "Lieutenant");
}

TEST_F(EngineTest, ARuleDatabaseFailureStillStoresTheRank)
{
    // The rules file is missing: the rank is still stored (1 to 2), the header keeps its old text,
    // nothing is logged, and the sink receives exactly one error.
    view.header[HeaderField::Rank] = "Ensign";
    rules.setFile(db.missing());
    store.SaveBool(Flag::Officer, true);
    store.SaveInt(Number::Rank, 1);
    engine.IncRank();
    EXPECT_EQ(store.GetInt(Number::Rank), 2);
    EXPECT_EQ(view.header[HeaderField::Rank], "Ensign");
    EXPECT_TRUE(view.log.isEmpty());
    ASSERT_EQ(sink.errors.size(), 1);
    EXPECT_TRUE(sink.errors[0].startsWith("Database Error: 14"));
}

TEST_F(EngineTest, ACharacterDatabaseFailureStopsAgeAndRank)
{
    // With the character store missing, each of the three calls reports one error and none of them
    // logs or shows anything.
    store.setFile(db.missing());
    engine.IncAge();
    engine.IncRank();
    engine.IncAttribute("+1 Str");
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_TRUE(view.header.isEmpty());
    EXPECT_EQ(sink.errors.size(), 3);
}

TEST_F(EngineTest, TheSkillLimitIsNoticedOnTheLevelThatReachesIt)
{
    // With Intelligence 1 and Education 2, the third counted skill level raises the notice; "Body
    // Pistol" is not counted, and a fourth level does not repeat the notice.
    store.SaveInt(Number::Intelligence, 1);
    store.SaveInt(Number::Education, 2);
    engine.AddSkill("Pilot");
    engine.AddSkill("Body Pistol"); // does not count
    EXPECT_TRUE(view.log.isEmpty());
    engine.AddSkill("Pilot");
    engine.AddSkill("Navigation");
    EXPECT_EQ(view.log, QStringList({"***Max Skill Level Limit Reached!***"}));
    engine.AddSkill("Navigation");
    EXPECT_EQ(view.log.size(), 1);
}

TEST_F(EngineTest, TheSecondRovanteersAidIsLoggedNotCounted)
{
    // The second award is logged as already earned, and the stored count stays at 1, which
    // GetBenefits lists as "Rovanteers' Aid-1".
    engine.AddBenefit("Rovanteers' Aid");
    engine.AddBenefit("Rovanteers' Aid");
    EXPECT_EQ(view.log, QStringList({"Rovanteers' Aid already earned"}));
    EXPECT_EQ(store.GetBenefits(), QStringList({"Rovanteers' Aid-1"}));
}

} // namespace
