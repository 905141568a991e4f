// The main window's logic, headless: "Roll", ResetData, the page dispatcher
// and the folding of database errors into one box per distinct message.
#include "app/Shell.h"
#include "tests/Fixtures.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Host.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QTemporaryDir>

namespace {

// Answers the wizard's questions without a user: the first weapon and the first offered skill are
// taken, and `QList::value(0)` yields an empty string on an empty list rather than reading out of
// range.
class RecordingHost : public Host {
public:
    WeaponChoice pickWeapon(const QStringList& weapons, const std::function<QString(const QString&)>&,
                            const std::function<bool(const QString&)>&) override
    {
        return {weapons.value(0), false};
    }
    QString pickSkill(const QString&, const QStringList& offered, const std::function<QString(const QString&)>&) override
    {
        return offered.value(0);
    }
    // Each call appends one list, so `calls.size()` counts the actions that showed boxes and
    // `calls[i].size()` counts the boxes of one action, as the error tests below check.
    void showMessages(const QStringList& texts) override { calls << texts; }
    // Counts every question and answers with `discard`.
    bool confirmDiscard() override
    {
        ++questions;
        return discard;
    }
    QList<QStringList> calls; // one entry per user action that showed boxes
    int questions = 0;
    // True by default, so a roll replaces the character unless a test sets it to false.
    bool discard = true;
};

// Members are built in declaration order: `db` and `host` must precede `session`, which takes the
// database path and the host, and `dice` and `main` are references into `session`, so they must
// follow it.
class WizardTest : public ::testing::Test {
protected:
    // A fixed seed makes any dice a test does not queue fall the same way on every run.
    WizardTest() { dice.reseed(3); }

    // Queued faces are used in order, two per characteristic, so twelve faces make a full roll:
    // {3, 4, 6, 6, ...} gives Strength 3+4=7, then Dexterity 6+6=12.
    void roll(std::initializer_list<int> faces)
    {
        for (int face : faces)
            dice.queue(face);
        main.press(ctl::UPPButton);
    }

