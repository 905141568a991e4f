// The character store: attributes, lists, and what a failed or missing
// database gives.
#include "store/CharacterStore.h"
#include "store/Sqlite.h"
#include "tests/Fixtures.h"

namespace {

// Each test points a fresh CharacterStore at its own temporary database, and every error the store
// reports is collected in the sink.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() { store.setFile(db.path()); }

    // The helper edits the file behind the store's back. An ASSERT failing in this void helper
    // returns only from the helper, so the calling test goes on.
    void execRaw(const char* sql)
    {
        sqlite::Connection raw(db.path(), sqlite::Access::ReadWrite, &sink);
        ASSERT_TRUE(raw.exec(sql));
    }

    TempCharacterDb db;
    RecordingSink sink;
    CharacterStore store{&sink};
};

TEST_F(StoreTest, ValuesWrittenAreReadBackFromNewConnections)
{
    store.SaveInt(Number::Age, 22);
    store.SaveBool(Flag::Officer, true);
    store.SaveStr(Text::NavyType, "Subsector");
    // A second store opened on the same file must see the values, which shows the writes reached
    // the database.
    CharacterStore other(&sink);
    other.setFile(db.path());
    EXPECT_EQ(other.GetInt(Number::Age), 22);
    EXPECT_TRUE(other.GetBool(Flag::Officer));
    EXPECT_EQ(other.GetString(Text::NavyType), "Subsector");
    EXPECT_TRUE(sink.errors.isEmpty());
}

TEST_F(StoreTest, TheTwoPensionRowsAreIndependent)
{
    // The number and the flag named Pension are separate rows. Setting the number to 0 leaves the
    // flag true, and clearing the flag leaves the number at 1500.
    store.SaveInt(Number::Pension, 4000);
    store.SaveBool(Flag::Pension, true);
    store.SaveInt(Number::Pension, 0);
    EXPECT_TRUE(store.GetBool(Flag::Pension));
    store.SaveInt(Number::Pension, 1500);
    store.SaveBool(Flag::Pension, false);
    EXPECT_EQ(store.GetInt(Number::Pension), 1500);
}

TEST_F(StoreTest, TextWithQuotesIsStoredAsData)
{
    // The quote and the SQL in the text must come back unchanged, as exactly one skill row, with
    // no error reported.
    const QString hostile = "x'); DROP TABLE Skills; --";
    store.SaveStr(Text::Branch, hostile);
    store.AddSkill(hostile);
    EXPECT_EQ(store.GetString(Text::Branch), hostile);
    ASSERT_EQ(store.SkillRows().size(), 1u);
    EXPECT_EQ(store.SkillRows()[0].first, hostile);
    EXPECT_TRUE(sink.errors.isEmpty());
}

TEST_F(StoreTest, AMissingRowReadsAsNeutralAndIsNeverCreated)
{
    // With the rows deleted, the writes below must not recreate them. Reads give 0, false and "",
    // and ReadInt gives a present 0, unlike the nullopt it gives when the file is missing.
    execRaw("DELETE FROM Characteristics WHERE Attribute = 'Cash'");
    execRaw("DELETE FROM Booleans WHERE Attribute = 'Medic'");
    execRaw("DELETE FROM Strings WHERE Attribute = 'Branch'");
    store.SaveInt(Number::Cash, 900);
    store.SaveBool(Flag::Medic, true);
    store.SaveStr(Text::Branch, "Medical");
    EXPECT_EQ(store.GetInt(Number::Cash), 0);
    EXPECT_FALSE(store.GetBool(Flag::Medic));
    EXPECT_EQ(store.GetString(Text::Branch), "");
    EXPECT_EQ(store.ReadInt(Number::Cash), 0);
    EXPECT_TRUE(sink.errors.isEmpty());
}

// Each attribute the program names is a row of the shipped database: a name
// that missed its row would read as 0 and drop every value written to it.
TEST_F(StoreTest, EveryAttributeNamesARowOfTheDatabase)
{
    // The loops assume the enum values are contiguous from 0, with Cash the last Number and
    // Pension the last Flag. An attribute added after these would go unchecked.
    for (int i = 0; i <= static_cast<int>(Number::Cash); ++i) {
        const auto attribute = static_cast<Number>(i);
        // Writing 100 + i gives each attribute a distinct value, so two names sharing one row
        // would show as a mismatch.
        store.SaveInt(attribute, 100 + i);
        EXPECT_EQ(store.GetInt(attribute), 100 + i) << attributeName(attribute).data();
    }
    for (int i = 0; i <= static_cast<int>(Flag::Pension); ++i) {
        const auto attribute = static_cast<Flag>(i);
        store.SaveBool(attribute, true);
        EXPECT_TRUE(store.GetBool(attribute)) << attributeName(attribute).data();
    }
    for (Text attribute : {Text::NavyType, Text::Branch}) {
        // Each text attribute is written with its own name, so a swap between the two rows would
        // show.
        store.SaveStr(attribute, attributeName(attribute));
        EXPECT_EQ(store.GetString(attribute), attributeName(attribute));
    }
}

