#include "play/AutoPlayer.h"

#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <cstdio>

namespace {

QString ending(Main& main)
{
    if (main.log().lines().contains(QStringLiteral("Character suffered death")))
        return QStringLiteral("died");
    return main.value(Flag::Retired) ? QStringLiteral("retired") : QStringLiteral("mustered out");
}

} // namespace

std::optional<QString> playAuto(const QString& resources, const QString& chardata, const AutoOptions& options)
{
    // One window's worth of state for all the characters, as a person rolls
    // one after another: "Roll" must leave nothing of one in the next.
    RandomPlayer player(options.player);
    Session session({resources, chardata, !options.durable}, player);
    Main& main = session.main();
    main.setOddsShown(options.odds);

    BatchOptions batch;
    batch.seed = options.seed;
    batch.count = options.count;
    batch.player = options.player;
    batch.outDir = options.outDir;
    batch.pdf = options.pdf;
    std::vector<RosterRow> rows;
    std::optional<QString> failure;
    for (int i = 0; i < options.count && !failure; ++i) {
        RosterRow row;
        if ((failure = playBatchCharacter(main, session.dice(), player, batch, i + 1, row, options.timeAction)))
            break;
        rows.push_back(row);

        const Form& form = main.form();
        const auto text = [&](ControlName name) { return form.at(name).caption(); };
        const QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7")
                                 .arg(i + 1, 4, 10, QLatin1Char('0'))
                                 .arg(text(ctl::NavyText), text(ctl::BranchText), text(ctl::RankText))
                                 .arg(main.value(Number::Term))
                                 .arg(text(ctl::AgeText), ending(main));
        if (!options.quiet) {
            std::printf("%s\n", line.toUtf8().constData());
            std::fflush(stdout);
        }
        if (options.inspect)
            options.inspect(main, i, batch.seed + static_cast<std::uint64_t>(i));
    }
    // The roster lists the characters saved, a failed batch's too.
    if (!options.outDir.isEmpty() && !rows.empty())
        if (auto error = writeRoster(options.outDir, rows); error && !failure)
            failure = error;
    return failure;
}
