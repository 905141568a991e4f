// A character saved partway is taken up again where it stood: opening its
// file replays the journal, leaves the window on the page it was saved on,
// and finishing it gives the file one sitting would have given.
#include "app/Shell.h"
#include "batch/PlayHost.h"
#include "batch/RandomPlayer.h"
#include "play/Script.h"
#include "tests/CharacterState.h"
#include "tests/Fixtures.h"
#include "tests/PlayRunner.h"
#include "wizard/Controls.h"
#include "wizard/Journal.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace {

// One window driven by the driver's script language.
struct Window {
    TempCharacterDb db;
    PlayHost host;
    Session session{{builtResources(), db.path(), true}, host};
    Main& main = session.main();
    Shell shell{main};
    Script script{main, shell, host, [](const QByteArray&) {}};

    void run(const JournalStep& step)
    {
        const auto error = script.run(step.lines());
        ASSERT_FALSE(error) << qPrintable(error->reason) << " in " << qPrintable(step.lines().join(" / "));
    }
};

// The steps of one career the random player makes.
std::vector<JournalStep> careerOf(std::uint64_t seed, Policy policy = Policy::Random)
{
    TempCharacterDb db;
    RandomPlayer player{{policy, std::nullopt, true}};
    Session session{{builtResources(), db.path(), true}, player};
    EXPECT_TRUE(player.play(session.main(), session.dice(), seed));
    return session.main().journal();
}

// A file's text without the dates it was made and changed on.
QByteArray undated(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QRegularExpression(QStringLiteral("(creation|modification)_date=\"[^\"]*\"")), QStringLiteral("date"));
    return text.toUtf8();
}

// What a resumed window must show as the window it was saved from showed
// it. How the character was made is told afresh: an undo after the open
// has one more step taken back than the sitting that is compared with it.
QJsonObject shown(Main& main)
{
    QJsonObject state = characterState(main);
    QJsonObject summary = state.value(QStringLiteral("summary")).toObject();
    summary.remove(QStringLiteral("journal"));
    summary.remove(QStringLiteral("tally"));
    state.insert(QStringLiteral("summary"), summary);
    return state;
}

// Careers of the random player, and a page each stands on at some step:
// between them every page a player can be left on.
struct Case {
    std::uint64_t seed;
    Page page;
    Policy policy = Policy::Random;
};

TEST(Resume, ACharacterSavedOnAnyPageIsFinishedAsOneSittingWouldFinishIt)
{
    const Case cases[] = {
        {1, Page::Service},  {1, Page::NA},       {4, Page::Honors},     {1, Page::BranchSoc},
        {9, Page::BranchDM}, {4, Page::Officer},  {4, Page::Command},    {4, Page::SpecialDuty},
        {2, Page::BranchXT}, {1, Page::Reenlist}, {2, Page::Specialist}, {2, Page::BranchOCS},
        {1, Page::Survival}, {1, Page::Skill},    {1, Page::Muster},     {57, Page::Aide, Policy::Careerist},
    };
    const QTemporaryDir folder;
    std::map<std::pair<std::uint64_t, Policy>, std::vector<JournalStep>> careers;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", page " << static_cast<int>(c.page));
        auto& steps = careers[{c.seed, c.policy}];
        if (steps.empty())
            steps = careerOf(c.seed, c.policy);

        // Played up to the step that leaves the window on the page, and saved.
        Window saved;
        std::vector<QJsonObject> before; // the window before each step
        std::size_t cut = 0;
        while (cut < steps.size() && (cut == 0 || saved.main.form().currentPage() != c.page)) {
            before.push_back(shown(saved.main));
            saved.run(steps[cut++]);
        }
        ASSERT_EQ(saved.main.form().currentPage(), c.page) << "the career never stands on the page";
        const QString partway = folder.filePath(QStringLiteral("partway.vcx2"));
        ASSERT_TRUE(saved.main.saveTo(partway));

        // Opened at another window: there as it was, ready for the next step.
        Window resumed;
        resumed.main.action([&] { resumed.main.openFrom(partway); });
        const JournalCheck& check = resumed.main.journalCheck();
        ASSERT_EQ(check.result, JournalCheck::Result::Verified) << qPrintable(check.detail);
        EXPECT_EQ(check.unfinishedPage, static_cast<int>(c.page));
        EXPECT_EQ(shown(resumed.main), shown(saved.main));
        EXPECT_FALSE(resumed.main.changedSinceFiled());

        // Finished there and in one sitting with the same dice: one file.
        for (std::size_t i = cut; i < steps.size(); ++i)
            resumed.run(steps[i]);
        Window whole;
        for (const JournalStep& step : steps)
            whole.run(step);
        const QString finished = folder.filePath(QStringLiteral("finished.vcx2"));
        const QString sitting = folder.filePath(QStringLiteral("sitting.vcx2"));
        ASSERT_TRUE(resumed.main.saveTo(finished));
        ASSERT_TRUE(whole.main.saveTo(sitting));
        EXPECT_EQ(undated(finished), undated(sitting));

        // Undo after the open goes on into the journal: the window as it was
        // before the last step that changed the character.
        Window again;
        again.main.action([&] { again.main.openFrom(partway); });
        std::size_t last = cut;
        while (last > 0 && !steps[last - 1].changed)
            --last;
        ASSERT_GT(last, 0U);
        ASSERT_TRUE(again.main.undo());
        EXPECT_EQ(shown(again.main), before[last - 1]);
    }
}

