// The journal and undo: a character's journal is a script that makes the
// character again, and undo takes a window back step by step to exactly
// where it was before each step, across a new "Roll" too.
#include "wizard/Journal.h"
#include "app/Shell.h"
#include "play/AutoPlayer.h"
#include "play/Dump.h"
#include "play/Script.h"
#include "tests/Fixtures.h"
#include "tests/PlayRunner.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The character and the window as the driver sees them; the menu and the
// messages belong to the run.
QJsonObject characterState(Main& main)
{
    Shell shell(main);
    QJsonObject state = QJsonDocument::fromJson(dumpState(main, shell, {})).object();
    state.remove(QStringLiteral("menu"));
    state.remove(QStringLiteral("messages"));
    return state;
}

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
    RandomPlayer player;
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
    EXPECT_FALSE(played.main.undo() && !played.main.journal().empty());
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

} // namespace
