// The career pages on the real handlers: command, reenlistment and
// mustering out, driven with chosen dice.
#include "tests/Fixtures.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Host.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

namespace {

// A Host that answers every dialog without a person. It keeps the messages it is shown, always
// confirms a discard, and always takes the first skill and the first weapon offered.
class QuietHost : public Host {
public:
    // Appends every text so a test can read back what the user would have been shown.
    void showMessages(const QStringList& texts) override { messages << texts; }
    bool confirmDiscard() override { return true; }
    QString pickSkill(const QString&, const QStringList& offered, const std::function<QString(const QString&)>&) override
    {
        // QStringList::value gives an empty string when nothing is offered, instead of reading out
        // of range.
        return offered.value(0);
    }
    WeaponChoice pickWeapon(const QStringList& weapons, const std::function<QString(const QString&)>&,
                            const std::function<bool(const QString&)>& held) override
    {
        // Counts how often the weapon dialog opened, so a test can tell whether a blade benefit
        // reached the host at all.
        ++weaponDialogs;
        // Asks to raise the weapon only when the test has set increase and the held callback
        // reports the first weapon as already owned; otherwise it is a plain pick.
        return {weapons.value(0), increase && held(weapons.value(0))};
    }
    QStringList messages;
    int weaponDialogs = 0;
    bool increase = false;
};

// Runs the real Session and handlers on the built resources and a temporary character database,
// with QuietHost standing in for the dialogs.
class CareerPages : public ::testing::Test {
protected:
    CareerPages()
    {
        // A fixed seed keeps any roll beyond the queued faces the same from run to run.
        dice.reseed(11);
        main.form().at(ctl::NavyPlacard).setVisible(true);
    }

    void queue(std::initializer_list<int> faces)
    {
        for (int face : faces)
            dice.queue(face);
    }

    CharacterStore& store() { return storeOf(main); }
    // Without an index this reaches a single control such as a label or button; radio buttons are
    // reached by their position.
    Control& control(ControlName name, int index = -1) { return main.form().at(name, index); }

