// The journal and undo: a character's journal is a script that makes the
// character again, and undo takes a window back step by step to exactly
// where it was before each step, across a new "Roll" too.
#include "wizard/Journal.h"
#include "app/Shell.h"
#include "play/AutoPlayer.h"
#include "play/Dump.h"
#include "play/Script.h"
#include "tests/CharacterState.h"
#include "tests/Fixtures.h"
#include "tests/PlayRunner.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The keys, and within an object its members, whose values differ.
QStringList differences(const QJsonObject& a, const QJsonObject& b)
{
    QStringList keys;
    for (const QString& key : a.keys()) {
        if (a.value(key) == b.value(key))
            continue;
        const QJsonObject x = a.value(key).toObject(), y = b.value(key).toObject();
        const QStringList inner = x.isEmpty() ? QStringList() : differences(x, y);
        keys << (inner.isEmpty() ? key : key + QLatin1Char('.') + inner.join(QLatin1Char('/')));
    }
    return keys;
}

struct Window {
    TempCharacterDb db;
    RandomPlayer player{{Policy::Random, std::nullopt, true}};
    Session session{{builtResources(), db.path(), true}, player};
    Main& main = session.main();
};

TEST(Journal, IsAScriptThatMakesTheCharactersAgainAndUndoRetracesIt)
{
    Window played;
    for (std::uint64_t seed : {42, 40}) // three terms, then two
        ASSERT_TRUE(played.player.play(played.main, played.session.dice(), seed));
    const std::vector<JournalStep> steps = played.main.journal();

    // The steps, run one by one as a script at a fresh window, with the
    // state before each.
    TempCharacterDb db;
    PlayHost host;
    Session fresh{{builtResources(), db.path(), true}, host};
    Shell shell(fresh.main());
    Script script(fresh.main(), shell, host, [](const QByteArray&) {});
    std::vector<QJsonObject> before;
    for (const JournalStep& step : steps) {
        before.push_back(characterState(fresh.main()));
        const auto error = script.run(step.lines());
        ASSERT_FALSE(error) << qPrintable(error->reason) << " in " << qPrintable(step.lines().join(" / "));
    }
    EXPECT_EQ(characterState(fresh.main()), characterState(played.main));
    EXPECT_EQ(journal::script(fresh.main().journal()).toStdString(), journal::script(steps).toStdString());

    // Each undo goes back to before the last step that changed the
    // character, the second "Roll" and the first included.
    std::size_t left = steps.size();
    int undone = 0;
    while (left > 0) {
        while (left > 0 && !steps[left - 1].changed)
            --left;
        if (left == 0)
            break;
        --left;
        ASSERT_TRUE(played.main.undo());
        ++undone;
        const QJsonObject now = characterState(played.main);
        ASSERT_EQ(now, before[left]) << "undo " << undone << " took back " << qPrintable(steps[left].action)
                                     << "; differing: " << qPrintable(differences(now, before[left]).join(", "));
    }
    EXPECT_GT(undone, 30);
    EXPECT_TRUE(played.main.journal().empty());
    EXPECT_FALSE(played.main.undo());
    // Redo takes the steps again, to the very end of the second career.
    while (played.main.redo()) {
    }
    EXPECT_EQ(characterState(played.main), characterState(fresh.main()));
}

TEST(Journal, TheNextRollAfterAnUndoIsANewRollAndTheDriverUndoes)
{
    const PlayRun run = playScript("dice 4 4 4 4 4 4 4 4 4 4 4 4\nroll\nselect ServiceRadioButton 2\ndump\n"
                                   "dice 6 6\ncontinue\nundo\ndump\ncontinue\ndump\nundo\nundo\ndump\nundo\n",
                                   {"--seed", "5"});
    EXPECT_EQ(run.exitCode, 3) << qPrintable(run.err); // the last undo has nothing left to take back
    EXPECT_TRUE(run.err.contains(QStringLiteral("there is no step to undo"))) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 4);
    // Undoing the enlistment leaves the page as it was, Planetary selected.
    EXPECT_EQ(run.dumps[1], run.dumps[0]);
    // Continue again rolls afresh from the generator, not the undone 6 6.
    EXPECT_EQ(run.dumps[2].value(QStringLiteral("page")).toInt(), 1);
    EXPECT_NE(run.dumps[2].value(QStringLiteral("rolls")), run.dumps[0].value(QStringLiteral("rolls")));
    // Back before the "Roll": the empty window of a fresh start.
    EXPECT_TRUE(run.dumps[3].value(QStringLiteral("log")).toArray().isEmpty());
    EXPECT_FALSE(run.dumps[3].value(QStringLiteral("placard_visible")).toBool());
}

