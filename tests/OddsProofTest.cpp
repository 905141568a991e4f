// The odds a page shows, proved against the real engine: the page's button
// is pressed once for every combination of the dice that decide its roll,
// from the same character each time, and the outcomes are counted. A chain
// of rolls (admission, graduation, honours; survival, decoration,
// promotion) is proved a link at a time, the earlier links held to the
// faces that reach the later one.
#include "batch/PlayHost.h"
#include "tests/Fixtures.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

// Readable failures: a chance as its fraction.
void PrintTo(const Chance& chance, std::ostream* out)
{
    *out << chance.fraction().toStdString();
}

namespace {

// A character for a page: its attributes and header, set after a reset.
struct Character {
    // Names the character in SCOPED_TRACE messages, so a failed expectation says which character
    // it came from.
    const char* label;
    // Each attribute is written with SaveInt after the reset, in the map's key order.
    std::map<Number, int> numbers;
    // Flags are saved after the numbers. An empty map leaves every flag as the reset left it.
    std::map<Flag, bool> flags = {};
    // Written both to the store and to the header's navy field, so the page and the engine see the
    // same navy.
    QString navy = QStringLiteral("Imperial");
    // Left empty, the branch is not written at all, so the store keeps whatever the reset gave it.
    QString branch = {};
};

using Outcome = std::function<QString()>;
using Counts = std::map<QString, std::int64_t>;

// Each test gets a fresh temporary database and session. Every proof replays one page press many
// times from the same start, so the counted outcomes depend only on the queued faces.
class OddsProof : public ::testing::Test {
protected:
    // A fixed seed makes any die that is not queued come out the same on every run, so a count
    // never changes between runs.
    OddsProof() { dice.reseed(5); }

    // These reach into Main's subsystems through MainInternals, to set states that the pages alone
    // would take many rolls to reach.
    CharacterStore& store() { return storeOf(main); }
    Module1& engine() { return engineOf(main); }
    Form& form() { return main.form(); }

    // The character on `page` with the page's choices made by `choose`.
    void start(const Character& c, Page page, const std::function<void()>& choose = {})
    {
        // Resetting first means nothing from the previous press, such as attributes, skills, log
        // lines or engine flags, carries into the next one.
        main.ResetData();
        for (const auto& [attribute, value] : c.numbers)
            store().SaveInt(attribute, value);
        for (const auto& [attribute, value] : c.flags)
            store().SaveBool(attribute, value);
        store().SaveStr(Text::NavyType, c.navy);
        // The header's field is set as well as the store, because the page reads the navy from
        // what the header shows.
        main.setHeaderText(HeaderField::Navy, c.navy);
        if (!c.branch.isEmpty()) {
            store().SaveStr(Text::Branch, c.branch);
            main.setHeaderText(HeaderField::Branch, c.branch);
        }
        // The navy placard is shown by hand, since only the header fields are set and no service
        // page was played.
        form().at(ctl::NavyPlacard).setVisible(true);
        // The page is entered before `choose` runs, so the selections and ticks are made on that
        // page's own controls.
        main.setPage(page);
        // Callers that set engine flags do so after `start` returns, because the reset here would
        // otherwise undo them.
        if (choose)
            choose();
    }

    // Every combination of `count` dice, after the `first` faces, each
    // pressed from a fresh start; the outcomes counted.
    Counts playAll(int count, const std::vector<int>& first, const std::function<void()>& restart, ControlName button,
                   const Outcome& outcome)
    {
        // Outcome names map to press counts; any outcome the callback returns as an empty string
        // is still counted, under the empty key.
        Counts counts;
        // Faces act as an odometer in base six, starting at all ones. With count 2 there are 36
        // presses: {1,1}, {2,1} … {6,1}, {1,2} … {6,6}.
        std::vector<int> faces(static_cast<std::size_t>(count), 1);
        for (;;) {
            // The restart runs before the queue is filled, because choices such as a navy refusal
            // press the button and use dice of their own.
            restart();
            // A cleared queue keeps faces left over from the restart, or from the previous press,
            // from shifting these faces onto the wrong rolls.
            dice.clearQueue();
            // The `first` faces hold the earlier links of a chain, such as {6, 6} for a passed
            // admission, so that the combinations vary only the link being proved.
            for (int face : first)
                dice.queue(face);
            for (int face : faces)
                dice.queue(face);
            main.press(button);
            ++counts[outcome()];
            // The lowest position carries first: each 6 rolls over to 1 and the next position goes
            // up. When every position was 6, every combination has been pressed.
            std::size_t i = 0;
            while (i < faces.size() && faces[i] == 6)
                faces[i++] = 1;
            if (i == faces.size())
                break;
            ++faces[i];
        }
        // Emptied again so the last combination's unused faces are not drawn by whatever runs
        // after the proof.
        dice.clearQueue();
        return counts;
    }

    // The count of an outcome over all presses. For example, 6 enlistments in 36 presses give 6
    // over 36, and an outcome never seen gives 0 over 36.
    static Chance share(const Counts& counts, const QString& outcome)
    {
        std::int64_t all = 0;
        for (const auto& [name, n] : counts)
            all += n;
        const auto found = counts.find(outcome);
        return {found == counts.end() ? 0 : found->second, all};
    }