    TempCharacterDb db;
    QuietHost host;
    // Members are built in declaration order, so db and host exist before the session takes
    // db.path() and host, and the session exists before dice and main are bound to it.
    Session session{{builtResources(), db.path()}, host};
    Dice& dice = session.dice();
    Main& main = session.main();
};

TEST_F(CareerPages, TheCommandRollCountsRankAndCharacteristics)
{
    store().SaveBool(Flag::Officer, true);
    store().SaveInt(Number::Rank, 1);
    store().SaveInt(Number::Social, 11);
    store().SaveInt(Number::Intelligence, 7);
    store().SaveInt(Number::Education, 7);
    // Line needs 7; DM -2 -1 -1 +1 = -3, so 9 fails and 10 succeeds. A Crew
    // rating commissioned from the ranks keeps "Crew", the same branch.
    for (const char* branch : {"Line", "Crew"}) {
        for (const auto& [faces, command] : {std::pair{std::pair{4, 5}, false}, std::pair{std::pair{4, 6}, true}}) {
            SCOPED_TRACE(branch);
            main.setHeaderText(HeaderField::Branch, branch);
            // Stands in for the engine having chosen a command attempt on a training mission, so
            // the page can be entered directly.
            engineOf(main).flags.CommandAttempt = true;
            engineOf(main).flags.CommandAssignment = "Training";
            main.form().setCurrentPage(Page::Command);
            main.select(ctl::CommandRadioButton, 0);
            queue({faces.first, faces.second});
            // Page 5 then resolves the training mission: survive, no skill.
            queue({6, 6, 1, 1, 1, 1});
            main.press(ctl::CommandButton);
            // Streaming the first face plus the second labels a failure with the total thrown: 9
            // for the failing pair and 10 for the passing one.
            EXPECT_EQ(engineOf(main).flags.Command, command) << faces.first + faces.second;
            EXPECT_TRUE(main.log().lines().contains(command ? "Assigned to Command on a Training mission"
                                                            : "Assigned to Staff on a Training mission"));
        }
    }
}

// An officer's cross-training is in another branch; "Line" is not another
// branch to a "Crew" officer, on any of the three ways it is chosen.
TEST_F(CareerPages, CrossTrainingNeverDrawsTheBranchServedUnderItsOtherName)
{
    store().SaveBool(Flag::Officer, true);
    store().SaveStr(Text::NavyType, "Subsector");
    main.setHeaderText(HeaderField::Branch, "Crew");
    // With OfficerXT set, GetBranch draws a cross-training branch instead of keeping the one
    // served.
    engineOf(main).flags.OfficerXT = true;

    // Rolled without a choice: 1 (Line) is drawn again, 3 is Engineering.
    queue({1, 3});
    engineOf(main).GetBranch();
    EXPECT_EQ(engineOf(main).flags.OfficerXTBranch, "Engineering");
    EXPECT_EQ(main.log().lines().last(), "Next assignment in the Engineering branch");

    // Rolled on page 4: 5 (Line) again, then 6 (Flight).
    main.setPage(Page::BranchDM);
    queue({5, 6});
    main.press(ctl::BranchDMButton);
    EXPECT_EQ(engineOf(main).flags.OfficerXTBranch, "Flight");

    // Chosen on page 3: the Line/Crew button is closed.
    engineOf(main).flags.OfficerXT = true;
    main.setPage(Page::BranchSoc);
    // Button 0 is Line/Crew, the branch already served, so it stays closed; the next one stays
    // open.
    EXPECT_FALSE(control(ctl::BranchSocRadioButton, 0).enabled());
    EXPECT_TRUE(control(ctl::BranchSocRadioButton, 1).enabled());
}

TEST_F(CareerPages, ReenlistmentByTerm)
{
    struct Case {
        int term;
        bool reenlistOpen;
        const char* leaveCaption;
    };
    // Term 4 may re-enlist and leave as "Muster Out". From term 5, leaving is captioned "Retire".
    // At term 7 re-enlistment is closed.
    for (const Case& c : {Case{4, true, "Muster Out"}, Case{5, true, "Retire"}, Case{7, false, "Retire"}}) {
        store().SaveInt(Number::Term, c.term);
        main.setPage(Page::Reenlist);
        EXPECT_EQ(control(ctl::ReenlistRadioButton, 0).enabled(), c.reenlistOpen) << c.term;
        EXPECT_EQ(control(ctl::ReenlistRadioButton, 1).caption(), c.leaveCaption) << c.term;
    }
    // At term 8 the reenlist page does not stay open: entering it forces retirement and moves
    // straight to mustering out.
    store().SaveInt(Number::Term, 8);
    main.setPage(Page::Reenlist);
    EXPECT_EQ(main.form().currentPage(), Page::Muster);
    EXPECT_TRUE(store().GetBool(Flag::Retired));
    EXPECT_TRUE(main.log().lines().contains("Retired due to age"));
    EXPECT_TRUE(main.log().lines().contains("Annual retirement pay is CR10000"));
}

TEST_F(CareerPages, LeavingIsRefusedOnlyOnTwelve)
{
    store().SaveInt(Number::Term, 3);
    main.setPage(Page::Reenlist);
    main.select(ctl::ReenlistRadioButton, 1);
    // A 6 and a 6 make 12, the one total that refuses leaving. The character serves on, so the
    // term goes from 3 to 4 and a new assignment count starts.
    queue({6, 6});
    main.press(ctl::ReenlistButton);
    EXPECT_TRUE(main.log().lines().contains("Mustering out denied"));
    EXPECT_EQ(store().GetInt(Number::Term), 4);
    EXPECT_EQ(store().GetInt(Number::Assignment) >= 1, true);

    store().SaveInt(Number::Term, 5);
    main.setPage(Page::Reenlist);
    main.select(ctl::ReenlistRadioButton, 1);
    // 11 is not 12, so leaving is granted. At term 5 leaving is a retirement, and the page goes to
    // mustering out.
    queue({6, 5});
    main.press(ctl::ReenlistButton);
    EXPECT_TRUE(main.log().lines().contains("Retiring from service"));
    EXPECT_TRUE(store().GetBool(Flag::Retired));
    EXPECT_EQ(main.form().currentPage(), Page::Muster);
}

TEST_F(CareerPages, BenefitRollsFollowTermsAndRank)
{
    struct Case {
        bool officer;
        int rank, terms, total, cash;
    };
    // In these cases the cash rolls are the smaller of 3 and the total. An officer at rank 3 gets
    // one roll more than the terms served, and at rank 4 two more; the enlisted at ranks 5 and 1
    // get one roll per term.
    for (const Case& c : {Case{false, 5, 4, 4, 3}, Case{true, 3, 4, 5, 3}, Case{true, 4, 4, 6, 3}, Case{false, 1, 2, 2, 2}}) {
        store().SaveBool(Flag::Officer, c.officer);
        store().SaveInt(Number::Rank, c.rank);
        store().SaveInt(Number::Term, c.terms);
        main.setPage(Page::Muster);
        EXPECT_EQ(main.TotalRolls, c.total);
        EXPECT_EQ(main.CashRolls, c.cash);
        EXPECT_EQ(control(ctl::MusterTotalLabel).caption(), QString::number(c.total));
    }
}

TEST_F(CareerPages, TheLastCashRollSpendsTheRestOnMaterial)
{
    store().SaveBool(Flag::Officer, true);
    store().SaveInt(Number::Rank, 4);
    store().SaveInt(Number::Term, 5); // 7 rolls
    store().SaveBool(Flag::Retired, true);
    main.setPage(Page::Muster);
    EXPECT_TRUE(main.log().lines().contains("Annual retirement pay is CR4000"));
    EXPECT_EQ(store().GetInt(Number::Pension), 4000);
    // Button 1 takes cash. The faces 1 and 2 are spent on two cash rolls, which together come to
    // CR6000.
    main.select(ctl::MusterRadioButton, 1);
    queue({1, 2});
    main.press(ctl::MusterButton);
    main.press(ctl::MusterButton);
    EXPECT_EQ(store().GetInt(Number::Cash), 6000);
    EXPECT_EQ(main.form().currentPage(), Page::Muster);
    // The third cash roll, then four material rolls at once: Low Passage,
    // High Passage, +2 Edu (two steps), Rovanteers' Aid.
    queue({4, 1, 6, 3, 5});
    // The 4 is the third cash roll and adds CR10000, bringing the cash to 16000. The three cash
    // rolls close the cash button, so the four rolls left of the seven go to material in one press
    // and the page reaches Final.
    main.press(ctl::MusterButton);
    EXPECT_EQ(main.form().currentPage(), Page::Final);
    EXPECT_EQ(store().GetInt(Number::Cash), 16000);
    EXPECT_FALSE(control(ctl::MusterRadioButton, 1).enabled());
    EXPECT_EQ(store().GetBenefits(), QStringList({"Low Passage-1", "High Passage-1", "Rovanteers' Aid-1"}));
    EXPECT_EQ(main.log().lines().count("Edu +1"), 2);
}

TEST_F(CareerPages, ABladeOpensTheWeaponDialogAndAHeldBladeCanBeRaised)
{
    store().SaveInt(Number::Term, 2);
    // Two terms give two rolls. Button 0 takes material, and a 4 turns up a blade, which opens the
    // weapon dialog.
    main.setPage(Page::Muster);
    main.select(ctl::MusterRadioButton, 0);
    queue({4});
    main.press(ctl::MusterButton);
    ASSERT_EQ(host.weaponDialogs, 1);
    const QStringList benefits = store().GetBenefits();
    ASSERT_EQ(benefits.size(), 1);
    // Drops the last "-count" part of the benefit entry, so a name such as "X-1" gives "X" and any
    // hyphen inside the name is kept.
    const QString blade = benefits[0].section('-', 0, -2);
    EXPECT_TRUE(main.log().lines().contains("Weapon: " + blade));

    // The second 4 offers the same blade again. Because it is already held, the host now asks to
    // raise it, and the blade skill reaches level 1.
    host.increase = true;
    queue({4});
    main.press(ctl::MusterButton);
    EXPECT_EQ(store().SkillLevel(blade), 1);
    EXPECT_TRUE(main.log().lines().contains(blade + " +1"));
    EXPECT_EQ(main.form().currentPage(), Page::Final);
}

TEST_F(CareerPages, ARuleDatabaseWithoutBladesSaysSoAndSpendsTheRoll)
{
    // Points the rules at a missing file so that no blade can be read. The single roll of a
    // one-term character must still be used up.
    rulesOf(main).setFile(db.missing());
    store().SaveInt(Number::Term, 1);
    main.setPage(Page::Muster);
    main.select(ctl::MusterRadioButton, 0);
    queue({4});
    main.press(ctl::MusterButton);
    EXPECT_EQ(main.form().currentPage(), Page::Final) << "the roll is spent";
    EXPECT_EQ(host.weaponDialogs, 0);
}

TEST_F(CareerPages, CrossTrainingWaitsForABranch)
{
    // With Crew already served, button 0 (Line/Crew) is closed, and the button that goes on stays
    // closed until a branch is selected.
    store().SaveStr(Text::Branch, "Crew");
    main.setPage(Page::BranchXT);
    EXPECT_FALSE(control(ctl::BranchXTRadioButton, 0).enabled());
    EXPECT_FALSE(control(ctl::BranchXTButton).enabled());
    main.select(ctl::BranchXTRadioButton, 1);
    EXPECT_TRUE(control(ctl::BranchXTButton).enabled());
}

} // namespace
