// corvantis-bench: how long the user's actions take, against the floor of
// one bare SQLite commit on the same disk, measured in the same run.
// Usage: corvantis-bench [CAREERS]
#include "wizard/Main.h"
#include "app/widgets/LogWindow.h"
#include "batch/Batch.h"
#include "charfile/AtomicFile.h"
#include "play/AutoPlayer.h"
#include "print/CharacterSheet.h"
#include "store/Sqlite.h"
#include "tests/FirstChoiceWalk.h"
#include "tests/HostileFiles.h"
#include "wizard/Controls.h"
#include "wizard/Host.h"
#include "wizard/Session.h"
#include "wizard/widgets/CharacterPanel.h"
#include "wizard/widgets/FinalResult.h"
#include "wizard/widgets/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

class SilentHost : public Host {
public:
    bool confirmDiscard() override { return true; }
    bool quiet = false; // the hostile files' messages are expected
    void showMessages(const QStringList& texts) override
    {
        if (quiet)
            return;
        for (const QString& text : texts)
            std::fprintf(stderr, "bench: %s\n", qPrintable(text));
    }
    QString pickSkill(const QString&, const QStringList& offered, const std::function<QString(const QString&)>&) override
    {
        return offered.value(0);
    }
    WeaponChoice pickWeapon(const QStringList& weapons, const std::function<QString(const QString&)>&,
                            const std::function<bool(const QString&)>&) override
    {
        return {weapons.value(0), false};
    }
};

struct Figures {
    double median = 0, worst = 0;
    size_t count = 0;
};

Figures summarise(std::vector<double> ms)
{
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back(), ms.size()};
}

Figures measure(int repeats, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return summarise(ms);
}

void report(const QString& what, Figures f, double floor)
{
    std::printf("%-44s median %8.3f ms  worst %8.3f ms  (%6.1f commits, %zu runs)\n", qPrintable(what), f.median, f.worst,
                f.median / floor, f.count);
}

// Closes each message box as soon as it is shown, as a player reading it
// would, only sooner.
class BoxCloser : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box != nullptr && event->type() == QEvent::Show)
            QTimer::singleShot(0, box, &QMessageBox::accept);
        return QObject::eventFilter(watched, event);
    }
};

// The worst files a stranger can send, opened by the headless handlers and
// by the window with its log window shown, each after a character was rolled.
void benchHostileFiles(Main& headless, SilentHost& host, const QString& resources, const QString& work, double floor)
{
    const QString folder = QDir(work).filePath(QStringLiteral("hostile"));
    QDir().mkpath(folder);
    Session session({resources, headless.characterDatabase()});
    session.dice().reseed(2);
    MainWindow window(session);
    LogWindow log(window.main().log(), &window);
    window.show();
    log.show();
    BoxCloser closer;
    qApp->installEventFilter(&closer);
    host.quiet = true;
    for (const HostileFile& file : hostileFiles()) {
        const QString path = makeHostileFile(file, folder);
        if (path.isEmpty())
            continue;
        headless.press(ctl::UPPButton);
        report(QStringLiteral("open %1").arg(QLatin1String(file.what)),
               measure(5, [&] { headless.action([&] { headless.openFrom(path); }); }), floor);
        window.main().press(ctl::UPPButton);
        QApplication::processEvents();
        report(QStringLiteral("  in the window"),
               measure(5,
                       [&] {
                           window.main().action([&] { window.main().openFrom(path); });
                           QApplication::processEvents();
                       }),
               floor);
    }
    qApp->removeEventFilter(&closer);
}