TEST_F(StoreTest, StepIntStopsAtItsBoundAndNeverMovesBackward)
{
    struct Case {
        int start, delta, expected;
    };
    // The bounds are 0 and 15. Start 14 with +1 gives 15, and start 15 with +1 stays 15. Start 17
    // with +1 stays 17, because it is not pulled back down to 15. Start 0 with -1 stays 0. The
    // returned value is also the value stored.
    const Case cases[] = {{14, +1, 15}, {15, +1, 15}, {17, +1, 17}, {1, -1, 0}, {0, -1, 0}};
    for (const Case& c : cases) {
        store.SaveInt(Number::Education, c.start);
        EXPECT_EQ(store.StepInt(Number::Education, c.delta, 0, 15), c.expected) << c.start << " " << c.delta;
        EXPECT_EQ(store.GetInt(Number::Education), c.expected);
    }
}

TEST_F(StoreTest, CountedListsCountRepeatsInTableOrder)
{
    // Repeats fold into one "name-count" entry, kept in the order of first addition: Pilot, Vacc
    // Suit, Pilot gives Pilot-2 and Vacc Suit-1. SkillLevel returns that count, and 0 for a skill
    // never added.
    store.AddSkill("Pilot");
    store.AddSkill("Vacc Suit");
    store.AddSkill("Pilot");
    EXPECT_EQ(store.GetSkills(), QStringList({"Pilot-2", "Vacc Suit-1"}));
    EXPECT_EQ(store.SkillLevel("Pilot"), 2);
    EXPECT_EQ(store.SkillLevel("Gambling"), 0);

    // The long decoration name comes back whole, unlike the skill names cut in the next test.
    store.AddDecoration("Medal for Conspicuous Gallantry and Extraordinary Valour");
    store.AddDecoration("Medal for Conspicuous Gallantry and Extraordinary Valour");
    EXPECT_EQ(store.GetDecorations(), QStringList({"Medal for Conspicuous Gallantry and Extraordinary Valour-2"}));

    store.AddSA("Recruiting Duty");
    EXPECT_EQ(store.GetSAs(), QStringList({"Recruiting Duty-1"}));
}

TEST_F(StoreTest, LongSkillNamesAreListedCutTo24Characters)
{
    // "Zero-G Combat and Boardi" is the first 24 characters of the name, and the count suffix is
    // added after the cut.
    store.AddSkill("Zero-G Combat and Boarding Actions");
    EXPECT_EQ(store.GetSkills(), QStringList({"Zero-G Combat and Boardi-1"}));
}

TEST_F(StoreTest, RovanteersAidIsHeldOnceOtherBenefitsCount)
{
    // A second Rovanteers' Aid is refused with false and stays at 1, while Low Passage counts up
    // to 2.
    EXPECT_TRUE(store.AddBenefit("Rovanteers' Aid"));
    EXPECT_FALSE(store.AddBenefit("Rovanteers' Aid"));
    EXPECT_TRUE(store.AddBenefit("Low Passage"));
    EXPECT_TRUE(store.AddBenefit("Low Passage"));
    EXPECT_EQ(store.GetBenefits(), QStringList({"Rovanteers' Aid-1", "Low Passage-2"}));
    EXPECT_TRUE(store.HasBenefit("Low Passage"));
    EXPECT_FALSE(store.HasBenefit("High Passage"));
}

TEST_F(StoreTest, SkillLevelQuestionsNeedTheLevelOnANamedSkill)
{
    store.AddSkill("Pilot");
    store.AddSkill("Gunnery");
    store.AddSkill("Gunnery");
    store.AddSkill("Gunnery");
    // Pilot at level 1 fails the level-2 question, but adding Gunnery at level 3 passes it.
    // Gunnery passes level 3 and fails level 5. A skill that was never added fails every question.
    EXPECT_FALSE(store.SkillLevel2({"Pilot"}));
    EXPECT_TRUE(store.SkillLevel2({"Pilot", "Gunnery"}));
    EXPECT_TRUE(store.SkillLevel3({"Gunnery"}));
    EXPECT_FALSE(store.SkillLevel5({"Gunnery"}));
    EXPECT_FALSE(store.SkillLevel3({"Navigation"}));
    EXPECT_FALSE(store.HasGambling());
    store.AddSkill("Gambling");
    EXPECT_TRUE(store.HasGambling());
}