// Two hundred characters of one sitting, each saved with its journal and
// opened at another window, which replays the journal and finds the same
// character; a value changed in a file, or a journal taken out, is seen.
TEST(Journal, OpeningAFileReplaysItsJournalAndFindsTheSameCharacter)
{
    const QTemporaryDir folder;
    Window played;
    TempCharacterDb db;
    PlayHost host;
    Session opener{{builtResources(), db.path(), true}, host};
    Main& main = opener.main();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        ASSERT_TRUE(played.player.play(played.main, played.session.dice(), seed));
        const QString path = folder.filePath(QStringLiteral("c%1.vcx2").arg(seed));
        ASSERT_TRUE(played.main.saveTo(path));
        main.action([&] { main.openFrom(path); });
        ASSERT_EQ(main.journalCheck().result, JournalCheck::Result::Verified)
            << seed << ": " << qPrintable(main.journalCheck().detail);
        // Every die of the career, counted from the journal as saved.
        qsizetype dice = 0;
        for (const QString& line : played.main.characterJournal().split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("dice ")))
                dice += line.count(QLatin1Char(' '));
        EXPECT_EQ(main.journalCheck().tally.dice, dice) << seed;
        EXPECT_EQ(main.form().currentPage(), Page::Final);
    }
    // An undo after opening goes back into the file's journal: the window as
    // it was before the career's last step.
    ASSERT_TRUE(main.undo());
    EXPECT_FALSE(main.log().lines().isEmpty());
    EXPECT_NE(main.log().lines(), played.main.log().lines());

    QFile file(folder.filePath(QStringLiteral("c200.vcx2")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray cash =
        QRegularExpression(QStringLiteral("cash=\"[0-9]*\"")).match(QString::fromUtf8(bytes)).captured().toUtf8();
    struct Case {
        QByteArray from, to;
        JournalCheck::Result result;
        const char* detail;
        const char* verdict;
    };
    const Case tampered[] = {
        {cash, "cash=\"99999\"", JournalCheck::Result::Differs, "cash: 99999 in the file", "Edited outside the program"},
        {"<journal", "<x_journal", JournalCheck::Result::NoJournal, "", "No journal: not checked"},
        {"apparent_age=\"", "apparent_age=\"9", JournalCheck::Result::Differs, "apparent_age: \"9",
         "Edited outside the program"},
        {"psionics_trained=\"No\"", "psionics_trained=\"Yes\"", JournalCheck::Result::Differs,
         "psionics_trained: yes in the file, no replayed", "Edited outside the program"},
    };
    for (const Case& c : tampered) {
        const QString path = folder.filePath(QStringLiteral("tampered.vcx2"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(bytes).replace(c.from, c.to));
        out.close();
        main.action([&] { main.openFrom(path); });
        EXPECT_EQ(main.journalCheck().result, c.result) << c.verdict;
        EXPECT_EQ(main.journalCheck().detail.left(static_cast<qsizetype>(qstrlen(c.detail))), QLatin1String(c.detail))
            << main.journalCheck().detail.toStdString();
        EXPECT_EQ(main.journalCheck().verdict(), QLatin1String(c.verdict));
        // The file's character is shown as it is read, whatever its journal.
        EXPECT_EQ(main.form().currentPage(), Page::Final);
        EXPECT_EQ(main.form().at(ctl::NameText).caption(), played.main.form().at(ctl::NameText).caption());
    }
}

// The driver's verify: 0 and "verified", 1 and the first difference, 2 for
// a file without a journal.
// Redo takes an undone step again exactly, its dice included; an action in
// between forgets what was undone.
TEST(Journal, RedoTakesTheUndoneStepAgainUntilAnotherActionIsTaken)
{
    const PlayRun run = playScript("dice 4 4 4 4 4 4 4 4 4 4 4 4\nroll\nselect ServiceRadioButton 2\n"
                                   "dice 6 5\ncontinue\ndump\nundo\nredo\ndump\nundo\ncontinue\nredo\n",
                                   {"--seed", "8"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("line 12: there is no undone step to take again"))) << qPrintable(run.err);
    ASSERT_EQ(run.dumps.size(), 2);
    EXPECT_EQ(run.dumps[1], run.dumps[0]);
}

TEST(Journal, TheDriverVerifiesAFile)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("k.vcx2"));
    const PlayRun saved = playScript(QStringLiteral("name Kira\nroll\nsave %1\n").arg(path).toUtf8(), {"--seed", "3"});
    ASSERT_EQ(saved.exitCode, 0) << qPrintable(saved.err);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const auto verify = [&](const QByteArray& content) {
        const QString copy = folder.filePath(QStringLiteral("copy.vcx2"));
        QFile out(copy);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        QProcess process;
        process.start(QStringLiteral(CORVANTIS_TEST_PLAY), {QStringLiteral("verify"), copy});
        EXPECT_TRUE(process.waitForFinished(30000));
        return std::pair{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
    };
    // Saved on the navy page: verified, and taken up there.
    EXPECT_EQ(verify(bytes), std::pair(0, QStringLiteral("verified: 12 dice, unfinished (page 0)")));
    const auto [status, said] = verify(QByteArray(bytes).replace("name=\"Kira\"", "name=\"Kora\""));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(said.startsWith(QLatin1String("differs: name: \"Kora\" in the file, \"Kira\" replayed"))) << qPrintable(said);
    EXPECT_EQ(verify(QByteArray(bytes).replace("<journal", "<notes")), std::pair(2, QStringLiteral("no journal")));
}

} // namespace