    // The chance the page shows now for an outcome of a choice (0 when absent).
    Chance shown(const QString& choice, const QString& outcome) { return shownIn(main.pageOdds(), choice, outcome); }
    // The first row matching both choice and outcome wins. With no match the result is a default
    // Chance, which the callers treat as zero.
    static Chance shownIn(const PageOdds& odds, const QString& choice, const QString& outcome)
    {
        for (const OddsRow& row : odds)
            if (row.choice == choice && row.outcome == outcome)
                return row.chance;
        return {};
    }

    // An exact match against a whole log line, anywhere in the log, including lines from later
    // assignments.
    bool logged(const QString& line) { return main.log().lines().contains(line); }
    // The log of the press up to the next assignment's heading: the pages
    // run on into the next assignment, with dice of their own.
    bool loggedThisAssignment(const QString& wanted)
    {
        // Log lines are read in order, and the first "Term " heading ends the search. A line that
        // merely starts with `wanted` counts.
        for (const QString& line : main.log().lines()) {
            if (line.startsWith(QLatin1String("Term ")))
                return false;
            if (line.startsWith(wanted))
                return true;
        }
        return false;
    }

    // Declared before the session, so the database exists when the session is built from its path;
    // members are built in declaration order.
    TempCharacterDb db;
    PlayHost host; // the first skill, the first blade
    Session session{{builtResources(), db.path(), true}, host};
    // Both references are bound after `session` is built, since they point into it, and they live
    // exactly as long as the fixture.
    Dice& dice = session.dice();
    Main& main = session.main();
};

// Three pre-service characters, whose attribute values move the entry rolls' modifiers. Tests that
// loop over them repeat every proof for each one.
const Character PreService[] = {
    {"no modifier", {{Number::Intelligence, 7}, {Number::Education, 8}, {Number::Social, 8}, {Number::Dexterity, 8}}},
    {"every modifier", {{Number::Intelligence, 9}, {Number::Education, 11}, {Number::Social, 10}, {Number::Dexterity, 9}}},
    {"some modifiers", {{Number::Intelligence, 8}, {Number::Education, 9}, {Number::Social, 9}, {Number::Dexterity, 7}}},
};

// For each of the three navies, all 36 two-dice entry rolls are played, and the enlistment share
// must equal the chance the page shows.
TEST_F(OddsProof, EachNavysEnlistment)
{
    for (const Character& c : PreService) {
        SCOPED_TRACE(c.label);
        for (int navy = 0; navy < 3; ++navy) {
            // `navy` is captured by reference; this is safe because the restart is only called
            // within this iteration of the loop.
            const auto restart = [&] { start(c, Page::Service, [&] { main.select(ctl::ServiceRadioButton, navy); }); };
            restart();
            // The radio button's caption is at once the odds row's choice and the navy name in the
            // log line, so a renamed navy still matches both.
            const QString name = form().at(ctl::ServiceRadioButton, navy).caption();
            const Chance expected = shown(name, QStringLiteral("enlists"));
            const Counts counts = playAll(2, {}, restart, ctl::ServiceButton, [&] {
                return logged(QStringLiteral("Successfully enlisted in ") + name + QStringLiteral(" Navy"))
                           ? QStringLiteral("enlists")
                           : QString();
            });
            EXPECT_EQ(share(counts, QStringLiteral("enlists")), expected) << qPrintable(name);
        }
    }
}

// Continue tries the selected navy, open or closed: after every way the
// refusals can go, the strip's chosen entry is that attempt, with its chance.
TEST_F(OddsProof, TheNavyContinueTries)
{
    // Each step selects a navy (or keeps the selection, -1) and is refused.
    const struct {
        // The label names the sequence of refusals in SCOPED_TRACE output.
        const char* label;
        // Navy indices are selected before each refused press, and -1 presses again with the
        // current selection.
        std::vector<int> refusals;
        // The radio selection the engine must have moved to after the last refusal.
        int tried; // the navy selected afterwards
        // True when the tried navy's radio button ends up disabled, so that the attempt is a retry
        // of a closed navy.
        bool closed;
    } paths[] = {
        {"no refusal", {}, 0, false},
        {"Imperial refused", {0}, 1, false},
        {"Subsector refused", {1}, 2, false},
        {"Planetary refused", {2}, 1, false},
        {"Planetary, then Subsector refused", {2, -1}, 2, true},
        {"Subsector, then Planetary refused", {1, -1}, 1, true},
        {"Imperial, then Subsector refused", {0, -1}, 2, false},
        {"Imperial, then Planetary refused", {0, 2}, 1, false},
    };
    for (const Character& c : PreService) {
        for (const auto& path : paths) {
            SCOPED_TRACE(std::string(c.label) + ", " + path.label);
            const auto restart = [&] {
                start(c, Page::Service, [&] {
                    // Every path starts from Imperial, index 0, so the first refusal with -1
                    // refuses Imperial.
                    main.select(ctl::ServiceRadioButton, 0);
                    for (int navy : path.refusals) {
                        if (navy >= 0)
                            main.select(ctl::ServiceRadioButton, navy);
                        // Each refused press gets exactly two low faces, so no earlier queue can
                        // make a refusal pass by accident.
                        dice.clearQueue();
                        dice.queue(1);
                        dice.queue(1); // 2 + 3 at most: below every target
                        main.press(ctl::ServiceButton);
                    }
                });
            };
            restart();
            // Checked before any odds are read, because a wrong selection would prove the odds of
            // a different navy.
            ASSERT_EQ(form().selectedIndex(ctl::ServiceRadioButton), path.tried);
            ASSERT_EQ(form().at(ctl::ServiceRadioButton, path.tried).enabled(), !path.closed);
            std::vector<OddsRow> chosen;
            for (const OddsRow& row : main.pageOdds())
                if (row.chosen)
                    chosen.push_back(row);
            // Exactly one row may be marked chosen; two would leave it ambiguous which attempt
            // Continue makes.
            ASSERT_EQ(chosen.size(), 1u);
            const QString name = form().at(ctl::ServiceRadioButton, path.tried).caption();
            // A closed navy is still tried, and its row's choice says so with a suffix rather than
            // only the caption.
            EXPECT_EQ(chosen.front().choice, path.closed ? name + QStringLiteral(" (closed, tried again)") : name);
            const Counts counts = playAll(2, {}, restart, ctl::ServiceButton, [&] {
                // Any enlistment line is counted under its own text, so an enlistment in an
                // unexpected navy shows up as a separate outcome.
                for (const QString& line : main.log().lines())
                    if (line.startsWith(QLatin1String("Successfully enlisted in ")))
                        return line;
                return QString();
            });
            const QString enlisted = QStringLiteral("Successfully enlisted in ") + name + QStringLiteral(" Navy");
            EXPECT_EQ(share(counts, enlisted), chosen.front().chance);
            // The two shares sum to certainty only if every press either enlists in this navy or
            // enlists nowhere.
            EXPECT_EQ(share(counts, enlisted) + share(counts, QString()), Chance::certain()) << "no other navy is tried";
        }
    }
}

// One school of pages 1 and 2: admission, then graduation with admission
// passed, then honours with both passed; the page's four outcomes follow.
struct School {
    // The odds rows' choice name, and the trace label.
    const char* choice;
    Page page;
    // The radio group and member that select this school on its page.
    ControlName group;
    int member;
    ControlName button;
    const char* admitted;    // the log line of admission
    const char* graduated;   // of graduation (with honours, or without)
    // Null for a school whose graduation has no honours roll; the test then checks only the
    // graduates row.
    const char* withHonours; // of an honours graduate, or null
};

// Academy and College come from the NA page, Medical and Flight School from the Honors page.
const School Schools[] = {
    {"Academy", Page::NA, ctl::NARadioButton, 0, ctl::NAButton, "Admitted to Naval Academy", "Graduated from Naval Academy",
     "Graduated from Naval Academy with honors"},
    {"College", Page::NA, ctl::NARadioButton, 1, ctl::NAButton, "Admitted to College", "Graduated from College",
     "Graduated from College with honors"},
    {"Medical School", Page::Honors, ctl::HonorsRadioButton, 0, ctl::HonorsButton, "Admitted to Medical School",
     "Graduated from Medical School", "Graduated from Medical School with honors"},
    // A flight school graduate is assigned to the Flight branch at once.
    {"Flight School", Page::Honors, ctl::HonorsRadioButton, 1, ctl::HonorsButton, "Admitted to Flight School",
     "Assigned to Flight branch", nullptr},
};

TEST_F(OddsProof, EachSchoolsAdmissionGraduationAndHonours)
{
    for (const Character& base : PreService) {
        Character c = base;
        // Raising Social only to 8 leaves higher values as they were: 10 stays 10, and the "no
        // modifier" 8 stays 8.
        c.numbers[Number::Social] = std::max(8, c.numbers[Number::Social]); // the academy is open
        c.flags[Flag::NOTC] = true;                                         // flight school is open
        for (const School& school : Schools) {
            SCOPED_TRACE(std::string(c.label) + ", " + school.choice);
            const auto restart = [&] { start(c, school.page, [&] { main.select(school.group, school.member); }); };
            // The shown odds are read once, before any press, since pressing moves the page on and
            // changes what it shows.
            restart();
            const PageOdds odds = main.pageOdds();
            const auto shown = [&odds](const QString& choice, const QString& outcome) {
                return shownIn(odds, choice, outcome);
            };
            const QString choice = QLatin1String(school.choice);
            // Later stages are checked first, because an honours graduate's log also holds the
            // admission and graduation lines.
            const auto stage = [&] {
                if (school.withHonours != nullptr && logged(QLatin1String(school.withHonours)))
                    return QStringLiteral("honours");
                if (logged(QLatin1String(school.graduated)))
                    return QStringLiteral("graduated");
                return logged(QLatin1String(school.admitted)) ? QStringLiteral("admitted") : QStringLiteral("refused");
            };
            // The first two dice decide admission. The share of refusals is inverted, since
            // "admitted" would also miss presses that went on to graduate.
            const Chance admission =
                share(playAll(2, {}, restart, school.button, stage), QStringLiteral("refused")).complement();
            // The prefix {6, 6} passes admission, so the next two dice decide graduation alone;
            // graduates with and without honours both count.
            const Counts graduation = playAll(2, {6, 6}, restart, school.button, stage);
            const Chance graduates = share(graduation, QStringLiteral("graduated")) +
                                     share(graduation, QStringLiteral("honours"));
            EXPECT_EQ(shown(choice, QStringLiteral("refused")), admission.complement());
            // Each shown chance is the product of the chain's links. For example, admission 5/6
            // and graduation 2/3 give a failure chance of 5/6 × 1/3 = 5/18.
            EXPECT_EQ(shown(choice, QStringLiteral("fails to graduate")), admission * graduates.complement());
            if (school.withHonours == nullptr) {
                EXPECT_EQ(shown(choice, QStringLiteral("graduates")), admission * graduates);
                continue;
            }
            // Four sixes pass both admission and graduation, so only the last two dice decide
            // honours.
            const Chance honours = share(playAll(2, {6, 6, 6, 6}, restart, school.button, stage), QStringLiteral("honours"));
            EXPECT_EQ(shown(choice, QStringLiteral("graduates")), admission * graduates * honours.complement());
            EXPECT_EQ(shown(choice, QStringLiteral("graduates with honors")), admission * graduates * honours);
        }
    }
}

// College with the NOTC box ticked: enrolment is proved as the last link after admission and
// graduation.
TEST_F(OddsProof, NOTCWithTheBoxTicked)
{
    for (const Character& c : PreService) {
        SCOPED_TRACE(c.label);
        const auto restart = [&] {
            start(c, Page::NA, [&] {
                main.select(ctl::NARadioButton, 1);
                main.check(ctl::NACheckBox, true);
            });
        };
        restart();
        const PageOdds odds = main.pageOdds();
        const auto shown = [&odds](const QString& choice, const QString& outcome) { return shownIn(odds, choice, outcome); };
        const Chance expected = shown(QStringLiteral("College"), QStringLiteral("enrolled in NOTC"));
        // The four sixes hold admission and graduation, so the counted share is NOTC enrolment
        // given a graduate.
        const Counts notc = playAll(2, {6, 6, 6, 6}, restart, ctl::NAButton, [&] {
            return logged(QStringLiteral("Enrolled in NOTC")) ? QStringLiteral("in") : QString();
        });
        // The earlier links are taken from the page's own odds, already proved by the school test
        // above, rather than counted again.
        const Chance admitted = shown(QStringLiteral("College"), QStringLiteral("refused")).complement();
        // Graduation given admission. For example, if refused plus failed is 1/3 and admission is
        // 5/6, graduates come to (2/3) ÷ (5/6) = 4/5.
        const Chance graduates = (shown(QStringLiteral("College"), QStringLiteral("refused")) +
                                  shown(QStringLiteral("College"), QStringLiteral("fails to graduate")))
                                     .complement() /
                                 admitted;
        EXPECT_EQ(expected, admitted * graduates * share(notc, QStringLiteral("in")));
    }
}

TEST_F(OddsProof, TheRolledBranchWithTheBoxesAsTicked)
{
    const Character c{"Edu 9, Int 10", {{Number::Education, 9}, {Number::Intelligence, 10}, {Number::Social, 7}}};
    for (const char* navy : {"Imperial", "Planetary"}) {
        for (bool officer : {false, true}) {
            // Two bits choose the boxes: bit 0 ticks Education and bit 1 ticks Intelligence, so 0
            // to 3 covers every combination.
            for (int boxes = 0; boxes < 4; ++boxes) {
                Character who = c;
                who.navy = QLatin1String(navy);
                who.flags[Flag::Officer] = officer;
                // Held as Engineering, so a roll that gives Engineering is rolled again, as the
                // comments below describe.
                who.branch = QStringLiteral("Engineering"); // cross-training: never the branch held
                SCOPED_TRACE(std::string(navy) + (officer ? " officer" : " enlisted") + " boxes " + std::to_string(boxes));
                const auto restart = [&] {
                    start(who, Page::BranchDM, [&] {
                        main.check(ctl::BranchDMEduCheckBox, (boxes & 1) != 0);
                        main.check(ctl::BranchDMIntCheckBox, (boxes & 2) != 0);
                    });
                    // Set after `start`, whose reset comes first, so the flag survives into the
                    // press.
                    engine().flags.OfficerXT = officer; // the branch roll of cross-training
                };
                restart();
                const PageOdds odds = main.pageOdds();
                // A roll that gives the branch held is rolled again: its
                // chances are counted among the first rolls that differ.
                // The branch the log names: "Assigned to Gunnery branch", or
                // in cross-training "Next assignment in the Gunnery branch".
                const Counts counts = playAll(1, {}, restart, ctl::BranchDMButton, [&] {
                    // A first roll that gave the branch held was rolled
                    // again (with other dice): it is not counted.
                    int branchRolls = 0;
                    for (const RollRecord& roll : main.rolls())
                        branchRolls += roll.name == QLatin1String("Branch") ? 1 : 0;
                    // More than one Branch roll means the first gave the branch held; such a press
                    // is counted as empty and excluded.
                    if (branchRolls > 1)
                        return QString();
                    // The first line ending in " branch" is the one the roll produced.
                    for (QString line : main.log().lines()) {
                        if (!line.endsWith(QLatin1String(" branch")))
                            continue;
                        // Dropping the seven characters of " branch" leaves the branch as the last
                        // word: "Assigned to Gunnery branch" becomes "Gunnery".
                        line.chop(7);
                        return line.section(QLatin1Char(' '), -1);
                    }
                    return QString();
                });
                // Without the rerolled presses the denominator shrinks. For example, if 1 of 6
                // faces gave Engineering, each branch's share is out of 5.
                Counts differing = counts;
                differing.erase(QString());
                for (const OddsRow& row : odds)
                    EXPECT_EQ(row.chance, share(differing, row.outcome)) << qPrintable(row.outcome);
                std::int64_t listed = 0;
                for (const auto& [branch, n] : differing)
                    listed += n;
                // Each row must be a branch actually reached, and each reached branch must have a
                // row, with no extra rows.
                EXPECT_EQ(odds.size(), differing.size());
                EXPECT_GT(listed, 0);
            }
        }
    }
}

TEST_F(OddsProof, WinningTheCommand)
{
    // Three officers at different ranks and attributes, so the command roll is proved with its
    // modifiers on and off.
    const Character officers[] = {
        {"O1, weak",
         {{Number::Rank, 1}, {Number::Social, 7}, {Number::Intelligence, 7}, {Number::Education, 7}},
         {{Flag::Officer, true}},
         QStringLiteral("Imperial"),
         QStringLiteral("Line")},
        {"O4, Soc 11",
         {{Number::Rank, 4}, {Number::Social, 11}, {Number::Intelligence, 9}, {Number::Education, 9}},
         {{Flag::Officer, true}},
         QStringLiteral("Imperial"),
         QStringLiteral("Gunnery")},
        {"O6",
         {{Number::Rank, 6}, {Number::Social, 9}, {Number::Intelligence, 9}, {Number::Education, 9}},
         {{Flag::Officer, true}},
         QStringLiteral("Imperial"),
         QStringLiteral("Crew")},
    };
    for (const Character& c : officers) {
        SCOPED_TRACE(c.label);
        const auto restart = [&] {
            start(c, Page::Command, [&] { main.select(ctl::CommandRadioButton, 0); });
            // These engine flags stand for an earlier assignment roll that chose to attempt
            // command on a Training mission; both are set after the reset in `start`.
            engine().flags.CommandAttempt = true;
            engine().flags.CommandAssignment = QStringLiteral("Training");
        };
        restart();
        const Chance expected = shown(QStringLiteral("Command"), QStringLiteral("wins the command"));
        const Counts counts = playAll(2, {}, restart, ctl::CommandButton, [&] {
            return logged(QStringLiteral("Assigned to Command on a Training mission")) ? QStringLiteral("command") : QString();
        });
        EXPECT_EQ(share(counts, QStringLiteral("command")), expected);
    }
}

TEST_F(OddsProof, ReenlistingAndBeingKept)
{
    // Two enlisted ranks at different terms and an officer, each tried with both reenlistment
    // choices.
    const Character characters[] = {
        {"E2", {{Number::Rank, 2}, {Number::Term, 2}}},
        {"E4", {{Number::Rank, 4}, {Number::Term, 3}}},
        {"officer", {{Number::Rank, 1}, {Number::Term, 5}}, {{Flag::Officer, true}}},
    };
    for (const Character& c : characters) {
        SCOPED_TRACE(c.label);
        for (int choice = 0; choice < 2; ++choice) {
            const auto restart = [&] { start(c, Page::Reenlist, [&] { main.select(ctl::ReenlistRadioButton, choice); }); };
            restart();
            const QString caption = form().at(ctl::ReenlistRadioButton, choice).caption();
            // The outcome row differs by choice, but either way the proof counts a character who
            // stays in service.
            const QString outcome = choice == 0 ? QStringLiteral("reenlisted") : QStringLiteral("refused, kept in service");
            const Chance expected = shown(caption, outcome);
            const Counts counts = playAll(2, {}, restart, ctl::ReenlistButton, [&] {
                // Any of the three lines means the character stays: a successful reenlistment, or
                // a refused discharge or retirement.
                return logged(QStringLiteral("Reenlistment successful")) || logged(QStringLiteral("Mustering out denied")) ||
                               logged(QStringLiteral("Retirement denied"))
                           ? QStringLiteral("stays")
                           : QString();
            });
            EXPECT_EQ(share(counts, QStringLiteral("stays")), expected) << qPrintable(caption);
        }
    }
}

// Page 15: survival over its dice, then the decoration with survival held
// unhurt, the promotion after each decoration, and the skill roll.
struct Assignment {
    // Names the case in the trace.
    const char* label;
    Character character;
    // Written into the engine's survival flag as the assignment being survived.
    const char* assignment;
};

// The survival page shows a row for every modifier the popup offers, the
// same whichever is chosen: each row proved with the popup at its modifier.
TEST_F(OddsProof, AnAssignmentsSurvivalDecorationPromotionAndSkill)
{
    // Three branches, with Line and Flight given skills in the restart below, across strike,
    // battle and patrol.
    const Assignment cases[] = {
        {"Line strike, skilled",
         {"", {{Number::Education, 8}, {Number::Social, 9}, {Number::Rank, 2}}, {}, "Imperial", "Line"},
         "Strike"},
        {"Flight officer battle",
         {"", {{Number::Rank, 3}, {Number::Dexterity, 10}}, {{Flag::Officer, true}}, "Imperial", "Flight"},
         "Battle"},
        {"Gunnery patrol", {"", {{Number::Rank, 8}, {Number::Dexterity, 10}}, {}, "Subsector", "Gunnery"}, "Patrol"},
    };
    // The seven columns of each modifier row, in the order the page lists them.
    const std::vector<QString> columns = {"killed", "injured", "MCUF", "MCG", "SEH", "promoted", "skill roll"};
    // Across all cases, one must die at exactly 1/6, so that the strict comparison at the flag is
    // tested at its boundary.
    bool sawOneInSix = false; // a death chance of exactly one in six, which is not flagged
    for (const Assignment& a : cases) {
        // Filled on the DM 0 pass and compared on every later pass, which needs the same row order
        // whichever DM is chosen.
        PageOdds table; // the table as the page shows it with DM 0 chosen
        for (int dm = 0; dm <= 6; ++dm) {
            SCOPED_TRACE(std::string(a.label) + " DM " + std::to_string(dm));
            const auto restart = [&] {
                start(a.character, Page::Survival, [&] { main.popup(ctl::SurvivalPopupMenu, dm); });
                // Skills are added after the reset in `start`: two Vacc Suit levels for Line and
                // Pilot for Flight.
                if (a.character.branch == QLatin1String("Line")) {
                    store().AddSkill(QStringLiteral("Vacc Suit"));
                    store().AddSkill(QStringLiteral("Vacc Suit"));
                }
                if (a.character.branch == QLatin1String("Flight"))
                    store().AddSkill(QStringLiteral("Pilot"));
                engine().flags.SurvivalSA = QLatin1String(a.assignment);
                store().SaveInt(Number::Assignment, 1);
            };
            restart();
            const PageOdds odds = main.pageOdds();
            ASSERT_TRUE(odds.table);
            // Seven modifiers from DM 0 to DM 6, times seven columns, make 49 rows.
            ASSERT_EQ(odds.size(), 7 * columns.size());
            // Row by row the modifiers, each with every column in order;
            // the popup's modifier marks its row and changes no chance.
            for (std::size_t i = 0; i < odds.size(); ++i) {
                const OddsRow& row = odds[i];
                // Rows run modifier by modifier. For example, row 15 belongs to DM 2 (15 ÷ 7) and
                // to column 1, "injured".
                const int rowDM = static_cast<int>(i / columns.size());
                EXPECT_EQ(row.choice, QStringLiteral("DM %1").arg(rowDM));
                EXPECT_EQ(row.outcome, columns[i % columns.size()]);
                EXPECT_EQ(row.chosen, rowDM == dm);
                if (dm == 0)
                    table.push_back(row);
                else
                    EXPECT_EQ(row.chance, table[i].chance) << qPrintable(row.choice + ": " + row.outcome);
            }
            const auto shown = [&odds](const QString& choice, const QString& outcome) {
                return shownIn(odds, choice, outcome);
            };
            const QString choice = QStringLiteral("DM %1").arg(dm);
            const auto fate = [&] {
                // Death is checked before injury, so a press that logged both counts as killed.
                if (loggedThisAssignment(QStringLiteral("Character suffered death")))
                    return QStringLiteral("killed");
                return loggedThisAssignment(QStringLiteral("Character injured")) ? QStringLiteral("injured")
                                                                                 : QStringLiteral("unhurt");
            };
            const Counts survival = playAll(2, {}, restart, ctl::SurvivalButton, fate);
            for (const char* outcome : {"injured", "killed"})
                EXPECT_EQ(shown(choice, QLatin1String(outcome)), share(survival, QLatin1String(outcome))) << outcome;
            const Chance killed = share(survival, QStringLiteral("killed"));
            const Chance alive = killed.complement();
            // Death above one in six is flagged, in the killed column only.
            const bool deadly = killed.numerator() * 6 > killed.denominator();
            sawOneInSix = sawOneInSix || killed == Chance(1, 6);
            for (const OddsRow& row : odds) {
                // Only this DM's rows are checked; other rows keep a flag of false whatever their
                // chances.
                if (row.choice == choice) {
                    EXPECT_EQ(row.warning, deadly && row.outcome == QLatin1String("killed")) << qPrintable(row.outcome);
                }
            }

            const auto decoration = [&] {
                // SEH is sought first, then MCG, then MCUF, so a press logging more than one medal
                // counts as the first found.
                for (const char* medal : {"SEH", "MCG", "MCUF"})
                    if (loggedThisAssignment(QStringLiteral("Awarded the ") + QLatin1String(medal)))
                        return QString::fromLatin1(medal);
                return QString();
            };
            // Two sixes hold survival, so the next two dice decide the decoration; each medal's
            // chance is then scaled by survival.
            const Counts medals = playAll(2, {6, 6}, restart, ctl::SurvivalButton, decoration);
            for (const char* medal : {"MCUF", "MCG", "SEH"})
                EXPECT_EQ(shown(choice, QLatin1String(medal)), alive * share(medals, QLatin1String(medal))) << medal;

            // The promotion after each decoration: faces that give it, then
            // every promotion roll.
            Chance promoted;
            // The empty name is the no-medal outcome; its share also leads to a promotion roll.
            for (const char* medal : {"", "MCUF", "MCG", "SEH"}) {
                const Chance level = share(medals, QLatin1String(medal));
                // A medal never reached has no faces to hold, and it adds nothing to the promotion
                // sum.
                if (level.isZero())
                    continue;
                std::vector<int> faces; // the first pair of faces that gives this medal
                for (int sum = 2; sum <= 12 && faces.empty(); ++sum) {
                    // The pair with a given sum, putting as much as possible on the first die: sum
                    // 2 gives {1,1}, sum 9 gives {6,3}, sum 12 gives {6,6}.
                    const std::vector<int> pair = {std::min(6, sum - 1), sum - std::min(6, sum - 1)};
                    restart();
                    dice.clearQueue();
                    for (int face : {6, 6, pair[0], pair[1]})
                        dice.queue(face);
                    main.press(ctl::SurvivalButton);
                    if (decoration() == QLatin1String(medal))
                        faces = pair;
                }
                ASSERT_FALSE(faces.empty()) << medal;
                // Survival and the decoration's faces are held, so the two dice after them decide
                // promotion.
                const Counts rises = playAll(2, {6, 6, faces[0], faces[1]}, restart, ctl::SurvivalButton, [&] {
                    return loggedThisAssignment(QStringLiteral("Promoted to ")) ? QStringLiteral("promoted") : QString();
                });
                // Sums, over each decoration outcome, survival × that outcome's chance × promotion
                // given it.
                promoted = promoted + alive * level * share(rises, QStringLiteral("promoted"));
            }
            EXPECT_EQ(shown(choice, QStringLiteral("promoted")), promoted);

            // The skill roll comes last, whatever came before it.
            const Counts skill = playAll(2, {6, 6, 1, 1, 1, 1}, restart, ctl::SurvivalButton, [&] {
                const QStringList& lines = main.log().lines();
                const bool nextAssignment = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
                    return line.startsWith(QLatin1String("Term "));
                });
                // A skill roll leaves the Skill page showing; once the log has gone on to a "Term
                // " heading, the press went past it instead.
                return form().currentPage() == Page::Skill && !nextAssignment ? QStringLiteral("skill") : QString();
            });
            EXPECT_EQ(shown(choice, QStringLiteral("skill roll")), alive * share(skill, QStringLiteral("skill")));
        }
    }
    // Checked once after every case, since any single case may not reach exactly 1/6.
    EXPECT_TRUE(sawOneInSix) << "no case shows that exactly one in six goes unflagged";
}

