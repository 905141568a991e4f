// corvantis-bench: what the user's actions and the batches cost in processor
// time, against two measures taken in the same run: the limit (the same
// careers with both databases in memory, the rules' own work) and the floor
// (one bare SQLite commit on the same disk). Several runs, alternated, give
// each figure's min, median and max; the last line is for scripts.
// Usage: corvantis-bench [CAREERS [RUNS]]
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

double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
// This thread's processor time: the figures of one action at a time.
double threadCpuMs()
{
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}
// Every thread's: the batches, whose workers are threads.
double processCpuMs()
{
    return cpuMs(CLOCK_PROCESS_CPUTIME_ID);
}

struct Figures {
    double min = 0, median = 0, max = 0;
    size_t count = 0;
};

Figures summarise(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back(), values.size()};
}

double median(const std::vector<double>& values)
{
    return summarise(values).median;
}

// Wall time, for what waits on something other than the processor.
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

std::vector<double> cpuTimes(int repeats, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        const double start = threadCpuMs();
        work();
        ms.push_back(threadCpuMs() - start);
    }
    return ms;
}

// One figure: min, median and max, its median as a multiple of the limit
// (where it has one) and of the floor.
void report(const QString& what, Figures f, double floor, std::optional<double> limit = std::nullopt)
{
    const QString toLimit = limit && *limit > 0 ? QString::number(f.median / *limit, 'f', 1) : QStringLiteral("-");
    std::printf("%-40s %8.2f %8.2f %8.2f ms  %6s %7.1f  (%zu)\n", qPrintable(what), f.min, f.median, f.max, qPrintable(toLimit),
                f.median / floor, f.count);
}

