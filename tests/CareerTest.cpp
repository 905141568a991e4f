// The career engine: one assignment's rolls, special duties, and whole
// careers played by the driver's random player.
#include "engine/Characteristics.h"
#include "engine/Module1.h"
#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"
#include "tests/Fixtures.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Drives the Module1 engine directly, without the wizard. A RecordingView collects its log lines
// and page changes, and queued dice decide each roll.
class Career : public ::testing::Test {
protected:
    // Every characteristic starts at 7, the age at 22 and the navy at Planetary, so that each test
    // only sets what it checks.
    Career()
    {
        store.setFile(db.path());
        rules.setFile(QDir(builtResources()).filePath("staticdata.rsd"));
        for (const Characteristic& c : Characteristics)
            store.SaveInt(c.attribute, 7);
        store.SaveInt(Number::Age, 22);
        store.SaveStr(Text::NavyType, "Planetary");
    }

    void queue(std::initializer_list<int> faces)
    {
        for (int face : faces)
            dice.queue(face);
    }

    // The number a rule table holds for a branch and assignment.
    int number(const char* table, const char* branch, const char* assignment)
    {
        // The table name is spliced into the text because a bound parameter can only carry values;
        // branch and assignment are bound as ?1 and ?2.
        const auto rows =
            rules.select(QString("select Roll from %1 where Branch = ?1 and Assignment = ?2").arg(table).toUtf8().constData(),
                         {QString(branch), QString(assignment)});
        // Gives -99 when the query fails or finds no row, a number that no test expects from a
        // real table.
        return rows && !rows->empty() ? rows->front().value(0).toInt() : -99;
    }

    // Two dice that show the total (2 to 12).
    void queueTotal(int total)
    {
        // Puts as much as possible on the first die. For example 9 gives 6 and 3, 4 gives 3 and 1,
        // and 2 gives 1 and 1. Totals outside 2 to 12 would queue a face outside 1 to 6.
        const int first = std::min(6, total - 1);
        queue({first, total - first});
    }

    TempCharacterDb db;
    RecordingSink sink;
    // sink is declared before store and rules, which take its address. engine comes last because
    // it is built on every member above it.
    CharacterStore store{&sink};
    RuleDatabase rules{&sink};
    // The seed only matters for rolls beyond the queued faces.
    Dice dice{9};
    RecordingView view;
    Module1 engine{store, rules, dice, view};
};

TEST_F(Career, ASurvivalRollEqualToTheNumberInjuresAndTheRibbonsFollowInOrder)
{
    view.header[HeaderField::Branch] = "Crew";
    store.SaveInt(Number::Term, 2);
    store.SaveInt(Number::Assignment, 1);
    // Looked up under Line: a Crew rating is expected to be injured on the Line number for Strike.
    queueTotal(number("SurvivalRoll", "Line", "Strike")); // injured
    queue({1, 1, 1, 1, 1, 1});                            // no decoration, promotion or skill
    engine.DoAssignment("Strike");
    ASSERT_GE(view.log.size(), 3);
    EXPECT_EQ(view.log.mid(0, 3),
              QStringList({"Character injured", "Awarded the Purple Heart", "Awarded Combat Service Ribbon"}));
    EXPECT_EQ(store.GetDecorations(), QStringList({"Purple Heart-1", "Combat Service Ribbon-1"}));
    EXPECT_EQ(view.pages.last(), Page::Assignment);
    // The assignment advances from 1 to 2 and the age from 22 to 23, while the page stays on
    // Assignment.
    EXPECT_EQ(store.GetInt(Number::Assignment), 2);
    EXPECT_EQ(store.GetInt(Number::Age), 23);
}

TEST_F(Career, DeathEndsTheCareerWithNothingElse)
{
    view.header[HeaderField::Branch] = "Gunnery";
    engine.flags.SurvivalDM = 6;
    // Even with SurvivalDM at 6, a 1 and a 1 ends the career. Nothing is logged after the death
    // line, and the age stays at 22.
    queue({1, 1});
    engine.DoAssignment("Battle");
    EXPECT_EQ(view.log, QStringList({"Character suffered death", "Press Reset to start over"}));
    EXPECT_EQ(view.pages, QList<Page>({Page::Final}));
    EXPECT_TRUE(store.GetDecorations().isEmpty());
    EXPECT_EQ(store.GetInt(Number::Age), 22);
}