TEST_F(StoreTest, WeaponGroupExtrasDoNotCountTowardTheLimit)
{
    // Six weapon-group members at level 1 each count for 2 in CountedSkillLevels.
    for (const char* skill : {"Automatic Pistol", "Revolver", "Body Pistol", "Snub Pistol", "Laser Carbine", "Laser Rifle"})
        store.AddSkill(skill);
    EXPECT_EQ(store.CountedSkillLevels(), 2);
}

TEST_F(StoreTest, CrossTrainingHoldsEachBranchOnce)
{
    store.AddXT("Medical");
    store.AddXT("Flight");
    // A repeated branch is ignored, and the order stays that of first addition.
    store.AddXT("Medical");
    EXPECT_EQ(store.CrossTrainingRows(), QStringList({"Medical", "Flight"}));
}

TEST_F(StoreTest, DeletingEmptiesEachList)
{
    store.AddSkill("Pilot");
    store.AddDecoration("Combat Ribbon");
    store.AddSA("Flight School");
    store.AddBenefit("Low Passage");
    store.AddXT("Flight");
    // Each Delete call must empty only its own list; all five are then checked empty.
    store.DeleteSkills();
    store.DeleteDecorations();
    store.DeleteSAs();
    store.DeleteBenefits();
    store.DeleteXT();
    EXPECT_TRUE(store.GetSkills().isEmpty());
    EXPECT_TRUE(store.GetDecorations().isEmpty());
    EXPECT_TRUE(store.GetSAs().isEmpty());
    EXPECT_TRUE(store.GetBenefits().isEmpty());
    EXPECT_TRUE(store.CrossTrainingRows().isEmpty());
}

TEST(StoreFailure, EveryOperationOnAMissingFileReportsAndReturnsNeutral)
{
    TempCharacterDb db;
    RecordingSink sink;
    CharacterStore store(&sink);
    // The path names a file that does not exist. Every operation must then report through the sink
    // rather than create the file.
    store.setFile(db.missing());

    // The reads give 0, false, "" and nullopt here. ReadInt and StepInt both give nullopt, which
    // sets this case apart from a missing row.
    const std::vector<std::function<void()>> operations = {
        [&] { EXPECT_EQ(store.GetInt(Number::Age), 0); },
        [&] { EXPECT_FALSE(store.GetBool(Flag::Officer)); },
        [&] { EXPECT_EQ(store.GetString(Text::NavyType), ""); },
        [&] { EXPECT_EQ(store.ReadInt(Number::Age), std::nullopt); },
        [&] { store.SaveInt(Number::Age, 1); },
        [&] { store.SaveBool(Flag::Officer, true); },
        [&] { store.SaveStr(Text::Branch, "Flight"); },
        [&] { EXPECT_EQ(store.StepInt(Number::Rank, 1, 0, 10), std::nullopt); },
        [&] { store.AddSkill("Pilot"); },
        [&] { EXPECT_TRUE(store.GetSkills().isEmpty()); },
        [&] { EXPECT_FALSE(store.HasBenefit("Low Passage")); },
        [&] { store.DeleteXT(); },
    };
    for (size_t i = 0; i < operations.size(); ++i) {
        // The sink is cleared before each operation, so every operation is held to exactly one
        // report.
        sink.errors.clear();
        operations[i]();
        ASSERT_EQ(sink.errors.size(), 1) << "operation " << i;
        EXPECT_TRUE(sink.errors[0].startsWith("Database Error: 14\n\n")) << qPrintable(sink.errors[0]);
    }
    EXPECT_FALSE(QFile::exists(db.missing())) << "the store must never create the file";
}

TEST(StoreFailure, AFileThatIsNotADatabaseIsReportedNotTrusted)
{
    TempCharacterDb db;
    {
        // The file is filled with 4096 bytes that are not a database. The scope closes it before
        // the store opens it.
        QFile junk(db.path());
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        junk.write(QByteArray(4096, 'x'));
    }
    RecordingSink sink;
    CharacterStore store(&sink);
    store.setFile(db.path());
    EXPECT_EQ(store.GetInt(Number::Age), 0);
    store.SaveInt(Number::Age, 3);
    // Each of the two operations reports once, and the first report starts with its own error
    // code.
    ASSERT_EQ(sink.errors.size(), 2);
    EXPECT_TRUE(sink.errors[0].startsWith("Database Error: 26\n\n")) << qPrintable(sink.errors[0]);
}

} // namespace