    TempCharacterDb db;
    RecordingHost host;
    Session session{{builtResources(), db.path()}, host};
    Dice& dice = session.dice();
    Main& main = session.main();
};

TEST_F(WizardTest, BeforeTheFirstRollNoPageCanBeUsed)
{
    EXPECT_EQ(main.form().currentPage(), Page::Service);
    EXPECT_FALSE(main.form().at(ctl::NavyPlacard).visible());
    EXPECT_FALSE(main.usable(main.form().at(ctl::ServiceButton)));
    EXPECT_FALSE(main.usable(main.form().at(ctl::ServiceRadioButton, 0)));
    EXPECT_TRUE(main.usable(main.form().at(ctl::UPPButton)));
}

TEST_F(WizardTest, RollMakesANewCharacterOnPageZero)
{
    // The second sex button is chosen before the roll, so Social 12 yields "Baroness".
    main.select(ctl::SexRadioButton, 1);
    // Strength 7, Dexterity 12, Endurance 2, Intelligence 10, Education 11, Social 12.
    roll({3, 4, 6, 6, 1, 1, 5, 5, 5, 6, 6, 6});
    const Form& form = main.form();
    // The log writes values over 9 as letters: 12 is C, 10 is A and 11 is B. The term line is the
    // ninth line (index 8) and the only bold one.
    EXPECT_EQ(main.log().lines(),
              QStringList({"Age=18", "Strength=7", "Dexterity=C", "Endurance=2", "Intelligence=A", "Education=B",
                           "Social Standing=C", "Noble Title=Baroness", "Term 0 Assignment 0"}));
    EXPECT_EQ(main.log().boldLines(), QSet<int>({8}));
    Form& f = main.form();
    EXPECT_EQ(f.at(ctl::AgeText).caption(), "18");
    EXPECT_EQ(f.at(ctl::DexText).caption(), "C");
    EXPECT_EQ(f.at(ctl::SocText).caption(), "C");
    EXPECT_EQ(f.at(ctl::NobilityText).caption(), "Baroness");
    EXPECT_EQ(f.at(ctl::TermText).caption(), "0");
    EXPECT_EQ(form.currentPage(), Page::Service);
    EXPECT_TRUE(f.at(ctl::NavyPlacard).visible());
    EXPECT_TRUE(f.at(ctl::ServiceRadioButton, 0).checked());
    EXPECT_TRUE(main.usable(f.at(ctl::ServiceButton)));
    // The store keeps the number while the form shows the letter.
    EXPECT_EQ(storeOf(main).GetInt(Number::Dexterity), 12);
    EXPECT_EQ(storeOf(main).GetInt(Number::Age), 18);
    // No boxes were shown, so no database error occurred.
    EXPECT_TRUE(host.calls.isEmpty());
}

TEST_F(WizardTest, RollDiscardsTheWholePreviousCharacter)
{
    roll({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    CharacterStore& store = storeOf(main);
    store.AddSkill("Pilot");
    store.AddBenefit("Low Passage");
    store.AddXT("Flight");
    store.SaveBool(Flag::Officer, true);
    store.SaveInt(Number::Rank, 4);
    store.SaveStr(Text::NavyType, "Imperial");
    main.form().at(ctl::NavyText).setCaption("Imperial");
    // Engine flags and control states live outside the store, so the reset must clear them
    // separately.
    engineOf(main).flags.Promoted = true;
    engineOf(main).flags.DecorationDM = 3;
    main.form().at(ctl::NARadioButton, 0).setEnabled(false);
    main.form().at(ctl::HonorsLabel5).setEnabled(false);
    main.form().at(ctl::ServiceRadioButton, 2).setChecked(true);

    // This gives eight lines: Age, six characteristics and the term line. Social 2+2=4 earns no
    // title line.
    roll({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    EXPECT_EQ(main.log().lines().first(), "Age=18");
    EXPECT_EQ(main.log().lines().size(), 8);
    EXPECT_TRUE(store.GetSkills().isEmpty());
    EXPECT_TRUE(store.GetBenefits().isEmpty());
    EXPECT_TRUE(store.CrossTrainingRows().isEmpty());
    EXPECT_FALSE(store.GetBool(Flag::Officer));
    EXPECT_EQ(store.GetInt(Number::Rank), 0);
    EXPECT_EQ(store.GetString(Text::NavyType), "");
    EXPECT_EQ(main.form().at(ctl::NavyText).caption(), "");
    EXPECT_FALSE(engineOf(main).flags.Promoted);
    EXPECT_EQ(engineOf(main).flags.DecorationDM, 0);
    EXPECT_TRUE(main.form().at(ctl::NARadioButton, 0).enabled());
    EXPECT_TRUE(main.form().at(ctl::HonorsLabel5).enabled());
    EXPECT_TRUE(main.form().at(ctl::ServiceRadioButton, 0).checked());
    EXPECT_FALSE(main.form().at(ctl::ServiceRadioButton, 2).checked());
}

// "Roll" asks before it replaces a character worth keeping, and only then.
TEST_F(WizardTest, RollAsksBeforeDiscardingACharacterInProgress)
{
    const auto ones = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    roll(ones);
    // With no character yet, `confirmDiscard` is not called.
    EXPECT_EQ(host.questions, 0) << "nothing to keep before the first character";

    host.discard = false;
    const QStringList kept = main.log().lines();
    roll({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(main.log().lines(), kept) << "a refused discard changes nothing";
    // The refused roll used none of the twelve faces. The queue is cleared so they cannot feed
    // later rolls.
    EXPECT_EQ(dice.queued(), 12u) << "and rolls no die";
    dice.clearQueue();

    QTemporaryDir dir;
    // `DoSave` runs inside `main.action`, so any database error is collected into that action's
    // boxes.
    const auto save = [&] { main.action([&] { fileOf(main).DoSave(dir.filePath("saved.vcx2")); }); };
    save();
    roll(ones);
    // The roll went ahead without a question, because the character was saved. `discard` is still
    // false here.
    EXPECT_EQ(host.questions, 1) << "a saved character is not lost";
    save();
    main.type(ctl::NameText, "Kira");
    const QStringList named = main.log().lines();
    roll(ones);
    // Typing a name after the save counts as a change, so the roll asks again. The refusal leaves
    // the named log intact.
    EXPECT_EQ(host.questions, 2) << "a change since the save is";
    EXPECT_EQ(main.log().lines(), named);
    dice.clearQueue();

    // A freshly opened character counts as unchanged, so the next roll does not ask.
    main.action([&] { fileOf(main).DoOpen(dir.filePath("saved.vcx2")); });
    roll(ones);
    EXPECT_EQ(host.questions, 2) << "an opened character is unchanged";

    // Killed in action: the player is told to roll again.
    main.setHeaderText(HeaderField::Branch, "Line");
    dice.queue(1);
    dice.queue(1);
    // With the Line branch and two queued 1s, the Battle assignment kills the character.
    main.action([&] { engineOf(main).DoAssignment("Battle"); });
    ASSERT_EQ(main.log().lines().last(), "Press Reset to start over");
    roll(ones);
    EXPECT_EQ(host.questions, 2);

    // Every navy refuses: the same.
    for (int navy = 0; navy < 3; ++navy) {
        dice.queue(1);
        dice.queue(1);
        main.press(ctl::ServiceButton);
    }
    ASSERT_EQ(main.log().lines().last(), "Press Roll to start over");
    roll(ones);
    EXPECT_EQ(host.questions, 2);
    // Eight lines again, because the all-ones roll earns no title.
    EXPECT_EQ(main.log().lines().size(), 8);
}

TEST_F(WizardTest, ClosingLeavesAnEmptyCharacter)
{
    roll({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    storeOf(main).AddSkill("Pilot");
    storeOf(main).SaveBool(Flag::Pension, true); // the file's flag survives a reset
    // `Event_Close` resets the whole character and the log. Only the Pension flag set above keeps
    // its value.
    main.Event_Close();
    CharacterStore& store = storeOf(main);
    for (const auto& [name, value] : store.AttributeRows("Characteristics"))
        EXPECT_EQ(value, "0") << qPrintable(name);
    for (const auto& [name, value] : store.AttributeRows("Booleans"))
        EXPECT_EQ(value, name == "Pension" ? "1" : "0") << qPrintable(name);
    for (const auto& [name, value] : store.AttributeRows("Strings"))
        EXPECT_EQ(value, "") << qPrintable(name);
    EXPECT_TRUE(store.SkillRows().empty());
    EXPECT_TRUE(main.log().lines().isEmpty());
}

TEST_F(WizardTest, HeaderChoicesDoNotTouchTheCharacterDatabase)
{
    roll({2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3});
    const auto before = storeOf(main).AttributeRows("Characteristics");
    main.type(ctl::NameText, "Ada Varro");
    main.popup(ctl::HomeTLPopupMenu, 3);
    main.select(ctl::SexRadioButton, 1);
    EXPECT_EQ(storeOf(main).AttributeRows("Characteristics"), before);
    // Popup index 3 gives tech level 12.
    EXPECT_EQ(main.homeTechLevel(), 12);
    EXPECT_EQ(main.form().at(ctl::NameText).caption(), "Ada Varro");
    EXPECT_EQ(main.form().at(ctl::NobilityText).caption(), ""); // no new title until Social changes
}

TEST_F(WizardTest, SettingTheShownPageRunsItsEntryLogicAgain)
{
    roll({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    // With no service checked, re-entering the page must disable the Service button. Selecting a
    // service enables it again.
    main.form().at(ctl::ServiceRadioButton, 0).setChecked(false);
    main.setPage(Page::Service);
    EXPECT_FALSE(main.form().at(ctl::ServiceButton).enabled());
    main.select(ctl::ServiceRadioButton, 1);
    EXPECT_TRUE(main.form().at(ctl::ServiceButton).enabled());
}

TEST_F(WizardTest, OneActionShowsEachDistinctDatabaseErrorOnceWithItsCount)
{
    // Pointing the store at a missing file makes every write fail with SQLite error 14.
    storeOf(main).setFile(db.missing());
    roll({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_EQ(host.calls.size(), 1) << "one beep and one set of boxes per action";
    ASSERT_EQ(host.calls[0].size(), 1);
    const QString& box = host.calls[0][0];
    EXPECT_TRUE(box.startsWith("Database Error: 14\n\nunable to open database file")) << qPrintable(box);
    // The repeated error is folded into one box ending with its count, such as "(N times)".
    EXPECT_TRUE(box.endsWith(" times)")) << qPrintable(box);
    // The roll goes on: the header shows the values even though none was stored.
    EXPECT_EQ(main.form().at(ctl::StrText).caption(), "2");
    EXPECT_EQ(main.log().lines().first(), "Age=18");
}

TEST_F(WizardTest, DistinctErrorsOfOneActionEachGetABox)
{
    storeOf(main).setFile(db.missing());
    rulesOf(main).setFile(QDir(db.folder()).filePath("not-a-database.rsd"));
    {
        // The scope closes the file, so the junk bytes are on disk before the rules database opens
        // it.
        QFile junk(rulesOf(main).file());
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        // 2048 'z' bytes have no SQLite header, so the rules query fails with error 26.
        junk.write(QByteArray(2048, 'z'));
    }
    // Everything inside one `action` shares one set of boxes. Boxes appear in the order each
    // distinct error first occurred.
    main.action([&] {
        engineOf(main).SetNobility(Sex::Male); // the character database fails first
        storeOf(main).SaveInt(Number::Age, 1);
        (void)rulesOf(main).select("select Male from Nobility");
    });
    ASSERT_EQ(host.calls.size(), 1);
    ASSERT_EQ(host.calls[0].size(), 2);
    EXPECT_TRUE(host.calls[0][0].startsWith("Database Error: 14"));
    // `SetNobility` and `SaveInt` both hit error 14, so one box counts two.
    EXPECT_TRUE(host.calls[0][0].endsWith("(2 times)"));
    EXPECT_TRUE(host.calls[0][1].startsWith("Database Error: 26"));
}

TEST_F(WizardTest, TheLogWindowAndTheViewMenuToggleTogether)
{
    Shell shell(main);
    // No log window exists yet, so the menu offers to show it.
    EXPECT_EQ(shell.showLogText(), "Show Log");
    roll({1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}); // the first line creates the window
    EXPECT_TRUE(shell.logWindowCreated());
    EXPECT_EQ(shell.showLogText(), "Hide Log");
    shell._ShowLogMenuItem_Action();
    EXPECT_EQ(shell.showLogText(), "Show Log");
    shell._ShowLogMenuItem_Action();
    EXPECT_EQ(shell.showLogText(), "Hide Log");
    EXPECT_EQ(main.log().lines().size(), 8) << "hiding and showing keeps the text";
    // Closing the window resets the menu text, just as the toggle does.
    shell.logWindowClosed();
    EXPECT_EQ(shell.showLogText(), "Show Log");

    // The skills window follows the same pattern without any roll: the first toggle creates and
    // shows it.
    shell._ShowSkillsMenuItem_Action();
    EXPECT_EQ(shell.showSkillsText(), "Hide Skills");
    shell.skillsWindowClosed();
    EXPECT_EQ(shell.showSkillsText(), "Show Skills");
    shell._ShowSkillsMenuItem_Action();
    EXPECT_EQ(shell.showSkillsText(), "Hide Skills");
}

} // namespace
