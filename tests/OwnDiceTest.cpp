// The player's own dice: with "Roll My Own Dice" on, each roll asks for its
// dice, named as its definition is, and shows what given faces would do;
// the faces given are the faces rolled and the journal keeps them.
#include "batch/PlayHost.h"
#include "tests/FirstChoiceWalk.h"
#include "tests/Fixtures.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QTemporaryDir>

#include <deque>

namespace {

// A player at the table: answers each roll from their hand, or lets the
// program roll once the hand is empty.
class TableHost : public PlayHost {
public:
    std::optional<std::vector<int>> askDice(const DiceQuestion& question) override
    {
        questions.push_back(question);
        if (hand.empty() && sixes)
            return std::vector<int>(static_cast<std::size_t>(question.dice), 6);
        if (hand.empty())
            return std::nullopt;
        std::vector<int> faces = hand.front();
        hand.pop_front();
        return faces;
    }
    std::deque<std::vector<int>> hand;
    bool sixes = false; // past the hand, every die a six
    std::vector<DiceQuestion> questions;
};

class OwnDice : public ::testing::Test {
protected:
    TempCharacterDb db;
    TableHost host;
    Session session{{builtResources(), db.path(), true}, host};
    Main& main = session.main();
};

TEST_F(OwnDice, EachRollAsksAndTheGivenFacesAreRolled)
{
    main.setOwnDice(true);
    for (int i = 0; i < 6; ++i)
        host.hand.push_back({i + 1, 6}); // Strength 7, Dexterity 8, ... Social 12
    main.press(ctl::UPPButton);
    ASSERT_EQ(host.questions.size(), 6U);
    EXPECT_EQ(host.questions[0].roll, "Strength: 2D, on its table");
    EXPECT_EQ(host.questions[0].dice, 2);
    EXPECT_EQ(main.form().at(ctl::StrText).caption(), "7");
    EXPECT_EQ(main.form().at(ctl::SocText).caption(), "C");

    // Intelligence 10 and Education 11 give both modifiers; the question
    // names them and the preview adds them up.
    host.questions.clear();
    main.select(ctl::ServiceRadioButton, 0);
    host.hand.push_back({3, 2});
    main.press(ctl::ServiceButton);
    ASSERT_EQ(host.questions.size(), 1U);
    const Host::DiceQuestion& enlistment = host.questions.front();
    EXPECT_EQ(enlistment.roll, "Imperial Navy enlistment: 2D, 9+, +1 Int 8+, +2 Edu 9+");
    EXPECT_EQ(enlistment.outcome({3, 2}), "Imperial Navy enlistment: 2D 5 + 1 (Int 8+) + 2 (Edu 9+) = 8 against 9+: fails");
    EXPECT_EQ(enlistment.outcome({6, 1}), "Imperial Navy enlistment: 2D 7 + 1 (Int 8+) + 2 (Edu 9+) = 10 against 9+: succeeds");
    EXPECT_EQ(main.log().lines().last(), "Imperial Navy enlistment attempt failed");
    EXPECT_TRUE(main.characterJournal().contains(QLatin1String("dice 3 2\npress ServiceButton")));
}

TEST_F(OwnDice, ThePlayerMayLetTheProgramRollAndQueuedDiceAreNotAskedFor)
{
    // Off: no roll asks.
    main.press(ctl::UPPButton);
    EXPECT_TRUE(host.questions.empty());
    // On, with an empty hand: each roll asks, and the program rolls it.
    main.setOwnDice(true);
    main.press(ctl::UPPButton);
    EXPECT_EQ(host.questions.size(), 6U);
    EXPECT_EQ(main.rolls().size(), 6U); // rolled all the same
    // Dice queued for a roll (the driver's `dice`) are its dice: no question.
    host.questions.clear();
    for (int i = 0; i < 12; ++i)
        main.queueDie(4);
    main.press(ctl::UPPButton);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(main.form().at(ctl::StrText).caption(), "8");
}

TEST_F(OwnDice, SurvivalSaysWhichTotalInjures)
{
    RollDefinition survival{QStringLiteral("Survival"), 2, 5, 0, {}};
    survival.injuresJustBelow = true;
    const std::vector<Modifier> modifiers{{1, QStringLiteral("Pilot-1")}, {-2, QStringLiteral("chosen")}};
    EXPECT_EQ(describeRoll(survival, modifiers), "Survival: 2D, 5+ (4 injures), +1 Pilot-1, \u22122 chosen");
    const struct {
        std::vector<int> faces;
        const char* ending;
    } cases[] = {{{3, 3}, "= 5 against 5+ (4 injures): survives"},
                 {{2, 3}, "= 4 against 5+ (4 injures): injured"},
                 {{1, 2}, "= 2 against 5+ (4 injures): killed"}};
    for (const auto& c : cases)
        EXPECT_TRUE(previewRoll(survival, modifiers, c.faces).endsWith(QLatin1String(c.ending)))
            << qPrintable(previewRoll(survival, modifiers, c.faces));
}

// A whole character rolled with the player's own dice, every one a six:
// eight terms until age ends the service, then the benefits. Its file
// verifies, and an undo after opening it takes back its last step.
TEST_F(OwnDice, AWholeCharacterWithOwnDiceSavesAndVerifies)
{
    main.setOwnDice(true);
    host.sixes = true;
    main.press(ctl::UPPButton);
    walkToFinalPage(main);
    ASSERT_EQ(main.form().currentPage(), Page::Final);
    EXPECT_EQ(main.value(Number::Term), 8);
    EXPECT_GT(host.questions.size(), 100U);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sixes.vcx2"));
    ASSERT_TRUE(main.saveTo(path));
    const QStringList log = main.log().lines();
    host.questions.clear();
    main.action([&] { main.openFrom(path); });
    EXPECT_EQ(main.journalCheck().result, JournalCheck::Result::Verified) << qPrintable(main.journalCheck().detail);
    EXPECT_TRUE(host.questions.empty()); // a replay never asks
    ASSERT_TRUE(main.undo());
    EXPECT_LT(main.log().lines().size(), log.size());
    EXPECT_EQ(main.log().lines(), log.mid(0, main.log().lines().size()));
}

} // namespace