TEST_F(Career, TheHighestDecorationAloneIsAwarded)
{
    view.header[HeaderField::Branch] = "Line";
    const int decoration = number("DecorationRoll", "Line", "Battle");
    ASSERT_GT(decoration, 0);
    queue({6, 6});               // survives
    engine.flags.SurvivalDM = 0; // no help from the player
    // Beats the decoration number by 6 where the roll allows, capped at 12 because two dice show
    // no more.
    queueTotal(std::min(12, decoration + 6));
    queue({1, 1, 1, 1});
    engine.DoAssignment("Battle");
    // A roll 6 over the number reaches level 3. When the cap of 12 falls short of that, it reaches
    // level 2: a number of 5 rolls 11 for level 3, and a number of 8 rolls 12 for level 2.
    const int awarded = decoration + 6 <= 12 ? 3 : 2;
    EXPECT_EQ(engine.flags.DecorationDM, awarded);
    EXPECT_EQ(store.GetDecorations().size(), 2) << qPrintable(store.GetDecorations().join(", "));
}

TEST_F(Career, NoDecorationWithoutANumberWhateverTheRoll)
{
    view.header[HeaderField::Branch] = "Line";
    // The Training row holds 0, so even the decoration 6 and 6 queued below must award nothing.
    ASSERT_EQ(number("DecorationRoll", "Line", "Training"), 0);
    engine.flags.SurvivalDM = 6;
    queue({6, 6, 6, 6, 1, 1, 1, 1});
    engine.DoAssignment("Training");
    EXPECT_TRUE(store.GetDecorations().isEmpty());
}

TEST_F(Career, OfficersRiseOnceATermTheEnlistedEveryAssignment)
{
    view.header[HeaderField::Branch] = "Line";
    store.SaveInt(Number::Term, 2);
    store.SaveInt(Number::Assignment, 1);
    store.SaveBool(Flag::Officer, true);
    store.SaveInt(Number::Rank, 2);
    // With Promoted already set, the officer skips the promotion roll, so the queue holds only the
    // survival, decoration and skill faces.
    engine.flags.Promoted = true; // already promoted this term
    queue({6, 6, 6, 6, 1, 1});    // survive, a decoration, (no promotion roll), no skill
    engine.DoAssignment("Patrol");
    EXPECT_EQ(store.GetInt(Number::Rank), 2);

    store.SaveBool(Flag::Officer, false);
    // Two successful promotions from rank 8 would reach 10, but the enlisted ladder stops at 9.
    store.SaveInt(Number::Rank, 8);
    for (int i = 0; i < 2; ++i) {
        queue({6, 6, 1, 1, 6, 6, 1, 1}); // survive, no decoration, promotion, no skill
        engine.DoAssignment("Patrol");
    }
    EXPECT_EQ(store.GetInt(Number::Rank), 9) << "the enlisted ladder stops at 9";
}

TEST_F(Career, TheFourthAssignmentEndsTheTerm)
{
    view.header[HeaderField::Branch] = "Medical";
    store.SaveInt(Number::Term, 3);
    store.SaveInt(Number::Assignment, 4);
    engine.flags.Promoted = true;
    engine.flags.DecorationDM = 4;
    queue({6, 6, 1, 1, 1, 1});
    // On the fourth assignment the assignment count stays at 4 instead of advancing. The page
    // turns to Reenlist, and the per-term Promoted flag and DecorationDM are cleared.
    engine.DoAssignment("Training");
    EXPECT_EQ(view.pages.last(), Page::Reenlist);
    EXPECT_FALSE(engine.flags.Promoted);
    EXPECT_EQ(engine.flags.DecorationDM, 0);
    EXPECT_EQ(store.GetInt(Number::Assignment), 4);
}

TEST_F(Career, GunnerySchoolRollsEachWeaponOrMakesAnInstructor)
{
    queue({5, 4, 6, 1, 5, 4});
    engine.DoSpecialDuty("Gunnery School");
    EXPECT_EQ(view.log.mid(0, 4), QStringList({"Assigned to Gunnery School", "Ships Lasers +1",
                                               "Ships Particle Accelerators +1", "Ships Meson Weapons +1"}));
    view.log.clear();
    // Three levels of Ships Screens make the next Gunnery School an instructor posting instead of
    // weapon rolls. The school is then recorded a second time, as Gunnery School-2.
    for (int i = 0; i < 3; ++i)
        store.AddSkill("Ships Screens");
    engine.DoSpecialDuty("Gunnery School");
    EXPECT_EQ(view.log.mid(0, 2), QStringList({"Assigned to Gunnery School as instructor", "Instruction +1"}));
    EXPECT_EQ(store.GetSAs(), QStringList({"Gunnery School-2"}));
}

