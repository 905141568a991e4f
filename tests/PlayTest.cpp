// The headless driver, run as a program: scripts, dumps, exit codes.
#include "play/Script.h"
#include "tests/Fixtures.h"
#include "tests/PlayRunner.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

TEST(PlayScenario, RollThenDumpShowsTheNewCharacterOnPageZero)
{
    const PlayRun run = play({"--seed", "5", scenario("roll-knight.play")});
    // The error text is streamed into the failure message, so a non-zero exit shows what the
    // driver wrote to standard error.
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 1);
    const QJsonObject& d = run.dumps[0];
    // The dump's log is compared with the scenario's expected log; the checks below then pin
    // single values of the same dump.
    expectLog(d, "roll-knight.log");
    EXPECT_EQ(d["page"].toInt(), 0);
    EXPECT_TRUE(d["placard_visible"].toBool());
    const QJsonObject header = d["header"].toObject();
    EXPECT_EQ(header["NameText"].toString(), "Corin Vell");
    EXPECT_EQ(header["AgeText"].toString(), "18");
    EXPECT_EQ(header["TermText"].toString(), "0");
    // The home tech level is read as the popup menu's shown text, a string like the other header
    // fields.
    EXPECT_EQ(header["HomeTLPopupMenu"].toString(), "12");
    EXPECT_EQ(header["Sex"].toString(), "Male");
    EXPECT_EQ(header["NobilityText"].toString(), "Knight");
    // The header shows a characteristic above 9 as a letter, so Education 10 appears as "A" in the
    // fifth place; each of the six fields adds one character here: 8, 5, 9, 7, A, B.
    QString upp;
    for (const char* field : {"StrText", "DexText", "EndText", "IntText", "EduText", "SocText"})
        upp += header[field].toString();
    EXPECT_EQ(upp, "8597AB");
    EXPECT_EQ(d["characteristics"].toObject()["Education"].toInt(), 10);
    EXPECT_FALSE(d["booleans"].toObject()["Officer"].toBool());
    // The three navies are the radio buttons in the order Imperial, Subsector, Planetary; with
    // this seed the first is selected.
    const QJsonArray service = d["controls"].toObject()["ServiceRadioButton"].toArray();
    ASSERT_EQ(service.size(), 3);
    EXPECT_TRUE(service[0].toObject()["selected"].toBool());
    EXPECT_EQ(service[2].toObject()["caption"].toString(), "Planetary");
    EXPECT_TRUE(d["controls"].toObject()["ServiceButton"].toObject()["enabled"].toBool());
    // This character's dump holds exactly 18 flags, so a flag added to or dropped from the dump
    // changes this count.
    EXPECT_EQ(d["flags"].toObject().size(), 18);
    EXPECT_EQ(d["menu"].toObject()["ShowLogMenuItem"].toString(), "Hide Log");
    EXPECT_TRUE(d["messages"].toArray().isEmpty());
    // Int 7, Edu 10: +2 on each navy's roll, each chance an exact fraction.
    const QJsonArray odds = d["odds"].toArray();
    ASSERT_EQ(odds.size(), 3);
    // Each row names a navy, the outcome "enlists" and its chance as a fraction string, in the
    // same navy order as the radio buttons.
    const std::pair<const char*, const char*> enlists[] = {{"Imperial", "7/12"}, {"Subsector", "13/18"}, {"Planetary", "5/6"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject row = odds[i].toObject();
        EXPECT_EQ(row["choice"].toString(), enlists[i].first);
        EXPECT_EQ(row["outcome"].toString(), "enlists");
        EXPECT_EQ(row["chance"].toString(), enlists[i].second);
    }
    // The numeric value agrees with the fraction: 7/12 for the Imperial row, compared with
    // floating-point tolerance.
    EXPECT_DOUBLE_EQ(odds[0].toObject()["value"].toDouble(), 7.0 / 12.0);
    const QJsonArray rolls = d["rolls"].toArray();
    // Six rolls, one per characteristic, with Strength first.
    ASSERT_EQ(rolls.size(), 6);
    const QJsonObject strength = rolls[0].toObject();
    EXPECT_EQ(strength["name"].toString(), "Strength");
    EXPECT_EQ(strength["total"].toInt(), 8);
    EXPECT_EQ(strength["dice"].toArray().size(), 2);
    // The explanation holds the name, the dice count "2D", the total and then ": 8", so with a
    // total of 8 it reads "Strength: 2D 8: 8".
    EXPECT_EQ(strength["explanation"].toString(), "Strength: 2D " + QString::number(strength["total"].toInt()) + ": 8");
}