TEST_F(OddsProof, TheSkillTablesEntries)
{
    const Character characters[] = {
        {"enlisted E5", {{Number::Rank, 5}}, {}, QStringLiteral("Subsector"), QStringLiteral("Crew")},
        {"officer O7", {{Number::Rank, 7}}, {{Flag::Officer, true}}, QStringLiteral("Imperial"), QStringLiteral("Medical")},
    };
    for (const Character& c : characters) {
        SCOPED_TRACE(c.label);
        // Each of the seven skill tables is proved in turn; a table whose radio button is disabled
        // for the character is skipped.
        for (int table = 0; table < 7; ++table) {
            const auto restart = [&] {
                start(c, Page::Skill, [&] { main.select(ctl::SkillRadioButton, table); });
                // Set after the reset in `start`, so the engine rolls as if on a Patrol
                // assignment.
                engine().flags.SkillAssignment = QStringLiteral("Patrol");
            };
            restart();
            if (!form().at(ctl::SkillRadioButton, table).enabled())
                continue;
            const QString choice = form().at(ctl::SkillRadioButton, table).caption();
            PageOdds rows;
            for (const OddsRow& row : main.pageOdds())
                if (row.choice == choice)
                    rows.push_back(row);
            // The entry the engine read for each total, from its record of the roll.
            const Counts counts = playAll(1, {}, restart, ctl::SkillButton, [&] { return main.rolls().front().outcome; });
            ASSERT_FALSE(rows.empty());
            for (const OddsRow& row : rows)
                EXPECT_EQ(row.chance, share(counts, row.outcome)) << qPrintable(choice + ": " + row.outcome);
        }
    }
}

