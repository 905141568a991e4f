// Batch generation: the players' temperaments, the names, the roster, and
// a batch that comes out the same on any number of workers.
#include "batch/Batch.h"
#include "batch/NameGenerator.h"
#include "batch/Policy.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Builds the table survivalModifier reads: the entry at index dm pairs the chance of death with
// the chance of a decoration when DM dm is taken, so index 0 is no modifier at all.
std::array<SurvivalRisk, 7> risks(std::array<double, 7> killed, std::array<double, 7> decorated)
{
    std::array<SurvivalRisk, 7> byModifier;
    for (size_t dm = 0; dm < byModifier.size(); ++dm)
        byModifier.at(dm) = {killed.at(dm), decorated.at(dm)};
    return byModifier;
}

TEST(Policy, EachTemperamentTakesItsSurvivalModifier)
{
    // Death 1/36 at DM 0, rising; the decoration's chance rises until DM 4.
    const auto rising = risks({1 / 36.0, 2 / 36.0, 3 / 36.0, 6 / 36.0, 10 / 36.0, 15 / 36.0, 21 / 36.0},
                              {0.1, 0.2, 0.3, 0.4, 0.5, 0.5, 0.5});
    // No survival roll at all: death never comes, the decoration tops out at DM 2.
    const auto safe = risks({0, 0, 0, 0, 0, 0, 0}, {0.1, 0.3, 0.6, 0.6, 0.6, 0.6, 0.6});
    // The odds are held by reference; `rising` and `safe` live in the same scope as the cases, so
    // the references stay valid through the loop.
    struct Case {
        Policy policy;
        const std::array<SurvivalRisk, 7>& odds;
        std::optional<int> dm;
    };
    // With rising odds, Cautious takes 0, Careerist 1 and Bold 3, and Random has no fixed answer,
    // so it yields an empty optional; with no death risk, Careerist and Bold both stop at 2, the
    // first DM where the decoration's chance stops growing.
    const Case cases[] = {
        {Policy::Cautious, rising, 0}, {Policy::Careerist, rising, 1}, {Policy::Bold, rising, 3}, {Policy::Random, rising, {}},
        {Policy::Cautious, safe, 0},   {Policy::Careerist, safe, 2},   {Policy::Bold, safe, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(survivalModifier(c.policy, c.odds), c.dm) << qPrintable(policyName(c.policy));
}

TEST(Policy, NamesReadBackAndNothingElseDoes)
{
    // Each listed name must turn into a policy and back into the same name; the unchecked
    // dereference relies on policyNamed accepting every name policyNames lists.
    for (const QString& name : policyNames())
        EXPECT_EQ(policyName(*policyNamed(name)), name);
    // The enumerator's own spelling is not a name policyNamed accepts, and neither is an empty
    // string.
    EXPECT_EQ(policyNamed("Careerist"), std::nullopt);
    EXPECT_EQ(policyNamed(""), std::nullopt);
}

TEST(Names, TheSameSeedGivesTheSameNameOnAnyMachine)
{
    // Fixed names: a change of the tables or of the draw shows here.
    EXPECT_EQ(generatedName(1, Sex::Male), "Ithor Yardal");
    EXPECT_EQ(generatedName(3, Sex::Female), "Nenaine Ostcroft");
    QStringList names;
    // Two hundred seeds, alternating the sex: each name must repeat for its seed, be two
    // capitalised words of letters, and at most nine may repeat among them.
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const QString name = generatedName(seed, seed % 2 == 0 ? Sex::Male : Sex::Female);
        EXPECT_EQ(name, generatedName(seed, seed % 2 == 0 ? Sex::Male : Sex::Female));
        EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]+ [A-Z][a-z]+$").match(name).hasMatch()) << qPrintable(name);
        names << name;
    }
    names.removeDuplicates();
    EXPECT_GT(names.size(), 190) << "names repeat too often";
}

// Plays `characters` characters with seeds 500, 501 and so on, and gathers the third
// space-separated word of each journal line naming the survival popup: "popup SurvivalPopupMenu 3"
// gives "3".
QStringList survivalModifiersChosen(Policy policy, int characters)
{
    TempCharacterDb db;
    RandomPlayer player({policy, std::nullopt, false});
    Session session({builtResources(), db.path(), true}, player);
    QStringList chosen;
    for (int i = 0; i < characters; ++i) {
        EXPECT_TRUE(player.play(session.main(), session.dice(), 500 + static_cast<std::uint64_t>(i)));
        for (const QString& line : session.main().journalText().split('\n'))
            if (line.startsWith("popup SurvivalPopupMenu "))
                chosen << line.section(' ', 2);
    }
    return chosen;
}

double mean(const QStringList& values)
{
    double sum = 0;
    for (const QString& value : values)
        sum += value.toDouble();
    // An empty list gives 0 instead of dividing by zero.
    return values.isEmpty() ? 0 : sum / static_cast<double>(values.size());
}