// The driver opens the same way, and verify says where the character stands.
TEST(Resume, TheDriverTakesUpAndVerifiesACharacterSavedPartway)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("partway.vcx2"));
    const QByteArray start = "name Kira\ndice 3 4 3 4 3 4 3 4 3 4 3 4\nroll\nselect ServiceRadioButton 2\ndice 4 3\n"
                             "continue\n";
    const QByteArray rest = "select NARadioButton 2\ndice 3 2 4 4 1\ncontinue\ndump\n";
    const PlayRun saved = playScript(start + "save " + path.toUtf8() + "\n");
    ASSERT_EQ(saved.exitCode, 0) << qPrintable(saved.err);

    const PlayRun oneSitting = playScript(start + rest);
    const PlayRun resumed = playScript("open " + path.toUtf8() + "\n" + rest);
    ASSERT_EQ(resumed.exitCode, 0) << qPrintable(resumed.err);
    ASSERT_EQ(resumed.dumps.size(), 1);
    ASSERT_EQ(oneSitting.dumps.size(), 1);
    for (const char* key : {"page", "log", "bold", "rolls", "header", "odds"})
        EXPECT_EQ(resumed.dumps[0].value(QLatin1String(key)), oneSitting.dumps[0].value(QLatin1String(key))) << key;

    QProcess process;
    process.start(QStringLiteral(CORVANTIS_TEST_PLAY), {QStringLiteral("verify"), path});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
              QStringLiteral("verified: 14 dice, unfinished (page 1)"));
}

// Without its journal, a file saved partway shows as read on the final page,
// and says it was never finished rather than give it a fate.
TEST(Resume, AFileSavedPartwayWithoutItsJournalSaysItIsUnfinished)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("partway.vcx2"));
    const PlayRun saved = playScript("dice 3 4 3 4 3 4 3 4 3 4 3 4\nroll\nselect ServiceRadioButton 2\ndice 4 3\n"
                                     "continue\nselect NARadioButton 2\ndice 3 2 4 4 1\ncontinue\nsave " +
                                     path.toUtf8() + "\n");
    ASSERT_EQ(saved.exitCode, 0) << qPrintable(saved.err);
    const QString stripped = copyWithoutJournal(path, folder.filePath(QStringLiteral("stripped.vcx2")));

    Window window;
    window.main.action([&] { window.main.openFrom(stripped); });
    EXPECT_EQ(window.main.journalCheck().result, JournalCheck::Result::NoJournal);
    EXPECT_EQ(window.main.form().currentPage(), Page::Final);
    EXPECT_EQ(window.main.summary().state, QStringLiteral("Unfinished"));
    EXPECT_EQ(window.main.summary().fate, QStringLiteral("Unfinished: saved during term 1"));
}

} // namespace