TEST_F(OddsProof, MusteringOutsCashAndMaterial)
{
    const Character c{"captain", {{Number::Rank, 6}, {Number::Term, 3}}, {{Flag::Officer, true}}};
    // Gambling and the rank box are each on or off, giving four combinations for both tables.
    for (bool gambler : {false, true}) {
        for (bool rank : {false, true}) {
            SCOPED_TRACE(std::string(gambler ? "gambler" : "no gambling") + (rank ? ", rank DM" : ""));
            for (int table = 0; table < 2; ++table) {
                const auto restart = [&] {
                    start(c, Page::Muster, [&] {
                        main.check(ctl::MusterCheckbox, rank);
                        main.select(ctl::MusterRadioButton, table);
                    });
                    // The skill is added after the reset in `start`, so it is present when the
                    // button is pressed.
                    if (gambler)
                        store().AddSkill(QStringLiteral("Gambling"));
                };
                restart();
                const PageOdds odds = main.pageOdds();
                // The first recorded roll whose name starts with the table's name gives the entry;
                // a press without one counts as empty.
                const Counts counts = playAll(1, {}, restart, ctl::MusterButton, [&] {
                    for (const RollRecord& roll : main.rolls())
                        if (roll.name.startsWith(table == 0 ? QLatin1String("Material") : QLatin1String("Cash")))
                            return roll.outcome;
                    return QString();
                });
                // Table 1 is cash and table 0 is material; only rows whose choice matches the
                // table are compared.
                const bool cash = table == 1;
                int rows = 0;
                for (const OddsRow& row : odds) {
                    if (row.choice.startsWith(QLatin1String("Cash")) != cash)
                        continue;
                    ++rows;
                    EXPECT_EQ(row.chance, share(counts, row.outcome)) << qPrintable(row.choice + ": " + row.outcome);
                }
                // Guards against a table with no rows, which would otherwise pass with nothing
                // compared.
                EXPECT_GT(rows, 0);
            }
        }
    }
}

