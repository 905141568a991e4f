// A journal tells the whole truth of how a character was made: the steps
// taken back stay in it with their dice, it holds one character, replaying
// it costs what a career costs, and whatever the player typed replays.
#include "batch/PlayHost.h"
#include "charfile/CharacterFile.h"
#include "tests/Fixtures.h"
#include "tests/PlayRunner.h"
#include "wizard/Controls.h"
#include "wizard/Journal.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// An enlisted engineer who chooses the greatest risk on a strike: dice 1 1
// kill him.
const char* const ToTheStrike = "dice 3 4 3 4 3 4 3 4 3 4 3 4\nroll\nselect ServiceRadioButton 2\ndice 4 3\ncontinue\n"
                                "select NARadioButton 2\ndice 3 2 4 4 1\ncontinue\npopup SurvivalPopupMenu 6\n";

struct Verdict {
    int status = -1;
    QString said;
    QJsonObject json;
};

Verdict verify(const QString& path)
{
    Verdict verdict;
    QProcess process;
    process.start(QStringLiteral(CORVANTIS_TEST_PLAY), {QStringLiteral("verify"), path});
    EXPECT_TRUE(process.waitForFinished(60000));
    verdict.status = process.exitCode();
    verdict.said = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    process.start(QStringLiteral(CORVANTIS_TEST_PLAY), {QStringLiteral("verify"), QStringLiteral("--json"), path});
    EXPECT_TRUE(process.waitForFinished(60000));
    verdict.json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    return verdict;
}

QString journalOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const auto read = charfile::read(file.readAll(), path);
    return read.record ? read.record->journal : QString();
}

// One window, and a second that opens what the first saved.
struct TwoWindows {
    TempCharacterDb db1, db2;
    PlayHost host1, host2;
    Session played{{builtResources(), db1.path(), true}, host1};
    Session opener{{builtResources(), db2.path(), true}, host2};
    QTemporaryDir folder;

    JournalCheck saveAndOpen(const QString& name = QStringLiteral("c.vcx2"))
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(played.main().saveTo(path));
        Main& main = opener.main();
        main.action([&] { main.openFrom(path); });
        return main.journalCheck();
    }
};

TEST(JournalHonesty, StepsTakenBackStayInTheJournalAndTheVerdictSaysSo)
{
    const QTemporaryDir folder;
    struct Case {
        const char* what;
        const char* afterDeath; // the script from the death on
        const char* unfinished; // where a character saved partway stands
        const char* says;       // what verify says of what was taken back
        int takenBack, deaths;
        bool rolledAgain;
    };
    const Case cases[] = {
        {"a first try", "dice 6 6\ncontinue\n", ", unfinished (page 16)", "", 0, 0, false},
        {"a death taken back and rolled again", "dice 1 1\ncontinue\nundo\ndice 6 6\ncontinue\n", ", unfinished (page 16)",
         "; 1 step taken back (1 death among them)", 1, 1, true},
        // The undo keeps the dice: the player changes the risk, not the dice.
        {"a death taken back, the dice kept",
         "menu UndoKeepsDiceMenuItem\ndice 1 1\ncontinue\nundo\npopup SurvivalPopupMenu 0\ncontinue\n", "",
         "; 1 step taken back (1 death among them), no dice rolled again", 1, 1, false},
        {"two steps taken back, then taken again", "dice 5 5\ncontinue\nundo\nredo\nundo\nredo\n", ", unfinished (page 16)",
         "; 2 steps taken back, no dice rolled again", 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("c.vcx2"));
        const PlayRun run = playScript(QByteArray(ToTheStrike) + c.afterDeath + "save " + path.toUtf8() + "\n",
                                       {"--seed", "9"});
        ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
        const QString journal = journalOf(path);
        int dice = 0;
        for (const QString& line : journal.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("dice ")))
                dice += static_cast<int>(line.count(QLatin1Char(' ')));
        EXPECT_EQ(journal.count(QStringLiteral("\nundo")), c.takenBack) << qPrintable(journal);
        const Verdict verdict = verify(path);
        EXPECT_EQ(verdict.status, 0);
        EXPECT_EQ(verdict.said,
                  QStringLiteral("verified: %1 dice%2%3").arg(dice).arg(QLatin1String(c.unfinished), QLatin1String(c.says)));
        EXPECT_EQ(verdict.json.contains(QStringLiteral("unfinished_page")), *c.unfinished != '\0');
        EXPECT_EQ(verdict.json.value(QStringLiteral("result")).toString(), QStringLiteral("verified"));
        EXPECT_EQ(verdict.json.value(QStringLiteral("dice")).toInt(), dice);
        EXPECT_EQ(verdict.json.value(QStringLiteral("steps_taken_back")).toInt(), c.takenBack);
        EXPECT_EQ(verdict.json.value(QStringLiteral("deaths_taken_back")).toInt(), c.deaths);
        EXPECT_EQ(verdict.json.value(QStringLiteral("dice_rolled_again")).toBool(), c.rolledAgain);
    }
}