TEST(Policy, TheCautiousRiskNothingAndTheBoldMoreThanTheCareerist)
{
    const QStringList cautious = survivalModifiersChosen(Policy::Cautious, 12);
    const QStringList careerist = survivalModifiersChosen(Policy::Careerist, 12);
    const QStringList bold = survivalModifiersChosen(Policy::Bold, 12);
    // Comparing the count of "0" with the size also passes on an empty list; the careerist list is
    // checked for emptiness before its mean is used.
    EXPECT_EQ(cautious.count("0"), cautious.size()) << qPrintable(cautious.join(' '));
    ASSERT_FALSE(careerist.isEmpty());
    EXPECT_GT(mean(careerist), 0);
    EXPECT_GT(mean(bold), mean(careerist));
}

TEST(RosterCsv, QuotesWhatASpreadsheetWouldMisread)
{
    RosterRow row;
    row.number = 7;
    row.file = "character-0007.vcx2";
    // The quotes and the comma force quoting, with each inner quote doubled; the comma in the
    // skills does the same, fields left unset come out empty, and every line ends in CRLF.
    row.name = "Ada \"Ace\" Vance, Jr.";
    row.upp = "7A8B9B";
    row.bestSkills = "Pilot-2, Admin-1";
    row.terms = 3;
    row.age = 30;
    EXPECT_EQ(rosterCsv({row}),
              "Number,File,Name,Title,UPP,Navy,Branch,Rank,Terms,Age,Fate,Best Skills\r\n"
              "7,character-0007.vcx2,\"Ada \"\"Ace\"\" Vance, Jr.\",,7A8B9B,,,,3,30,,\"Pilot-2, Admin-1\"\r\n");
}

// A name a spreadsheet would run as a formula stays text: an apostrophe
// first, then the quoting as usual.
TEST(RosterCsv, KeepsAFormulaFromRunning)
{
    // Each case is a name and the field it must become: a leading =, +, -, @, tab or CR gains an
    // apostrophe, a field holding quotes or a CR is then quoted as well, and a sign after the
    // first character is left alone.
    const struct {
        const char* name;
        const char* field;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"Kira =1", "Kira =1"},
        {"Kira-Vance", "Kira-Vance"},
    };
    for (const auto& [name, field] : cases) {
        RosterRow row;
        row.number = 1;
        row.name = QString::fromUtf8(name);
        row.rank = row.name;
        const QByteArray line = rosterCsv({row}).split('\n').at(1);
        EXPECT_EQ(line, QByteArray("1,,") + field + ",,,,," + field + ",0,0,,\r") << name;
    }
}

// A fixed seed and count, so two runs can be compared row by row; navy 0 is what the Imperial
// check below relies on.
BatchOptions smallBatch(const QString& folder, int workers)
{
    BatchOptions options;
    options.seed = 77;
    options.count = 7;
    options.outDir = folder;
    options.workers = workers;
    options.player.navy = 0; // Imperial only
    return options;
}

// The same options on one worker and on two must give equal rows and byte-identical rosters, each
// equal to rosterCsv of the one-worker rows.
TEST(Batch, TwoWorkersMakeTheCharactersOneWorkerMakes)
{
    QTemporaryDir one, two;
    BatchProgress progressOne, progressTwo;
    const BatchResult alone = runBatch(builtResources(), smallBatch(one.path(), 1), progressOne);
    const BatchResult shared = runBatch(builtResources(), smallBatch(two.path(), 2), progressTwo);
    ASSERT_FALSE(alone.error) << qPrintable(*alone.error);
    ASSERT_FALSE(shared.error) << qPrintable(*shared.error);
    ASSERT_EQ(alone.rows.size(), 7u);
    EXPECT_EQ(progressTwo.done, 7);
    EXPECT_EQ(alone.rows, shared.rows);
    for (const RosterRow& row : alone.rows) {
        EXPECT_EQ(row.navy, "Imperial") << row.number;
        EXPECT_FALSE(row.name.isEmpty()) << row.number;
        EXPECT_TRUE(QFile::exists(QDir(two.path()).filePath(row.file))) << qPrintable(row.file);
    }
    QFile roster(QDir(one.path()).filePath("roster.csv"));
    ASSERT_TRUE(roster.open(QIODevice::ReadOnly));
    EXPECT_EQ(roster.readAll(), rosterCsv(alone.rows));
    QFile other(QDir(two.path()).filePath("roster.csv"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), rosterCsv(alone.rows));
}

TEST(Batch, ACancelledBatchListsTheCharactersItFinished)
{
    QTemporaryDir folder;
    BatchOptions options = smallBatch(folder.path(), 2);
    options.count = 200;
    BatchProgress progress;
    // Spins until three characters are done, then asks the batch to stop; the others may already
    // be past that point, so only bounds are checked.
    std::thread canceller([&] {
        while (progress.done < 3)
            std::this_thread::yield();
        progress.cancel = true;
    });
    const BatchResult result = runBatch(builtResources(), options, progress);
    canceller.join();
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.error);
    ASSERT_GE(result.rows.size(), 3u);
    EXPECT_LT(result.rows.size(), 200u);
    // The rows must come out in strictly rising number order, even with two workers finishing in
    // any order.
    for (size_t i = 1; i < result.rows.size(); ++i)
        EXPECT_LT(result.rows[i - 1].number, result.rows[i].number);
    QFile roster(QDir(folder.path()).filePath("roster.csv"));
    ASSERT_TRUE(roster.open(QIODevice::ReadOnly));
    EXPECT_EQ(roster.readAll(), rosterCsv(result.rows));
}

} // namespace
