#include "play/AutoPlayer.h"

#include "charfile/AtomicFile.h"
#include "engine/Dice.h"
#include "print/CharacterSheet.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QDir>

#include <chrono>
#include <cstdio>

namespace {

// Past this many actions a character is stuck, not unlucky.
constexpr int MaxActions = 10000;

void timedPress(Main& main, const QString& button, const RandomPlayer::TimeAction& timeAction)
{
    if (!timeAction) {
        main.press(button);
        return;
    }
    const int page = pageNumber(main.form().currentPage());
    const auto start = std::chrono::steady_clock::now();
    main.press(button);
    const auto end = std::chrono::steady_clock::now();
    timeAction(page, button,
               {std::chrono::duration<double, std::milli>(end - start).count(), main.lastOddsMs(), main.lastSummaryMs()});
}

// One move of the random player on the shown page: a choice in each radio
// group, check boxes and popups at random, then Continue.
bool actOnPage(Main& main, RandomPlayer& host, const RandomPlayer::TimeAction& timeAction)
{
    Form& form = main.form();
    QStringList groupsDone;
    for (Control* control : form.controlsOnPage(form.currentPage())) {
        if (!main.usable(*control))
            continue;
        switch (control->kind()) {
        case ControlKind::RadioButton: {
            if (groupsDone.contains(control->name()))
                break;
            groupsDone << control->name();
            std::vector<int> enabled;
            for (Control* member : form.groupOf(*control))
                if (main.usable(*member))
                    enabled.push_back(member->index());
            main.select(control->name(), enabled[static_cast<size_t>(host.pick(static_cast<int>(enabled.size())))]);
            break;
        }
        case ControlKind::CheckBox:
            main.check(control->name(), host.pick(2) == 1);
            break;
        case ControlKind::PopupMenu:
            main.popup(control->name(), host.pick(static_cast<int>(control->items().size())));
            break;
        default:
            break;
        }
    }
    Control* button = main.continueButton();
    if (button == nullptr || !main.usable(*button))
        return false;
    timedPress(main, button->name(), timeAction);
    return true;
}

QString ending(Main& main)
{
    if (main.log().lines().contains(QStringLiteral("Character suffered death")))
        return QStringLiteral("died");
    return main.value(Flag::Retired) ? QStringLiteral("retired") : QStringLiteral("mustered out");
}

// Saves the finished character as character-NNNN.vcx2, with its printed
// sheet beside it when asked.
std::optional<QString> saveCharacter(Main& main, PlayHost& host, const QDir& folder, int number, bool pdf)
{
    const QString stem = QStringLiteral("character-%1").arg(number, 4, 10, QLatin1Char('0'));
    host.messages.clear();
    main.action([&] { main.saveTo(folder.filePath(stem + QStringLiteral(".vcx2"))); });
    if (!host.messages.isEmpty())
        return host.messages.join(QLatin1Char(' '));
    if (pdf) {
        if (auto reason = writeFileAtomically(folder.filePath(stem + QStringLiteral(".pdf")),
                                              characterSheetPdf(main.sheetData())))
            return QStringLiteral("could not write %1.pdf: %2").arg(stem, *reason);
    }
    return std::nullopt;
}

} // namespace

QString RandomPlayer::pickSkill(const QString&, const QStringList& offered, const std::function<QString(const QString&)>&)
{
    return offered.value(pick(static_cast<int>(offered.size())));
}

Host::WeaponChoice RandomPlayer::pickWeapon(const QStringList& blades, const std::function<QString(const QString&)>&,
                                            const std::function<bool(const QString&)>& held)
{
    const QString blade = blades.value(pick(static_cast<int>(blades.size())));
    return {blade, held(blade) && pick(2) == 1};
}

int RandomPlayer::pick(int n)
{
    // The dice's own draw, not a library's distribution, so that a seed
    // plays the same characters whichever standard library built the driver.
    return n <= 1 ? 0 : static_cast<int>(drawBelow(choices_, static_cast<std::uint64_t>(n)));
}

bool RandomPlayer::play(Main& main, Dice& dice, std::uint64_t seed, const TimeAction& timeAction)
{
    dice.reseed(seed);
    // The player's choices come from their own generator, so that the dice
    // of a character do not depend on how its player chose.
    choices_.seed(seed ^ 0x9e3779b97f4a7c15ULL);

    main.select(ctl::SexRadioButton, pick(2));
    main.popup(ctl::HomeTLPopupMenu, pick(9));
    int actions = 0;
    do {
        timedPress(main, ctl::UPPButton, timeAction);
        ++actions;
        // A character who fails all three navies is rolled again.
        while (main.form().currentPage() == Page::Service && main.form().at(ctl::NavyPlacard).visible() &&
               actions < MaxActions) {
            actOnPage(main, *this, timeAction);
            ++actions;
        }
    } while (main.form().currentPage() == Page::Service && actions < MaxActions);
    while (main.form().currentPage() != Page::Final && actions < MaxActions) {
        actOnPage(main, *this, timeAction);
        ++actions;
    }
    return main.form().currentPage() == Page::Final;
}

std::optional<QString> playAuto(const QString& resources, const QString& chardata, const AutoOptions& options)
{
    // One window's worth of state for all the characters, as a person rolls
    // one after another: "Roll" must leave nothing of one in the next.
    RandomPlayer player;
    Session session({resources, chardata, !options.durable}, player);
    Main& main = session.main();
    main.setOddsShown(options.odds);
    Dice& dice = session.dice();

    for (int i = 0; i < options.count; ++i) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(i);
        if (!player.play(main, dice, seed, options.timeAction))
            return QStringLiteral("character %1 (seed %2) did not finish within %3 actions")
                .arg(i + 1)
                .arg(seed)
                .arg(MaxActions);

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
        if (!options.outDir.isEmpty())
            if (auto error = saveCharacter(main, player, QDir(options.outDir), i + 1, options.pdf))
                return error;
        if (options.inspect)
            options.inspect(main, i, seed);
    }
    return std::nullopt;
}