// The JSON export says how the character was made, as the window does.
TEST(JournalHonesty, TheJsonExportSaysHowTheCharacterWasMade)
{
    const QTemporaryDir folder;
    const auto exported = [&](const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("journal")).toObject();
    };
    const PlayRun run = playScript(QByteArray(ToTheStrike) + "dice 1 1\ncontinue\nundo\ndice 6 6\ncontinue\nexport " +
                                       folder.filePath(QStringLiteral("rolled.json")).toUtf8() + "\nsave " +
                                       folder.filePath(QStringLiteral("c.vcx2")).toUtf8() + "\n",
                                   {"--seed", "9"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QJsonObject rolled = exported(QStringLiteral("rolled.json"));
    EXPECT_TRUE(
        rolled.value(QStringLiteral("verdict")).toString().endsWith(QLatin1String("; 1 step taken back (1 death among them)")))
        << qPrintable(rolled.value(QStringLiteral("verdict")).toString());
    EXPECT_EQ(rolled.value(QStringLiteral("steps_taken_back")).toInt(), 1);
    EXPECT_EQ(rolled.value(QStringLiteral("deaths_taken_back")).toInt(), 1);
    EXPECT_TRUE(rolled.value(QStringLiteral("dice_rolled_again")).toBool());

    QFile saved(folder.filePath(QStringLiteral("c.vcx2")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QFile bare(folder.filePath(QStringLiteral("bare.vcx2")));
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    bare.write(saved.readAll().replace("<journal", "<notes"));
    bare.close();
    const PlayRun opened = playScript("open " + bare.fileName().toUtf8() + "\nexport " +
                                      folder.filePath(QStringLiteral("opened.json")).toUtf8() + "\n");
    ASSERT_EQ(opened.exitCode, 0) << qPrintable(opened.err);
    EXPECT_EQ(exported(QStringLiteral("opened.json")), (QJsonObject{{"verdict", "No journal: not checked"}}));
}

TEST(JournalHonesty, TheWindowSaysWhatWasTakenBackAndUndoGoesOnIntoIt)
{
    TwoWindows w;
    Main& main = w.played.main();
    w.played.dice().reseed(4);
    main.setUndoKeepsDice(true);
    for (int face : {3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4})
        main.queueDie(face);
    main.press(ctl::UPPButton);
    main.select(ctl::ServiceRadioButton, 2);
    main.press(ctl::ServiceButton);
    const QStringList enlisted = main.log().lines();
    ASSERT_TRUE(main.undo());
    // The same dice again: the same enlistment, though nothing was queued.
    main.press(ctl::ServiceButton);
    EXPECT_EQ(main.log().lines(), enlisted);
    EXPECT_EQ(main.characterTally().takenBack, 1);
    EXPECT_FALSE(main.characterTally().rolledAgain);

    const JournalCheck check = w.saveAndOpen();
    ASSERT_EQ(check.result, JournalCheck::Result::Verified) << qPrintable(check.detail);
    EXPECT_EQ(check.verdict(),
              QStringLiteral("Rolled by the rules, %1 dice; 1 step taken back, no dice rolled again").arg(check.tally.dice));
    // An undo at the second window goes back into the file's steps, and the
    // journal saved from it still holds what the first player took back.
    Main& opened = w.opener.main();
    ASSERT_TRUE(opened.undo());
    EXPECT_EQ(opened.form().currentPage(), Page::Service);
    EXPECT_EQ(opened.characterTally().takenBack, 2);
    // Taking back the Roll leaves the character before it, as it was.
    ASSERT_TRUE(opened.undo());
    EXPECT_TRUE(opened.log().lines().isEmpty());

    // A file opened as read, then taken back: the character before it keeps
    // what it had taken back.
    ASSERT_TRUE(main.undo());
    EXPECT_EQ(main.characterTally().takenBack, 2);
    QFile saved(w.folder.filePath(QStringLiteral("c.vcx2")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QFile bare(w.folder.filePath(QStringLiteral("bare.vcx2")));
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    bare.write(saved.readAll().replace("<journal", "<notes"));
    bare.close();
    main.action([&] { main.openFrom(bare.fileName()); });
    EXPECT_EQ(main.characterVerdict(), QStringLiteral("No journal: not checked"));
    ASSERT_TRUE(main.undo());
    EXPECT_EQ(main.characterTally().takenBack, 2);
}

// What a journal may not be: a second character in it, more replaying than
// any career needs, an answer nothing asks for. Each is refused with why,
// before anything of a refused journal is replayed.
TEST(JournalHonesty, AJournalIsOneCharacterBoundedAndHoldsNothingLeftOver)
{
    TwoWindows w;
    Main& main = w.played.main();
    w.played.dice().reseed(11);
    main.press(ctl::UPPButton);
    main.select(ctl::ServiceRadioButton, 2);
    main.press(ctl::ServiceButton);
    const QString path = w.folder.filePath(QStringLiteral("one.vcx2"));
    ASSERT_TRUE(main.saveTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const QString journal = journalOf(path);
    const QString rerolls = QStringLiteral("&#10;dice 1 2 3 4 5 6 1 2 3 4 5 6&#10;press UPPButton").repeated(1400);
    // Many steps that stand, then as many taken back one by one: each undo
    // replays all that stand.
    const QString undos = QStringLiteral("&#10;select SexRadioButton 0").repeated(500) +
                          QStringLiteral("&#10;select SexRadioButton 1&#10;undo").repeated(500);
    struct Case {
        const char* what;
        QString added; // after the journal's last line
        const char* detail;
    };
    const Case cases[] = {
        {"re-rolled 1,400 times", rerolls, "the journal holds a second character: step "},
        {"five hundred undos of a long history", undos, "replaying it takes "},
        {"a pick nothing asks for", QStringLiteral("&#10;pick Pilot&#10;name Kira"),
         "holds the skill Pilot that nothing asked it to pick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString text = QString::fromUtf8(bytes);
        const qsizetype end = text.indexOf(QLatin1Char('"'), text.indexOf(QStringLiteral("<journal text=\"")) + 15);
        text.insert(end, c.added);
        const QString forged = w.folder.filePath(QStringLiteral("forged.vcx2"));
        QFile out(forged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();
        Main& opener = w.opener.main();
        opener.action([&] { opener.openFrom(forged); });
        EXPECT_EQ(opener.journalCheck().result, JournalCheck::Result::Differs);
        EXPECT_TRUE(opener.journalCheck().detail.contains(QLatin1String(c.detail))) << qPrintable(opener.journalCheck().detail);
        EXPECT_EQ(opener.log().lines().join('\n'), main.log().lines().join('\n')) << "shown as the file holds it";
    }
    EXPECT_FALSE(journal.isEmpty());
}

// Whatever the name field takes replays to the same name: characters beyond
// the 16-bit range, invisible format characters, tabs, line breaks and
// backslashes; and a player who changes a choice thousands of times.
TEST(JournalHonesty, EveryCharacterTheProgramMakesVerifies)
{
    TwoWindows w;
    Main& main = w.played.main();
    const QString names[] = {
        QStringLiteral("Ace Rocket \U0001F680"),
        QStringLiteral("Soft\u00ADhyphen"),
        QStringLiteral("\u200FRight to left \u05D0\u05D1"),
        QStringLiteral("Family \U0001F468\u200D\U0001F469\u200D\U0001F467"),
        QStringLiteral("Tab\there"),
        QStringLiteral("Two\nlines\r\nand a \\n that is not one"),
        QStringLiteral("\\"),
        QStringLiteral("Next\u0085line, delete\u007F"),
        QStringLiteral("\U0001F680").repeated(600),
        QString(5000, QLatin1Char('k')),
    };
    int seed = 20;
    for (const QString& name : names) {
        SCOPED_TRACE(name.left(40).toStdString());
        w.played.dice().reseed(static_cast<std::uint64_t>(++seed));
        main.type(ctl::NameText, name);
        main.press(ctl::UPPButton);
        main.press(ctl::ServiceButton);
        const JournalCheck check = w.saveAndOpen();
        EXPECT_EQ(check.result, JournalCheck::Result::Verified) << qPrintable(check.detail);
        EXPECT_EQ(w.opener.main().form().at(ctl::NameText).caption(), name);
    }
    // A control character the file cannot hold never enters the name.
    main.type(ctl::NameText, QStringLiteral("Bell\u0007"));
    EXPECT_EQ(main.form().at(ctl::NameText).caption(), QStringLiteral("Bell"));

    // Back and forth between two choices, 3,200 times in all.
    w.played.dice().reseed(31);
    main.press(ctl::UPPButton);
    for (int i = 0; i < 1600; ++i) {
        main.select(ctl::ServiceRadioButton, i % 3);
        main.select(ctl::SexRadioButton, i % 2);
    }
    main.press(ctl::ServiceButton);
    const JournalCheck check = w.saveAndOpen();
    EXPECT_EQ(check.result, JournalCheck::Result::Verified) << qPrintable(check.detail);
}

} // namespace
