// The character panel's summary: what the character holds, read from the
// database, and what has become of it, read from the log and the page.
#include "batch/PlayHost.h"
#include "tests/Fixtures.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

namespace {

// Fixture giving each test a fresh temporary character database, a PlayHost and a Session built on
// the built resources; members are built in declaration order, so db and host already exist when
// session is built from them, and main is bound only after session exists.
class Summary : public ::testing::Test {
protected:
    // Writes the log, the navy header, the Retired flag and the page, then reads the state from
    // characterSummary(); because every call writes all four, one case's log, page or flag never
    // carries over into the next on the same main.
    QString stateAfter(const QStringList& log, Page page, bool retired = false)
    {
        // The lines become one text, e.g. {"Age=18", "Term 1 Assignment 1"} gives "Age=18\nTerm 1
        // Assignment 1".
        main.setLogText(log.join(QLatin1Char('\n')));
        // The navy is given the same value in every case, so cases differ only in log, page and
        // flag.
        main.setHeaderText(HeaderField::Navy, QStringLiteral("Imperial"));
        storeOf(main).SaveBool(Flag::Retired, retired);
        main.form().setCurrentPage(page);
        return main.characterSummary().state;
    }

    TempCharacterDb db;
    PlayHost host;
    // The arguments are the built resources, the temporary database's path and true, with host
    // alongside.
    Session session{{builtResources(), db.path(), true}, host};
    Main& main = session.main();
};

TEST_F(Summary, TellsWhatBecameOfTheCharacter)
{
    // Nothing has been rolled yet, before any stateAfter call changes the log or the page.
    EXPECT_EQ(main.summary().state, "Not yet rolled");
    const QStringList service = {"Age=18", "Term 1 Assignment 1", "Assigned to Strike mission"};
    struct Case {
        QStringList log;
        Page page;
        bool retired;
        const char* state;
    };
    // Each row gives a log, a page, the Retired flag and the state expected; the injury rows
    // differ only in how far the log runs past the injury, and "Term 2 Assignment 1" ends it.
    const Case cases[] = {
        {service, Page::Assignment, false, "In service"},
        {service + QStringList{"Character injured"}, Page::Survival, false, "In service, injured this term"},
        // An injury lasts the term, its later assignments too, and no longer.
        {service + QStringList{"Character injured", "Term 1 Assignment 2", "Term 1 Assignment 3"}, Page::Survival, false,
         "In service, injured this term"},
        {service + QStringList{"Character injured", "Term 1 Assignment 4", "Term 2 Assignment 1"}, Page::Survival, false,
         "In service"},
        {service + QStringList{"Character suffered death", "Press Reset to start over"}, Page::Final, false, "Died"},
        {{"Age=18", "Failed all enlistment attempts", "Press Roll to start over"},
         Page::Service,
         false,
         "Refused by every navy"},
        {service + QStringList{"Mustering out of service"}, Page::Muster, false, "Mustering out"},
        {service + QStringList{"Mustering out of service", "Benefit: Low Passage"}, Page::Final, false, "Mustered out"},
        // A file saved partway and opened without its journal: it never left.
        {service, Page::Final, false, "Unfinished"},
        {service + QStringList{"Retiring from service"}, Page::Final, true, "Retired"},
    };
    // On a failure, the case's log joined by " / " is printed to tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(stateAfter(c.log, c.page, c.retired), c.state) << c.log.join(" / ").toStdString();
}

// A crewman injured in the second assignment of his first term: still
// injured this term in its third and fourth, and at reenlistment; healed
// once the second term begins.
TEST_F(Summary, AnInjuryLastsTheTermItHappenedIn)
{
    // Queues the given dice faces, then acts: "continue" presses whichever continue button the
    // page shows, "roll" presses the UPP button, and any other text is read as an index to select
    // on the named control; the ASSERT inside only leaves the lambda, not the test.
    const auto play = [this](std::initializer_list<int> faces, const QString& action, const QString& name = {}) {
        for (int face : faces)
            main.queueDie(face);
        if (action == QLatin1String("continue")) {
            ASSERT_NE(main.continueButton(), nullptr);
            main.press(main.continueButton()->name());
        } else if (action == QLatin1String("roll")) {
            main.press(ctl::UPPButton);
        } else {
            main.select(name, action.toInt());
        }
    };
    // Twelve faces are queued for the characteristic roll.
    play({3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4}, "roll");
    play({}, "2", ctl::ServiceRadioButton);
    play({4, 3}, "continue");
    play({}, "2", ctl::NARadioButton);
    play({3, 2, 4, 4, 1}, "continue"); // enlisted and trained, then a strike
    ASSERT_EQ(main.form().currentPage(), Page::Survival);
    EXPECT_EQ(main.summary().state, "In service");
    // The last two log lines are checked so the injury is known to fall before the third
    // assignment.
    play({1, 2, 1, 1, 1, 1, 1, 1, 1, 1}, "continue"); // injured, and on to a battle
    ASSERT_EQ(main.log().lines().mid(main.log().lines().size() - 2),
              QStringList({"Term 1 Assignment 3", "Assigned to Battle mission"}));
    EXPECT_EQ(main.summary().state, "In service, injured this term");
    // This round and the next carry the term through its fourth assignment to the reenlistment
    // page.
    play({6, 6, 1, 1, 1, 1, 1, 1, 1, 1}, "continue");
    play({6, 6, 1, 1, 1, 1, 1, 1, 1, 1}, "continue");
    ASSERT_EQ(main.form().currentPage(), Page::Reenlist);
    EXPECT_EQ(main.summary().state, "In service, injured this term");
    session.dice().clearQueue(); // the faces the assignments left unused
    // Index 0 on the reenlistment control, with the queue already emptied so only the next faces
    // are used.
    play({}, "0", ctl::ReenlistRadioButton);
    play({6, 6, 6, 6, 6, 6}, "continue");
    // On a failure the whole log is printed.
    ASSERT_TRUE(main.log().lines().contains("Term 2 Assignment 1")) << qPrintable(main.log().lines().join('\n'));
    EXPECT_EQ(main.summary().state, "In service");
}

// The fate is built from the header's age, rank and term and the stored pension, e.g. term "6" and
// pension 6000 give "Retired after 6 terms as Commodore, pension Cr 6000 a year"; an empty term
// reads as term 0.
TEST_F(Summary, TellsTheFateInWordsOnceTheCareerIsOver)
{
    struct Case {
        QStringList log;
        Page page;
        bool retired;
        const char* term;
        int pension;
        const char* fate;
    };
    const QStringList service = {"Age=18", "Term 1 Assignment 1"};
    const Case cases[] = {
        {service, Page::Assignment, false, "3", 0, ""},
        {service + QStringList{"Character suffered death", "Press Reset to start over"}, Page::Final, false, "3", 0,
         "Killed in action in term 3, age 29"},
        {service + QStringList{"Retiring from service"}, Page::Final, true, "6", 6000,
         "Retired after 6 terms as Commodore, pension Cr 6000 a year"},
        {service + QStringList{"Mustering out of service", "Benefit: Low Passage"}, Page::Final, false, "1", 0,
         "Mustered out after 1 term as Commodore, age 29"},
        {service, Page::Final, false, "2", 0, "Unfinished: saved during term 2"},
        {{"Age=18"}, Page::Final, false, "", 0, "Unfinished: saved during term 0"},
        {{"Age=18", "Failed all enlistment attempts", "Press Roll to start over"},
         Page::Service,
         false,
         "",
         0,
         "Refused by all three navies, age 29"},
    };
    for (const Case& c : cases) {
        // The header and pension are written before stateAfter in every case, so each case's fate
        // reads its own values.
        main.setHeaderText(HeaderField::Age, QStringLiteral("29"));
        main.setHeaderText(HeaderField::Rank, QStringLiteral("Commodore"));
        main.setHeaderText(HeaderField::Term, QString::fromLatin1(c.term));
        storeOf(main).SaveInt(Number::Pension, c.pension);
        // Only the inputs it sets matter here; the state it returns is not checked.
        stateAfter(c.log, c.page, c.retired);
        EXPECT_EQ(main.characterSummary().fate, c.fate) << c.log.join(" / ").toStdString();
    }
}

// The summary is read from the store after an action: Pilot added twice becomes one entry with a
// count of 2.
TEST_F(Summary, HoldsTheCharacterAsTheDatabaseHasIt)
{
    main.press(ctl::UPPButton);
    main.type(ctl::NameText, QStringLiteral("Kira Vance"));
    CharacterStore& store = storeOf(main);
    store.AddSkill(QStringLiteral("Pilot"));
    store.AddSkill(QStringLiteral("Pilot"));
    store.AddDecoration(QStringLiteral("MCUF"));
    store.SaveInt(Number::Cash, 25000);
    main.select(ctl::ServiceRadioButton, 0); // an action: the summary follows it
    const CharacterSummary& s = main.summary();
    EXPECT_EQ(s.name, "Kira Vance");
    ASSERT_EQ(s.characteristics.size(), 6U);
    EXPECT_EQ(s.characteristics[0].first, "Strength");
    // Compared against the StrText caption, so the rolled value need not be known.
    EXPECT_EQ(s.characteristics[0].second, main.form().at(ctl::StrText).caption());
    EXPECT_EQ(s.skills, (std::vector<ListEntry>{{"Pilot", 2}}));
    EXPECT_EQ(s.decorations, (std::vector<ListEntry>{{"MCUF", 1}}));
    EXPECT_EQ(s.cash, 25000);
    // A rolled character whose service has been chosen but who has not enlisted yet.
    EXPECT_EQ(s.state, "Not yet enlisted");
}

} // namespace