// Pages 6, 8 and 11 roll on tables: each entry's chance against the entry
// the engine read for each face (its record of the roll), and for special
// duty the attaché or aide split by the next die.
TEST_F(OddsProof, TheTrainingDutyAndSchoolTables)
{
    const Character enlisted{"enlisted",
                             {{Number::Rank, 3}, {Number::Social, 11}},
                             {},
                             QStringLiteral("Subsector"),
                             QStringLiteral("Crew")};
    const Character officer{"officer",
                            {{Number::Rank, 3}, {Number::Social, 11}, {Number::Age, 30}},
                            {{Flag::Officer, true}},
                            QStringLiteral("Imperial"),
                            QStringLiteral("Gunnery")};
    // One table to prove: who rolls, on what page, the choice that picks the table, the button,
    // and the odds rows' choice name.
    struct Table {
        const Character* character;
        Page page;
        std::function<void()> choose;
        ControlName button;
        QString choice;
    };
    // The `choose` lambdas capture the fixture by reference, so they act on the current `main` at
    // each restart.
    const Table tables[] = {
        {&officer, Page::Officer, [&] { main.select(ctl::OfficerRadioButton, 0); }, ctl::OfficerButton,
         QStringLiteral("Branch Skills")},
        {&officer, Page::Officer, [&] { main.select(ctl::OfficerRadioButton, 1); }, ctl::OfficerButton,
         QStringLiteral("Staff Officer Skills")},
        {&enlisted, Page::SpecialDuty, [&] { main.check(ctl::SpecialDutyCheckBox, false); }, ctl::SpecialDutyButton,
         QStringLiteral("Without +1")},
        {&officer, Page::SpecialDuty, [&] { main.check(ctl::SpecialDutyCheckBox, true); }, ctl::SpecialDutyButton,
         QStringLiteral("With +1")},
        {&officer, Page::SpecialDuty, [&] { main.check(ctl::SpecialDutyCheckBox, false); }, ctl::SpecialDutyButton,
         QStringLiteral("Without +1")},
        {&enlisted, Page::Specialist, [&] { main.popup(ctl::SpecialistPopupMenu, 0); }, ctl::SpecialistButton,
         QStringLiteral("DM 0")},
        {&enlisted, Page::Specialist, [&] { main.popup(ctl::SpecialistPopupMenu, 6); }, ctl::SpecialistButton,
         QStringLiteral("DM 6")},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(std::string(table.character->label) + ", " + table.choice.toStdString());
        const auto restart = [&] { start(*table.character, table.page, table.choose); };
        restart();
        PageOdds rows;
        for (const OddsRow& row : main.pageOdds())
            if (row.choice == table.choice)
                rows.push_back(row);
        // Two dice give 36 presses; the first recorded roll names the entry read.
        const Counts counts = playAll(2, {}, restart, table.button, [&] {
            const auto& rolls = main.rolls();
            const QString entry = rolls.front().outcome;
            // This entry is split by the following roll, so its recorded outcome stands in for the
            // entry.
            if (entry == QLatin1String("Naval Attache/Aide"))
                return rolls.at(1).outcome;
            return entry;
        });
        // Checked before the comparison, so a choice name with no rows fails instead of passing
        // empty.
        ASSERT_FALSE(rows.empty());
        for (const OddsRow& row : rows)
            EXPECT_EQ(row.chance, share(counts, row.outcome)) << qPrintable(row.outcome);
    }
}

} // namespace