void heading(const char* what)
{
    std::printf("\n%-40s %8s %8s %8s     %6s %7s\n", what, "min", "median", "max", "limit", "floor");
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

// What whole careers cost, played as the window plays them (each action
// holding its own connections, the odds and the panel after each): each
// press by its page, each career, and the three file commands on each
// finished character. Processor time, with the presses' wall time beside.
struct CareerFigures {
    QMap<int, std::vector<double>> cpuByPage, wallByPage;
    QMap<int, std::vector<double>> oddsByPage;    // counting the odds, within each press
    QMap<int, std::vector<double>> summaryByPage; // the character panel's summary, within each press
    std::vector<double> careerMs, saveMs, openMs, printMs;
    std::vector<CharacterSummary> finished; // each career's character as the panel shows it
};

std::optional<CareerFigures> measureCareers(const QString& resources, const QString& chardata, const QTemporaryDir& work,
                                            int careers, bool inMemory)
{
    CareerFigures figures;
    AutoOptions options;
    options.seed = 1;
    options.count = careers;
    options.quiet = true;
    options.durable = true;
    options.odds = true;
    options.summary = true;
    options.holdPerCharacter = false;
    options.inMemory = inMemory;
    // The random temperament of the figures measured before temperaments came.
    options.player = {Policy::Random, std::nullopt, false};
    options.timeAction = [&](int page, const QString&, const RandomPlayer::ActionTime& time) {
        figures.cpuByPage[page].push_back(time.cpuMs);
        figures.wallByPage[page].push_back(time.ms);
        figures.oddsByPage[page].push_back(time.oddsMs);
        figures.summaryByPage[page].push_back(time.summaryMs);
    };
    const QString file = work.filePath(QStringLiteral("character.vcx2"));
    const QString sheet = work.filePath(QStringLiteral("character.pdf"));
    const auto timed = [](std::vector<double>& into, const std::function<void()>& command) {
        const double start = threadCpuMs();
        command();
        into.push_back(threadCpuMs() - start);
    };
    double careerStart = threadCpuMs();
    options.inspect = [&](Main& finished, int, std::uint64_t) {
        figures.careerMs.push_back(threadCpuMs() - careerStart);
        figures.finished.push_back(finished.summary());
        // The three file commands on the finished character, as the menu runs them.
        timed(figures.saveMs, [&] { finished.action([&] { finished.saveTo(file); }); });
        timed(figures.printMs, [&] { writeFileAtomically(sheet, characterSheetPdf(finished.sheetData())); });
        timed(figures.openMs, [&] { finished.action([&] { finished.openFrom(file); }); });
        careerStart = threadCpuMs();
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
// verify it; each in turn, five times. Processor time.
std::pair<std::vector<double>, std::vector<double>> measureUndoAndVerify(const QString& resources, const QString& chardata,
                                                                         const QTemporaryDir& work, SilentHost& host,
                                                                         bool inMemory)
{
    Session session({resources, chardata}, host);
    Main& main = session.main();
    if (inMemory)
        main.keepDatabasesInMemory();
    const int terms = playLongCareer(main, session.dice());
    const QString file = work.filePath(QStringLiteral("long-career.vcx2"));
    main.action([&] { main.saveTo(file); });
    std::vector<double> undoMs, verifyMs;
    for (int i = 0; i < 5; ++i) {
        const double start = threadCpuMs();
        main.action([&] { main.openFrom(file); });
        verifyMs.push_back(threadCpuMs() - start);
        if (main.journalCheck().result != JournalCheck::Result::Verified)
            std::fprintf(stderr, "bench: the long career did not verify: %s\n", qPrintable(main.journalCheck().detail));
        const double undoStart = threadCpuMs();
        main.undo();
        undoMs.push_back(threadCpuMs() - undoStart);
    }
    if (terms != 8)
        std::fprintf(stderr, "bench: the long career served %d terms, not 8\n", terms);
    return {undoMs, verifyMs};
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
// or without sheets, on one worker or two. Characters per second of
// processor time (per core) and of wall time.
struct BatchFigures {
    double perCore = 0, perSecond = 0;
};

std::optional<BatchFigures> measureBatch(const QString& resources, const QTemporaryDir& work, int count, int workers, bool pdf,
                                         bool inMemory = false)
{
    const QString folder = work.filePath(QStringLiteral("batch-%1-%2%3")
                                             .arg(workers)
                                             .arg(pdf ? QStringLiteral("pdf") : QStringLiteral("files"))
                                             .arg(inMemory ? QStringLiteral("-memory") : QString()));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    BatchOptions options;
    options.seed = 1;
    options.count = count;
    options.outDir = folder;
    options.pdf = pdf;
    options.workers = workers;
    options.inMemory = inMemory;
    BatchProgress progress;
    const double cpuStart = processCpuMs();
    const auto start = std::chrono::steady_clock::now();
    const BatchResult result = runBatch(resources, options, progress);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = (processCpuMs() - cpuStart) / 1e3;
    if (result.error) {
        std::fprintf(stderr, "corvantis-bench: %s\n", qPrintable(*result.error));
        return std::nullopt;
    }
    return BatchFigures{count / cpuSeconds, count / seconds};
}

// Saving the same character into an empty folder and into one that holds
// 20,000 files: the cost of a save must not grow with its folder.
std::pair<std::vector<double>, std::vector<double>> measureSaveByFolder(Main& main, const QTemporaryDir& work)
{
    const QString empty = work.filePath(QStringLiteral("save-empty"));
    const QString full = work.filePath(QStringLiteral("save-full"));
    QDir().mkpath(empty);
    QDir().mkpath(full);
    for (int i = 0; i < 20000; ++i)
        QFile(QDir(full).filePath(QStringLiteral("character-%1.vcx2").arg(i, 5, 10, QLatin1Char('0'))))
            .open(QIODevice::WriteOnly);
    const auto saves = [&](const QString& folder) {
        return cpuTimes(20, [&] { main.action([&] { main.saveTo(QDir(folder).filePath(QStringLiteral("kira.vcx2"))); }); });
    };
    return {saves(empty), saves(full)};
}

} // namespace

int main(int argc, char** argv)
{
    // The printed sheet needs fonts and the window its widgets, on no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int careers = argc > 1 ? std::max(3, std::atoi(argv[1])) : 20;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const QString resources = QStringLiteral(CORVANTIS_BENCH_RESOURCES);

    // Work in the build tree, on the same disk as the application's bundle.
    QTemporaryDir work(QStringLiteral(CORVANTIS_BENCH_WORK "/bench-XXXXXX"));
    const QString chardata = work.filePath(QStringLiteral("chardata.rsd"));
    if (!QFile::copy(QDir(resources).filePath(QStringLiteral("chardata.rsd")), chardata)) {
        std::fprintf(stderr, "corvantis-bench: no chardata.rsd in %s\n", qPrintable(resources));
        return 1;
    }

    const double floor = measureBareCommit(resources, work).median;
    SilentHost host;
    Session session({resources, chardata}, host);
    session.dice().reseed(1);
    Main& main = session.main();

    // Each run plays the careers on the disk and then in memory, so that a
    // machine busy for a while weighs on both alike.
    std::vector<CareerFigures> onDisk, inMemory;
    std::vector<double> undoMs, verifyMs, undoLimitMs, verifyLimitMs, resetMs, rollMs;
    for (int run = 0; run < runs; ++run) {
        const auto disk = measureCareers(resources, chardata, work, careers, false);
        const auto memory = measureCareers(resources, chardata, work, careers, true);
        if (!disk || !memory)
            return 1;
        onDisk.push_back(*disk);
        inMemory.push_back(*memory);
        const auto [undo, verify] = measureUndoAndVerify(resources, chardata, work, host, false);
        const auto [undoLimit, verifyLimit] = measureUndoAndVerify(resources, chardata, work, host, true);
        undoMs.push_back(median(undo));
        verifyMs.push_back(median(verify));
        undoLimitMs.push_back(median(undoLimit));
        verifyLimitMs.push_back(median(verifyLimit));
        resetMs.push_back(median(cpuTimes(20, [&] { main.action([&] { main.ResetData(); }); })));
        rollMs.push_back(median(cpuTimes(20, [&] { main.press(ctl::UPPButton); })));
    }
    // A figure of the runs: each run's median, then their min, median and max.
    const auto acrossRuns = [&](const std::vector<CareerFigures>& figures, auto pick) {
        std::vector<double> medians;
        medians.reserve(figures.size());
        for (const CareerFigures& f : figures)
            medians.push_back(median(pick(f)));
        return summarise(medians);
    };
    const auto careerOf = [](const CareerFigures& f) { return f.careerMs; };
    const Figures career = acrossRuns(onDisk, careerOf);
    const Figures careerLimit = acrossRuns(inMemory, careerOf);

    std::printf("corvantis-bench: %d careers of the random player, %d runs; processor time in ms, min, median and max "
                "of the runs' medians;\n"
                "limit: the median as a multiple of the same in memory; floor: as a multiple of one bare SQLite commit "
                "on the disk (%.2f ms of wall time)\n",
                careers, runs, floor);
    heading("Action");
    report(QStringLiteral("whole career"), career, floor, careerLimit.median);
    report(QStringLiteral("whole career, in memory (the limit)"), careerLimit, floor, careerLimit.median);
    report(QStringLiteral("ResetData"), summarise(resetMs), floor);
    report(QStringLiteral("Roll"), summarise(rollMs), floor);
    const Figures undo = summarise(undoMs);
    const Figures verify = summarise(verifyMs);
    report(QStringLiteral("undo, last step of 8 terms"), undo, floor, summarise(undoLimitMs).median);
    report(QStringLiteral("open and verify 8 terms"), verify, floor, summarise(verifyLimitMs).median);
    report(QStringLiteral("Save Character"), acrossRuns(onDisk, [](const CareerFigures& f) { return f.saveMs; }), floor,
           acrossRuns(inMemory, [](const CareerFigures& f) { return f.saveMs; }).median);
    report(QStringLiteral("Open Character"), acrossRuns(onDisk, [](const CareerFigures& f) { return f.openMs; }), floor,
           acrossRuns(inMemory, [](const CareerFigures& f) { return f.openMs; }).median);
    report(QStringLiteral("Print (to PDF)"), acrossRuns(onDisk, [](const CareerFigures& f) { return f.printMs; }), floor);
    const auto [emptyFolder, fullFolder] = measureSaveByFolder(main, work);
    report(QStringLiteral("Save into an empty folder"), summarise(emptyFolder), floor);
    report(QStringLiteral("Save into a folder of 20,000 files"), summarise(fullFolder), floor);

    heading("Press, by page (every press of every run)");
    double worstWall = 0;
    for (const CareerFigures& f : onDisk)
        for (const auto& presses : f.wallByPage)
            worstWall = std::max(worstWall, summarise(presses).max);
    QMap<int, std::vector<double>> cpu, limit, odds, summary;
    for (size_t run = 0; run < onDisk.size(); ++run)
        for (auto it = onDisk[run].cpuByPage.cbegin(); it != onDisk[run].cpuByPage.cend(); ++it) {
            cpu[it.key()].insert(cpu[it.key()].end(), it.value().begin(), it.value().end());
            const auto& o = onDisk[run].oddsByPage[it.key()];
            odds[it.key()].insert(odds[it.key()].end(), o.begin(), o.end());
            const auto& p = onDisk[run].summaryByPage[it.key()];
            summary[it.key()].insert(summary[it.key()].end(), p.begin(), p.end());
            const auto& m = inMemory[run].cpuByPage[it.key()];
            limit[it.key()].insert(limit[it.key()].end(), m.begin(), m.end());
        }
    for (auto it = cpu.cbegin(); it != cpu.cend(); ++it) {
        report(QStringLiteral("Continue on page %1").arg(it.key()), summarise(it.value()), floor,
               summarise(limit[it.key()]).median);
        report(QStringLiteral("  the odds alone (wall)"), summarise(odds[it.key()]), floor);
        report(QStringLiteral("  the panel alone (wall)"), summarise(summary[it.key()]), floor);
    }
    std::printf("the worst press of all, in wall time: %.2f ms\n", worstWall);
    report(QStringLiteral("panel and final page drawn (wall)"), measurePanelDrawing(onDisk.front().finished), floor);

    std::printf("\n");
    benchHostileFiles(main, host, resources, work.path(), floor);

    // Batches: one worker and two in turn, each run, then the limit (one
    // worker in memory); with sheets once each.
    const int batch = careers < 20 ? 50 : 1000;
    std::vector<double> perCore[2], perSecond[2], limitPerCore, limitPerSecond;
    for (int run = 0; run < runs; ++run) {
        for (const int workers : {1, 2}) {
            const auto figures = measureBatch(resources, work, batch, workers, false);
            if (!figures)
                return 1;
            perCore[workers - 1].push_back(figures->perCore);
            perSecond[workers - 1].push_back(figures->perSecond);
        }
        const auto figures = measureBatch(resources, work, batch, 1, false, true);
        if (!figures)
            return 1;
        limitPerCore.push_back(figures->perCore);
        limitPerSecond.push_back(figures->perSecond);
    }
    std::printf("\n%-40s %8s %8s %8s     %6s %11s\n",
                qPrintable(QStringLiteral("Batch of %1, characters per second").arg(batch)), "min", "median", "max", "limit",
                "wall, median");
    const double limitMedian = median(limitPerCore);
    const auto batchLine = [&](const QString& what, const std::vector<double>& core, const std::vector<double>& wall) {
        const Figures f = summarise(core);
        std::printf("%-40s %8.1f %8.1f %8.1f     %6.1f %11.1f\n", qPrintable(what), f.min, f.median, f.max,
                    limitMedian / f.median, median(wall));
    };
    batchLine(QStringLiteral("one worker, per core"), perCore[0], perSecond[0]);
    batchLine(QStringLiteral("two workers, per core"), perCore[1], perSecond[1]);
    batchLine(QStringLiteral("one worker in memory (the limit)"), limitPerCore, limitPerSecond);
    for (const int workers : {1, 2}) {
        const auto figures = measureBatch(resources, work, batch, workers, true);
        if (!figures)
            return 1;
        std::printf("%-40s %8s %8.1f %8s     %6s %11.1f\n",
                    qPrintable(QStringLiteral("with sheets, %1 worker%2, per core")
                                   .arg(workers)
                                   .arg(workers == 1 ? QString() : QStringLiteral("s"))),
                    "", figures->perCore, "", "", figures->perSecond);
    }
    std::printf("\nlimit ratio: career %.1f, batch %.1f characters/s per core\n", career.median / careerLimit.median,
                limitMedian / median(perCore[0]));
    return 0;
}