// A second roll in one script starts a new character: the single dump must match roll-again.log,
// and the log window's state from before the second roll carries over.
TEST(PlayScenario, ASecondRollStartsOver)
{
    const PlayRun run = play({scenario("roll-again.play")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 1);
    expectLog(run.dumps[0], "roll-again.log");
    // The log window was hidden between the two rolls and stays hidden.
    EXPECT_EQ(run.dumps[0]["menu"].toObject()["ShowLogMenuItem"].toString(), "Show Log");
}

// A navy that refused one character is open to the next.
TEST(PlayScenario, ANavyClosedByAFailedAttemptIsOpenAfterRoll)
{
    // Seed 4, a roll, then queued dice 1 and 1 before continue make the enlistment attempt fail;
    // the first dump shows the Imperial navy closed, the dump after the second roll shows it open
    // again.
    const PlayRun run = playScript("roll\ndice 1 1\ncontinue\ndump\nroll\ndump\n", {"--seed", "4"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 2);
    // Picks the Imperial entry, the first element of the ServiceRadioButton array.
    const auto imperial = [](const QJsonObject& dump) {
        return dump["controls"].toObject()["ServiceRadioButton"].toArray()[0].toObject();
    };
    EXPECT_FALSE(imperial(run.dumps[0])["enabled"].toBool());
    EXPECT_TRUE(imperial(run.dumps[1])["enabled"].toBool());
    EXPECT_TRUE(imperial(run.dumps[1])["selected"].toBool());
    EXPECT_TRUE(run.dumps[1]["controls"].toObject()["ServiceImperialLabel"].toObject()["enabled"].toBool());
}

// Plays career-death to its end: the first of two dumps is taken on page 15, where the survival
// modifier is offered, the second on page 14 with the dead character's rank, branch, age and
// decorations.
TEST(PlayScenario, ACareerEndsInDeathOnTheFinalPage)
{
    const PlayRun run = play({scenario("career-death.play")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 2);
    EXPECT_EQ(run.dumps[0]["page"].toInt(), 15) << "a strike offers the survival modifier";
    const QJsonObject& end = run.dumps[1];
    expectLog(end, "career-death.log");
    EXPECT_EQ(end["page"].toInt(), 14);
    EXPECT_TRUE(end["placard_visible"].toBool());
    const QJsonObject header = end["header"].toObject();
    EXPECT_EQ(header["RankText"].toString(), "Spacehand Recruit");
    EXPECT_EQ(header["BranchText"].toString(), "Engineering");
    EXPECT_EQ(header["AgeText"].toString(), "19");
    EXPECT_EQ(end["flags"].toObject()["SurvivalDM"].toInt(), 6);
    EXPECT_TRUE(end["lists"].toObject()["Decorations"].toArray().isEmpty()) << "the dead get no ribbon";
    EXPECT_EQ(end["controls"].toObject()["FinalLabel"].toObject()["caption"].toString(),
              "Completed Character Generation Sequence");
}

// Two separate runs with seed 99 must produce identical logs; only the log is compared, not the
// whole dump.
TEST(PlayScenario, TheSameSeedPlaysTheSameCharacter)
{
    const PlayRun a = playScript("roll\ndump\n", {"--seed", "99"});
    const PlayRun b = playScript("roll\ndump\n", {"--seed", "99"});
    ASSERT_EQ(a.dumps.size(), 1);
    ASSERT_EQ(b.dumps.size(), 1);
    EXPECT_EQ(a.dumps[0]["log"], b.dumps[0]["log"]);
}

// Each bad command line must exit with 2, name its reason on standard error, print the usage only
// where the case says so, and produce no dump.
TEST(PlayErrors, WrongArgumentsExitWithTwo)
{
    const struct {
        QStringList args;
        const char* reason; // a piece of the message
        bool usage;         // the usage follows the reason
    } cases[] = {
        {{}, "no script given", true},
        {{"--seed"}, "Missing value after '--seed'", true},
        {{"--seed", "x", "-"}, "--seed takes a non-negative integer", true},
        {{"--frobnicate", "-"}, "Unknown option 'frobnicate'", true},
        {{"-x"}, "Unknown option 'x'", true},
        {{"/no/such/script.play"}, "cannot read /no/such/script.play", false},
        {{"a.play", "b.play"}, "only one script", true},
        {{"auto", "a.play"}, "auto takes no script", true},
        {{"auto", "--count", "0"}, "--count takes a positive integer", true},
        {{"--out", "x", "-"}, "--out is for auto only", true},
        {{"--pdf", "-"}, "--pdf is for auto only", true},
        {{"auto", "--jobs", "0"}, "--jobs takes a positive integer", true},
        {{"--jobs", "2", "-"}, "--jobs is for auto only", true},
        {{"auto", "--jobs", "2", "--chardata", "x.rsd"}, "--jobs is for a private copy", true},
    };
    // Only the unreadable script case expects no usage after its reason.
    for (const auto& c : cases) {
        const PlayRun run = play(c.args);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(run.err.contains(c.reason)) << qPrintable(run.err);
        EXPECT_EQ(run.err.contains("Usage: "), c.usage) << qPrintable(run.err);
        EXPECT_TRUE(run.dumps.isEmpty());
    }
}

// Help and version go to standard output and end the run, in either mode,
// before any script is read or character played.
TEST(PlayCommandLine, HelpAndVersionExitWithZero)
{
    // The expected version output is the program name, the major and minor numbers from the build,
    // and a newline.
    const QString version = QStringLiteral("corvantis-play %1.%2\n").arg(CORVANTIS_VERSION_MAJOR).arg(CORVANTIS_VERSION_MINOR);
    // An empty begins marks a version case, whose output must equal the version line exactly; -v
    // ends the run even when a script path that does not exist follows it.
    const struct {
        QStringList args;
        const char* begins;
    } cases[] = {
        {{"-h"}, "Usage: "},         {{"--help"}, "Usage: "}, {{"auto", "--help", "--count", "3"}, "Usage: "},
        {{"--help-all"}, "Usage: "}, {{"--version"}, ""},     {{"-v", "/no/such/script.play"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(' ')));
        // The program is started directly so that its standard output and error can be read
        // separately; each run may take up to 60 seconds.
        QProcess process;
        process.start(QStringLiteral(CORVANTIS_TEST_PLAY), c.args);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_EQ(process.exitCode(), 0);
        // Help and version must leave standard error empty.
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).isEmpty());
        if (*c.begins == 0) {
            EXPECT_EQ(out, version);
        } else {
            EXPECT_TRUE(out.startsWith(c.begins)) << qPrintable(out);
        }
    }
}

// The README shows the driver's --help as it is: its options and usage come
// from the parser alone.
TEST(PlayCommandLine, TheReadmeShowsTheHelpAsItIs)
{
    QProcess process;
    // Runs --help once; its output is compared with the README's text below.
    process.start(QStringLiteral(CORVANTIS_TEST_PLAY), {"--help"});
    ASSERT_TRUE(process.waitForFinished(60000));
    // The usage line names the program as it was started.
    const QString help = QString::fromUtf8(process.readAllStandardOutput())
                             .replace(QStringLiteral(CORVANTIS_TEST_PLAY), QStringLiteral("corvantis-play"));
    // After the replacement the usage line names corvantis-play, whatever path the test binary was
    // started from.
    ASSERT_TRUE(help.startsWith("Usage: corvantis-play ")) << qPrintable(help);
    QFile readme(QStringLiteral(CORVANTIS_TEST_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // The README must contain the prompt line immediately followed by the whole help text, so a
    // change to any option's text needs the README updated to match.
    EXPECT_TRUE(QString::fromUtf8(readme.readAll()).contains("$ corvantis-play --help\n" + help))
        << "the README should show, after \"$ corvantis-play --help\":\n"
        << qPrintable(help);
}

// The README's table of script actions names the actions the driver reads,
// every one and no other: the first word of each form in its first column.
TEST(PlayCommandLine, TheReadmeListsTheDriversActions)
{
    QFile readme(QStringLiteral(CORVANTIS_TEST_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // The table is found by its exact header and separator lines; table + 1 skips the leading
    // newline and mid(2) skips those two lines.
    const qsizetype table = text.indexOf("\n| Action | What it does |\n|---|---|\n");
    ASSERT_GE(table, 0) << "the README's table of actions was not found";
    QStringList documented;
    // Captures a lowercase word right after a backtick, such as "weapon" from "`weapon
    // select|increase NAME`", so only the first word of each form counts.
    static const QRegularExpression form(QStringLiteral("`([a-z][a-z-]*)"));
    for (const QString& row : text.mid(table + 1).split('\n').mid(2)) {
        // The first line that does not start with '|' ends the table.
        if (!row.startsWith('|'))
            break;
        // An escaped "\|" inside the first cell has no spaces around it.
        for (auto match = form.globalMatch(row.section(" | ", 0, 0)); match.hasNext();)
            documented << match.next().captured(1);
    }
    // Several forms sharing a first word count as one action.
    documented.removeDuplicates();
    QStringList read;
    // The driver's own list of action names is the other side of the comparison.
    for (const Script::Action& action : Script::actions())
        read << QString::fromLatin1(action.name);
    documented.sort();
    read.sort();
    // Both lists are sorted and joined, so row order does not matter and a failure prints both
    // lists in full.
    EXPECT_EQ(documented.join(' ').toStdString(), read.join(' ').toStdString());
}

// Character i of a batch plays seed N + i, which must not wrap round past
// the largest seed into the characters of seed 0.
TEST(PlayErrors, ABatchWhoseSeedsPassTheLargestIsRefused)
{
    // 18446744073709551615 is 2^64 − 1: from ...614 a count of 2 plays ...614 and ...615 and is
    // accepted, a count of 3 would need ...616 and is refused; from ...615 only a count of 1 fits.
    const struct {
        const char* seed;
        const char* count;
        int exitCode;
    } cases[] = {
        {"18446744073709551615", "1", 0},
        {"18446744073709551614", "2", 0},
        {"18446744073709551615", "2", 2},
        {"18446744073709551614", "3", 2},
    };
    // One temporary folder serves as the output of every accepted batch.
    QTemporaryDir out;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed + std::string(" + ") + c.count);
        QProcess batch;
        batch.start(QStringLiteral(CORVANTIS_TEST_PLAY), {"auto", "--seed", c.seed, "--count", c.count, "--out", out.path()});
        ASSERT_TRUE(batch.waitForFinished(60000));
        const QString err = QString::fromUtf8(batch.readAllStandardError());
        EXPECT_EQ(batch.exitCode(), c.exitCode) << qPrintable(err);
        // A refused batch prints the usage and plays nothing, so its standard output stays empty.
        if (c.exitCode == 2) {
            EXPECT_TRUE(err.contains("Usage:")) << qPrintable(err);
            EXPECT_TRUE(batch.readAllStandardOutput().isEmpty()) << "no character played";
        }
    }
}

TEST(PlayErrors, AScriptErrorNamesItsLineAfterRunningTheLinesBefore)
{
    struct Case {
        const char* script;
        int line;
        const char* reason; // a piece of the message
    };
    const Case cases[] = {
        {"continue\n", 1, "hidden"},
        {"# comment\n\nroll\nselect ServiceRadioButton 5\n", 4, "no radio button"},
        {"roll\npress NAButton\n", 2, "not on the shown page"},
        {"dice 3 7\n", 1, "1 to 6"},
        {"roll\ndump\nfly away\n", 3, "unknown action"},
        {"tl 16\n", 1, "tech level"},
        {"sex Other\n", 1, "Male or Female"},
        {"menu FileQuit\n", 1, "no menu command"},
        {"roll\ncheck ServiceRadioButton on\n", 2, "no check box"},
        {"select ServiceRadioButton\n", 1, "usage: select CONTROL INDEX"},
        {"check NACheckBox maybe\n", 1, "usage: check CONTROL on|off"},
        {"dice\n", 1, "usage: dice N N ..."},
        {"pick\n", 1, "usage: pick SKILL"},
        {"weapon choose Blade\n", 1, "usage: weapon select|increase NAME"},
        {"print\n", 1, "usage: print FILE"},
    };
    for (const Case& c : cases) {
        const PlayRun run = playScript(c.script);
        EXPECT_EQ(run.exitCode, 3) << c.script;
        EXPECT_TRUE(run.err.contains(QString("line %1:").arg(c.line))) << c.script << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(c.reason)) << c.script << qPrintable(run.err);
    }
    EXPECT_EQ(playScript("roll\ndump\nfly away\n").dumps.size(), 1);
}

TEST(PlayErrors, AMissingDatabaseIsReportedAsTheWindowWouldAndTheRunGoesOn)
{
    // With a resources folder that does not exist, each of the two rolls reports the database
    // failure as a message, yet the run exits with 0 and the last dump is still written.
    const PlayRun run = playScript("roll\nroll\ndump\n", {"--resources", "/nonexistent/Resources"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 1);
    const QJsonArray messages = run.dumps[0]["messages"].toArray();
    ASSERT_EQ(messages.size(), 2) << "one folded box per roll";
    // The message text begins with the database error as the window would show it.
    EXPECT_TRUE(messages[0].toString().startsWith("Database Error: 14\n\nunable to open database file"));
    EXPECT_EQ(run.dumps[0]["header"].toObject()["AgeText"].toString(), "18");
    // No characteristics are set, while the header age still shows 18.
    EXPECT_TRUE(run.dumps[0]["characteristics"].toObject().isEmpty());
}

TEST(PlayIsolation, TheDriverNeverWritesTheResourceFoldersCharacter)
{
    // A temporary character database gets a copy of the built staticdata.rsd beside it, so its
    // folder can serve as the resources folder.
    TempCharacterDb db;
    QFile::copy(QDir(builtResources()).filePath("staticdata.rsd"), QDir(db.folder()).filePath("staticdata.rsd"));
    // Hashes the character database file with SHA-256, so a change to any byte of it is seen.
    auto digest = [&] {
        QFile file(db.path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray before = digest();
    // The script rolls, closes and dumps; the database's hash must be the same after the run as
    // before.
    const PlayRun run = playScript("roll\nclose\ndump\n", {"--resources", db.folder()});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    EXPECT_EQ(digest(), before);
    // "close" reset the driver's own copy.
    EXPECT_EQ(run.dumps[0]["characteristics"].toObject()["Age"].toInt(), 0);
    EXPECT_TRUE(run.dumps[0]["log"].toArray().isEmpty());
}

} // namespace
