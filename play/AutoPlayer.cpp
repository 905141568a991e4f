#include "play/AutoPlayer.h"

#include "batch/BatchFolder.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QDir>

#include <cstdio>

namespace {

QString ending(Main& main)
{
    if (main.log().lines().contains(QStringLiteral("Character suffered death")))
        return QStringLiteral("died");
    return main.value(Flag::Retired) ? QStringLiteral("retired") : QStringLiteral("mustered out");
}

// "roster.csv, character-0001.vcx2 and 12 more"
QString listed(const QStringList& files)
{
    QString text = files.mid(0, 2).join(QStringLiteral(", "));
    if (files.size() > 2)
        text += QStringLiteral(" and %1 more").arg(files.size() - 2);
    return text;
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
    std::optional<BatchFolder> folder;
    if (!options.outDir.isEmpty()) {
        folder.emplace(options.outDir);
        QStringList earlier;
        if (auto refused = folder->open(&earlier))
            return refused;
        if (!earlier.isEmpty())
            std::fprintf(stderr,
                         "corvantis-play: %s holds an earlier batch's files (%s): this batch replaces those of the "
                         "same names, and its roster.csv lists its own characters only\n",
                         qPrintable(QDir::toNativeSeparators(options.outDir)), qPrintable(listed(earlier)));
    }
    std::optional<QString> failure;
    for (int i = 0; i < options.count && !failure; ++i) {
        if (options.stop && options.stop())
            break;
        RosterRow row;
        if ((failure = playBatchCharacter(main, session.dice(), player, batch, i + 1, row, options.timeAction)))
            break;
        // The roster names the character as soon as its file is there.
        if (folder && (failure = folder->add(row)))
            break;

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
    return failure;
}