// The floor: one bare commit with SQLite's default settings (rollback
// journal, full synchronisation), which waits for the disk, on a copy of its
// own so the two journal modes do not meet in one file.
Figures measureBareCommit(const QString& resources, const QTemporaryDir& work)
{
    const QString floorFile = work.filePath(QStringLiteral("floor.rsd"));
    QFile::copy(QDir(resources).filePath(QStringLiteral("chardata.rsd")), floorFile);
    return measure(50, [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(floorFile.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE; UPDATE Characteristics SET Value = Value + 1 WHERE Attribute = 'Cash'",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
}

// What whole careers cost: each press by its page, each career, and the three
// file commands on each finished character.
struct CareerFigures {
    QMap<int, std::vector<double>> byPage;
    QMap<int, std::vector<double>> oddsByPage;    // counting the odds, within each press
    QMap<int, std::vector<double>> summaryByPage; // the character panel's summary, within each press
    std::vector<double> careerMs, saveMs, openMs, printMs;
    std::vector<CharacterSummary> finished; // each career's character as the panel shows it
};

// Whole careers by the random player, on the durable database as the
// application uses it, with every press timed by its page.
std::optional<CareerFigures> measureCareers(const QString& resources, const QString& chardata, const QTemporaryDir& work,
                                            int careers, bool odds)
{
    CareerFigures figures;
    auto careerStart = std::chrono::steady_clock::now();
    AutoOptions options;
    options.seed = 1;
    options.count = careers;
    options.quiet = true;
    options.durable = true;
    options.odds = odds;
    // The random temperament of the figures measured before temperaments came.
    options.player = {Policy::Random, std::nullopt, false};
    options.timeAction = [&](int page, const QString&, const RandomPlayer::ActionTime& time) {
        figures.byPage[page].push_back(time.ms);
        figures.oddsByPage[page].push_back(time.oddsMs);
        figures.summaryByPage[page].push_back(time.summaryMs);
    };
    const QString file = work.filePath(QStringLiteral("character.vcx2"));
    const QString sheet = work.filePath(QStringLiteral("character.pdf"));
    const auto timed = [](std::vector<double>& into, const std::function<void()>& command) {
        const auto start = std::chrono::steady_clock::now();
        command();
        into.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    options.inspect = [&](Main& finished, int, std::uint64_t) {
        const auto now = std::chrono::steady_clock::now();
        figures.careerMs.push_back(std::chrono::duration<double, std::milli>(now - careerStart).count());
        figures.finished.push_back(finished.summary());
        // The three file commands on the finished character, as the menu runs them.
        timed(figures.saveMs, [&] { finished.action([&] { finished.saveTo(file); }); });
        timed(figures.printMs, [&] { writeFileAtomically(sheet, characterSheetPdf(finished.sheetData())); });
        timed(figures.openMs, [&] { finished.action([&] { finished.openFrom(file); }); });
        careerStart = std::chrono::steady_clock::now();
    };
    if (const auto error = playAuto(resources, chardata, options)) {
        std::fprintf(stderr, "corvantis-bench: %s\n", qPrintable(*error));
        return std::nullopt;
    }
    return figures;
}

// An eight-term career: every die a six survives, is promoted, stays in
// service until age ends it and draws the last benefits. Returns its terms.
int playLongCareer(Main& main, Dice& dice)
{
    const auto sixes = [&dice] {
        dice.clearQueue();
        for (int i = 0; i < 40; ++i)
            dice.queue(6);
    };
    sixes();
    main.press(ctl::UPPButton);
    walkToFinalPage(main, sixes);
    dice.clearQueue();
    return main.value(Number::Term);
}

// Undo of the last step of an eight-term career, which replays the whole
// career before it, and opening its file, which replays the journal to
// verify it; each in turn, five times.
std::pair<Figures, Figures> measureUndoAndVerify(const QString& resources, const QString& chardata, const QTemporaryDir& work,
                                                 SilentHost& host)
{
    Session session({resources, chardata}, host);
    Main& main = session.main();
    const int terms = playLongCareer(main, session.dice());
    const QString file = work.filePath(QStringLiteral("long-career.vcx2"));
    main.action([&] { main.saveTo(file); });
    std::vector<double> undoMs, verifyMs;
    const auto timed = [](std::vector<double>& into, const std::function<void()>& command) {
        const auto start = std::chrono::steady_clock::now();
        command();
        into.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for (int i = 0; i < 5; ++i) {
        timed(verifyMs, [&] { main.action([&] { main.openFrom(file); }); });
        if (main.journalCheck().result != JournalCheck::Result::Verified)
            std::fprintf(stderr, "bench: the long career did not verify: %s\n", qPrintable(main.journalCheck().detail));
        timed(undoMs, [&] { main.undo(); });
    }
    std::printf("corvantis-bench: the long career served %d terms, %lld journal lines\n", terms,
                static_cast<long long>(main.characterJournal().count(QLatin1Char('\n')) + 1));
    return {summarise(undoMs), summarise(verifyMs)};
}

// The panel and the final page drawn afresh for each finished character in
// turn: what the window adds to an action once the summary is gathered.
Figures measurePanelDrawing(const std::vector<CharacterSummary>& characters)
{
    QWidget window;
    CharacterPanel panel(&window, 684);
    FinalResult final(FinalResult::Kind::Completed, &window, QRect(0, 0, 566, 279));
    window.show();
    size_t next = 0;
    return measure(static_cast<int>(characters.size()) * 3, [&] {
        const CharacterSummary& s = characters[next++ % characters.size()];
        panel.setSummary(s);
        final.setSummary(s);
        QApplication::processEvents(); // laid out and painted
    });
}

// A batch as Generate Characters… plays it: careerists, named, saved, with
// or without sheets, on one worker or two. Characters per second.
double measureBatch(const QString& resources, const QTemporaryDir& work, int count, int workers, bool pdf)
{
    const QString folder = work.filePath(
        QStringLiteral("batch-%1-%2").arg(workers).arg(pdf ? QStringLiteral("pdf") : QStringLiteral("files")));
    QDir().mkpath(folder);
    BatchOptions options;
    options.seed = 1;
    options.count = count;
    options.outDir = folder;
    options.pdf = pdf;
    options.workers = workers;
    BatchProgress progress;
    const auto start = std::chrono::steady_clock::now();
    const BatchResult result = runBatch(resources, options, progress);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result.error) {
        std::fprintf(stderr, "corvantis-bench: %s\n", qPrintable(*result.error));
        return 0;
    }
    std::printf("%-44s %8.1f characters/s  (%d in %.1f s)\n",
                qPrintable(QStringLiteral("batch, %1 worker%2%3")
                               .arg(workers)
                               .arg(workers == 1 ? QString() : QStringLiteral("s"))
                               .arg(pdf ? QStringLiteral(", with sheets") : QString())),
                count / seconds, count, seconds);
    return count / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    // The printed sheet needs fonts and the window its widgets, on no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int careers = argc > 1 ? std::max(3, std::atoi(argv[1])) : 20;
    const QString resources = QStringLiteral(CORVANTIS_BENCH_RESOURCES);

    // Work in the build tree, on the same disk as the application's bundle.
    QTemporaryDir work(QStringLiteral(CORVANTIS_BENCH_WORK "/bench-XXXXXX"));
    const QString chardata = work.filePath(QStringLiteral("chardata.rsd"));
    if (!QFile::copy(QDir(resources).filePath(QStringLiteral("chardata.rsd")), chardata)) {
        std::fprintf(stderr, "corvantis-bench: no chardata.rsd in %s\n", qPrintable(resources));
        return 1;
    }

    const Figures commit = measureBareCommit(resources, work);
    // The store's own commit, as every operation makes it.
    const Figures storeCommit = measure(50, [&] {
        sqlite::Connection db(chardata, sqlite::Access::ReadWrite, nullptr);
        db.exec("UPDATE Characteristics SET Value = Value + 1 WHERE Attribute = 'Cash'");
    });

    SilentHost host;
    Session session({resources, chardata}, host);
    session.dice().reseed(1);
    Main& main = session.main();
    const Figures reset = measure(50, [&] { main.action([&] { main.ResetData(); }); });
    const Figures roll = measure(50, [&] { main.press(ctl::UPPButton); });

    // The same careers twice, the odds counted after every action or not.
    const auto figures = measureCareers(resources, chardata, work, careers, true);
    const auto withoutOdds = measureCareers(resources, chardata, work, careers, false);
    if (!figures || !withoutOdds)
        return 1;

    std::printf("corvantis-bench: database in %s\n", qPrintable(work.path()));
    report(QStringLiteral("bare SQLite commit (floor)"), commit, commit.median);
    report(QStringLiteral("store commit"), storeCommit, commit.median);
    report(QStringLiteral("ResetData"), reset, commit.median);
    report(QStringLiteral("Roll"), roll, commit.median);
    for (auto it = figures->byPage.cbegin(); it != figures->byPage.cend(); ++it) {
        report(QStringLiteral("Continue on page %1").arg(it.key()), summarise(it.value()), commit.median);
        report(QStringLiteral("  without the odds"), summarise(withoutOdds->byPage.value(it.key())), commit.median);
        report(QStringLiteral("  the odds alone"), summarise(figures->oddsByPage.value(it.key())), commit.median);
        report(QStringLiteral("  the panel alone"), summarise(figures->summaryByPage.value(it.key())), commit.median);
    }
    report(QStringLiteral("panel and final page drawn"), measurePanelDrawing(figures->finished), commit.median);
    const auto [undo, verify] = measureUndoAndVerify(resources, chardata, work, host);
    report(QStringLiteral("undo, last step of 8 terms"), undo, commit.median);
    report(QStringLiteral("open and verify 8 terms"), verify, commit.median);
    report(QStringLiteral("whole career"), summarise(figures->careerMs), commit.median);
    report(QStringLiteral("Save Character"), summarise(figures->saveMs), commit.median);
    report(QStringLiteral("Open Character"), summarise(figures->openMs), commit.median);
    report(QStringLiteral("Print (to PDF)"), summarise(figures->printMs), commit.median);
    benchHostileFiles(main, host, resources, work.path(), commit.median);
    // A batch of 1,000 unless the careers asked for are fewer than 20.
    const int batch = careers < 20 ? 50 : 1000;
    for (const bool pdf : {false, true})
        for (const int workers : {1, 2})
            measureBatch(resources, work, batch, workers, pdf);
    return 0;
}