TEST_F(Career, RecruitingGivesTheEnlistedAChanceAtAdministration)
{
    // An enlisted character on recruiting duty, with a 6, gains Administration.
    queue({6});
    engine.DoSpecialDuty("Recruiting Duty");
    EXPECT_EQ(store.SkillLevel("Administration"), 1);
    // An officer's second tour brings Recruiting to 2, but Administration stays at 1: the
    // Administration chance is not given to officers.
    store.SaveBool(Flag::Officer, true);
    queue({6});
    engine.DoSpecialDuty("Recruiting Duty");
    EXPECT_EQ(store.SkillLevel("Recruiting"), 2);
    EXPECT_EQ(store.SkillLevel("Administration"), 1);
}

TEST_F(Career, AnAttacheOfRankTenGainsSocialButNoRank)
{
    store.SaveBool(Flag::Officer, true);
    store.SaveInt(Number::Rank, 10);
    // Rank 10 is the top of the officer ladder, so the posting adds 1 Social (7 to 8) and neither
    // raises the rank nor sets Promoted.
    engine.DoSpecialDuty("Naval Attache");
    EXPECT_EQ(store.GetInt(Number::Rank), 10);
    EXPECT_EQ(store.GetInt(Number::Social), 8);
    EXPECT_FALSE(engine.flags.Promoted);
}

TEST_F(Career, OfficerCandidateSchoolAndItsAgeWaiver)
{
    store.SaveInt(Number::Age, 33);
    store.AddXT("Crew");
    engine.DoSpecialDuty("OCS");
    EXPECT_EQ(view.log, QStringList({"Assigned to OCS"}));
    EXPECT_TRUE(engine.flags.OCSBranch);
    EXPECT_EQ(view.pages.last(), Page::Assignment);

    view.log.clear();
    engine.flags.OCSBranch = false;
    // Clears the first part's record, so the single OCS-1 expected below comes from the waiver
    // attempt alone.
    store.DeleteSAs();
    store.SaveInt(Number::Age, 34);
    engine.DoSpecialDuty("OCS");
    EXPECT_EQ(view.log, QStringList({"Attempting OCS age waiver"}));
    EXPECT_TRUE(engine.flags.OCSWaiver);
    queue({1});
    // A 1 denies the waiver, and special duty 1 then gives Cross Training instead of OCS.
    EXPECT_EQ(engine.GetSpecialDuty(1), "Cross Training");
    EXPECT_EQ(view.log.last(), "OCS age waiver denied");
    EXPECT_FALSE(engine.flags.OCSWaiver);
    EXPECT_EQ(store.GetSAs(), QStringList({"OCS-1"})) << "recorded once, when first drawn";
}

TEST_F(Career, CommissionMakesAnOfficerOfRankOne)
{
    view.header[HeaderField::Branch] = "Crew";
    store.SaveInt(Number::Rank, 6);
    store.SaveInt(Number::Assignment, 2);
    store.SaveInt(Number::Term, 3);
    // One queued face for each of the three tables the commission rolls on.
    queue({1, 1, 1}); // a row 1 of each of the three tables
    engine.DoOCS();
    EXPECT_TRUE(store.GetBool(Flag::Officer));
    EXPECT_EQ(store.GetInt(Number::Rank), 1);
    EXPECT_TRUE(view.log.contains("Promoted to Ensign"));
    // The enlisted rank of 6 is replaced by officer rank 1, and the assignment moves from 2 to 3.
    EXPECT_EQ(store.GetInt(Number::Assignment), 3);
}

TEST_F(Career, CrossTrainingCountsLineAndCrewAsOneBranch)
{
    for (const char* branch : {"Crew", "Flight", "Line", "Medical"})
        store.AddXT(branch);
    // Line and Crew count as one branch: four entries give three, listed as Crew, Flight and
    // Medical.
    EXPECT_EQ(engine.GetXTSet(), QStringList({"Crew", "Flight", "Medical"}));
}

struct BatchRun {
    // Stays -1 when the process did not exit normally, so a crash never passes for exit code 0.
    int exitCode = -1;
    QString out, err;
};

