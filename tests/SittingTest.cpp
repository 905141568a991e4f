// A whole sitting at one window: many characters rolled one after another
// must each come out exactly as the same character rolled at a fresh start.
#include "app/Shell.h"
#include "play/AutoPlayer.h"
#include "play/Dump.h"
#include "tests/CharacterState.h"
#include "tests/Fixtures.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

// Every control of every page, the header included, as one line each.
QStringList formState(Main& main)
{
    QStringList state;
    for (const auto& control : main.form().controls())
        state << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(control->key(), control->caption(), control->items().join(QLatin1Char(',')))
                     .arg(control->enabled())
                     .arg(control->checked())
                     .arg(control->visible())
                     .append(QLatin1Char('|') + QString::number(control->currentItem()));
    return state;
}

// One window with a player at it.
struct Table {
    TempCharacterDb db;
    // The player types no names: a name stays in the header from one
    // character to the next, as a person's would.
    RandomPlayer player{{Policy::Random, std::nullopt, false}};
    Session session{{builtResources(), db.path(), true}, player};
    Dice& dice = session.dice();
    Main& main = session.main();

    // What the window shows right after each "Roll", and at the end.
    std::vector<QStringList> afterRoll;
    QJsonObject finished;
};

using Character = std::function<void(Table&)>;

Character random(std::uint64_t seed)
{
    return [seed](Table& table) {
        const bool done = table.player.play(table.main, table.dice, seed,
                                            [&](int, const QString& button, const RandomPlayer::ActionTime&) {
                                                if (button == ctl::UPPButton)
                                                    table.afterRoll.push_back(formState(table.main));
                                            });
        EXPECT_TRUE(done) << seed;
    };
}

// Every navy refuses: the three closed navies must not stay closed.
void failsEveryNavy(Table& table)
{
    Main& main = table.main;
    main.select(ctl::SexRadioButton, 1);
    main.popup(ctl::HomeTLPopupMenu, 3);
    for (int i = 0; i < 12; ++i)
        table.dice.queue(2); // every characteristic 4: no enlistment modifier
    main.press(ctl::UPPButton);
    table.afterRoll.push_back(formState(main));
    for (int navy = 0; navy < 3; ++navy) {
        table.dice.queue(1);
        table.dice.queue(1);
        main.press(ctl::ServiceButton);
    }
    EXPECT_EQ(main.log().lines().last(), "Press Roll to start over");
}

void play(Table& table, const Character& character)
{
    table.afterRoll.clear();
    character(table);
    table.finished = characterState(table.main);
}

TEST(Sitting, EachCharacterOfASittingIsTheOneAFreshStartGives)
{
    std::vector<Character> characters{failsEveryNavy};
    for (std::uint64_t seed = 9000; seed < 9060; ++seed) {
        characters.push_back(random(seed));
        if (seed % 20 == 0)
            characters.push_back(failsEveryNavy);
    }

    Table sitting;
    for (size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "character " << i + 1);
        play(sitting, characters[i]);
        Table fresh;
        play(fresh, characters[i]);
        ASSERT_EQ(sitting.afterRoll.size(), fresh.afterRoll.size());
        for (size_t roll = 0; roll < fresh.afterRoll.size(); ++roll)
            EXPECT_EQ(sitting.afterRoll[roll], fresh.afterRoll[roll]);
        EXPECT_EQ(sitting.finished, fresh.finished);
        if (sitting.finished != fresh.finished)
            break; // one difference says enough; the rest would follow from it
    }
}

} // namespace
