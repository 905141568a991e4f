// A roll's one-line account, and chances as fractions and as a person reads
// them.
#include "engine/Roll.h"
#include "engine/Odds.h"

#include <gtest/gtest.h>

// Each record gives the roll's name, its number of dice and their faces, an unlabelled modifier,
// the labelled modifiers, the total, the target text and the outcome, in that order.
TEST(RollRecord, TellsWhatWasRolledAndWhy)
{
    struct Case {
        RollRecord record;
        const char* line;
    };
    // In the first case the faces 3 and 4 make 7, then +1 and −2 make 6; a minus is shown as
    // U+2212, not a hyphen. With no modifiers the sum stands alone, and an empty target drops the
    // "against" part.
    const Case cases[] = {
        {{"Survival", 2, {3, 4}, 0, {{1, "Pilot-1"}, {-2, "chosen"}}, 6, "8+ (7 injures)", "killed"},
         "Survival: 2D 7 + 1 (Pilot-1) \u2212 2 (chosen) = 6 against 8+ (7 injures): killed"},
        {{"Academy education", 1, {2}, -3, {{1, "Int 9+"}}, 0, "", "Edu +1"},
         "Academy education: 1D 2 \u2212 3 + 1 (Int 9+) = 0: Edu +1"},
        {{"Strength", 2, {6, 5}, 0, {}, 11, "", "B"}, "Strength: 2D 11: B"},
        {{"Leaving refused", 2, {6, 6}, 0, {}, 12, "12+", "kept in service"},
         "Leaving refused: 2D 12 against 12+: kept in service"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.record.explanation(), QString::fromUtf8(c.line));
}

TEST(Chance, IsExactAndReadsAtAGlance)
{
    EXPECT_EQ(Chance(18, 36), Chance(1, 2));
    // Sums and products come back reduced: 1/36 × 6/36 = 6/1296 = 1/216.
    EXPECT_EQ((Chance(1, 6) + Chance(1, 3)).fraction(), "1/2");
    EXPECT_EQ((Chance(1, 36) * Chance(6, 36)).fraction(), "1/216");
    EXPECT_EQ(Chance(35, 36).complement(), Chance(1, 36));
    // Only none and all read 0% and 100%: 1/216 shows as "<1%" and 215/216 as ">99%", while 1/36
    // rounds to 3%.
    const std::pair<Chance, const char*> shown[] = {
        {Chance(0, 36), "0%"},   {Chance(1, 216), "<1%"},    {Chance(1, 36), "3%"},
        {Chance(35, 36), "97%"}, {Chance(215, 216), ">99%"}, {Chance(36, 36), "100%"},
    };
    for (const auto& [chance, text] : shown)
        EXPECT_EQ(chance.percent(), QLatin1String(text)) << qPrintable(chance.fraction());
}

TEST(Chance, OfEachTotalCoversEveryCombination)
{
    const RollDefinition twoDice{"Test", 2, 9, 0, {}};
    // A −2 on two dice moves the totals 2 to 12 down to 0 to 10, so total 5 is a raw 7, six ways
    // in 36.
    const auto totals = chancesOfTotals(twoDice, {{-2, "chosen"}});
    EXPECT_EQ(totals.begin()->first, 0);
    EXPECT_EQ(totals.rbegin()->first, 10);
    EXPECT_EQ(totals.at(5), Chance(6, 36));
    Chance sum;
    for (const auto& [total, chance] : totals)
        sum = sum + chance;
    EXPECT_EQ(sum, Chance::certain());
    // Passing the 9 with +1 needs a raw 8 or more: 5+4+3+2+1 = 15 ways in 36.
    EXPECT_EQ(chanceToPass(twoDice, {{1, "Int 8+"}}), Chance(15, 36));
}