// Runs a batch whose characters are saved in a folder of its own.
BatchRun runAuto(const QStringList& args)
{
    // The output folder is deleted when the function returns, so only the exit code and the two
    // streams come back.
    QTemporaryDir out;
    QProcess process;
    process.start(QStringLiteral(CORVANTIS_TEST_PLAY), QStringList{"auto", "--out", out.path()} + args);
    // Closing standard input means the player sees end of input at once if it reads from it.
    process.closeWriteChannel();
    // Allows up to five minutes for the batch to finish.
    EXPECT_TRUE(process.waitForFinished(300000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // Gives an empty array for a file that cannot be opened. The later check that a character file
    // is not empty relies on this.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Workers play characters out of turn, each on a database of its own: the
// batch must still be the one a single worker makes, line for line and
// file for file (the dates apart), and every career must end as a career
// ends. Three workers on two processors, so that they do finish out of turn.
TEST(CareerBatch, WorkersMakeTheBatchOneWorkerMakes)
{
    constexpr int Count = 60;
    const auto run = [](int jobs, QTemporaryDir& out) {
        QProcess process;
        process.start(QStringLiteral(CORVANTIS_TEST_PLAY), {"auto", "--seed", "1", "--count", QString::number(Count), "--jobs",
                                                            QString::number(jobs), "--out", out.path()});
        EXPECT_TRUE(process.waitForFinished(300000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    QTemporaryDir one;
    QTemporaryDir three;
    const QString lines = run(1, one);
    // Three workers must print exactly the text that one worker prints, in the same order.
    ASSERT_EQ(run(3, three), lines);

    const QStringList summaries = lines.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(summaries.size(), Count);
    QSet<QString> endings;
    for (int i = 0; i < Count; ++i) {
        const QStringList fields = summaries[i].split('\t');
        // Each summary has seven tab-separated fields. The first is the 1-based character number
        // and the last is how the career ended.
        ASSERT_EQ(fields.size(), 7) << qPrintable(summaries[i]);
        EXPECT_EQ(fields[0].toInt(), i + 1);
        endings.insert(fields[6]);
    }
    EXPECT_TRUE(endings.contains("died"));
    EXPECT_TRUE(endings.contains("mustered out"));
    // QSet::contains with another set checks for a subset, so any ending other than the three
    // listed fails.
    EXPECT_TRUE(QSet<QString>({"died", "mustered out", "retired"}).contains(endings))
        << qPrintable(QStringList(endings.values()).join(","));

    EXPECT_EQ(readAll(three.filePath("roster.csv")), readAll(one.filePath("roster.csv")));
    // Removes every attribute whose name ends in date, together with its quoted value, before the
    // files are compared.
    const QRegularExpression dates(QStringLiteral("[a-z_]*date=\"[^\"]*\""));
    for (int i = 1; i <= Count; ++i) {
        // Names are padded to four digits, as in character-0001.vcx2.
        const QString name = QStringLiteral("character-%1.vcx2").arg(i, 4, 10, QLatin1Char('0'));
        const QString a = QString::fromUtf8(readAll(one.filePath(name))).remove(dates);
        const QString b = QString::fromUtf8(readAll(three.filePath(name))).remove(dates);
        ASSERT_FALSE(a.isEmpty()) << qPrintable(name);
        EXPECT_EQ(b.toStdString(), a.toStdString()) << qPrintable(name);
    }
}

TEST(CareerBatch, CharacterIIsPlayedFromSeedNPlusI)
{
    const BatchRun both = runAuto({"--seed", "40", "--count", "2"});
    const BatchRun second = runAuto({"--seed", "41"});
    ASSERT_EQ(both.exitCode, 0);
    const QStringList lines = both.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The number in the first field differs (0002 against 0001), so only the fields after it are
    // compared.
    EXPECT_EQ(lines[1].section('\t', 1), second.out.trimmed().section('\t', 1));
    // A second run with the same seed must print the same text.
    EXPECT_EQ(runAuto({"--seed", "40", "--count", "2"}).out, both.out);
}

// The random player draws its choices as the dice do, not with a standard
// library's distribution, so a seed gives these characters with any
// compiler; a change of either draw shows here.
TEST(CareerBatch, SeedOnePlaysTheseCharacters)
{
    const BatchRun run = runAuto({"--seed", "1", "--count", "5"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // Each line gives the number, the navy type, the branch and the rank title, then two numbers
    // and the ending. Any change to the dice or to the player's draws changes these lines.
    EXPECT_EQ(run.out.split('\n', Qt::SkipEmptyParts),
              QStringList({"0001\tPlanetary\tCrew\tMaster Chief Petty Officer\t7\t46\tretired",
                           "0002\tSubsector\tGunnery\tSpacehand Recruit\t1\t22\tmustered out",
                           "0003\tImperial\tEngineering\tAble Spacehand\t1\t22\tmustered out",
                           "0004\tSubsector\tFlight\tSublieutenant\t1\t26\tmustered out",
                           "0005\tPlanetary\tLine\tSublieutenant\t3\t26\tdied"}));
}

} // namespace
