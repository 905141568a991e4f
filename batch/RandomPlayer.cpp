#include "batch/RandomPlayer.h"

#include "batch/NameGenerator.h"
#include "engine/Dice.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

// The processor time this thread has had: what a press costs, however busy
// the machine is with other work.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void timedPress(Main& main, const QString& button, const RandomPlayer::TimeAction& timeAction)
{
    if (!timeAction) {
        main.press(button);
        return;
    }
    const int page = pageNumber(main.form().currentPage());
    const double cpuStart = threadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    main.press(button);
    const auto end = std::chrono::steady_clock::now();
    timeAction(page, button,
               {std::chrono::duration<double, std::milli>(end - start).count(), main.lastOddsMs(), main.lastSummaryMs(),
                threadCpuMs() - cpuStart});
}

// The first of `wanted` that is enabled.
std::optional<int> firstEnabled(std::initializer_list<int> wanted, const std::vector<int>& enabled)
{
    for (int member : wanted)
        if (std::find(enabled.begin(), enabled.end(), member) != enabled.end())
            return member;
    return std::nullopt;
}

} // namespace

std::optional<int> RandomPlayer::preferredMember(const QString& group, const std::vector<int>& enabled) const
{
    if (group == ctl::ServiceRadioButton && options_.navy)
        return firstEnabled({*options_.navy}, enabled);
    const Policy policy = options_.policy;
    if (policy == Policy::Random)
        return std::nullopt;
    // Schools make officers: the academy, else college, else enlistment.
    if (group == ctl::NARadioButton)
        return firstEnabled({0, 1, 2}, enabled);
    // The command roll risks nothing but the post; the cautious take staff.
    if (group == ctl::CommandRadioButton)
        return firstEnabled({policy == Policy::Cautious ? 1 : 0}, enabled);
    // Everyone with a temperament stays in while the navy lets them.
    if (group == ctl::ReenlistRadioButton)
        return firstEnabled({0, 1}, enabled);
    // The aide's choice of post: the cautious take shore duty, the
    // careerist command college, the bold a battle.
    if (group == ctl::AideRadioButton) {
        switch (policy) {
        case Policy::Cautious:
            return firstEnabled({5, 4}, enabled);
        case Policy::Careerist:
            return firstEnabled({2, 3}, enabled);
        default:
            return firstEnabled({9, 8}, enabled);
        }
    }
    return std::nullopt;
}

std::optional<bool> RandomPlayer::preferredCheck(const QString& box) const
{
    if (options_.policy == Policy::Random)
        return std::nullopt;
    // Applying for officer training costs nothing, and an aide's command
    // post is given without a roll.
    if (box == ctl::NACheckBox || box == ctl::AideCheckBox)
        return true;
    return std::nullopt;
}

std::optional<int> RandomPlayer::preferredItem(Main& main, const QString& popup) const
{
    if (popup != ctl::SurvivalPopupMenu)
        return std::nullopt;
    std::array<SurvivalRisk, 7> risks;
    const auto byModifier = main.survivalOddsByModifier();
    for (size_t dm = 0; dm < byModifier.size(); ++dm) {
        Chance decorated;
        for (const Chance& decoration : byModifier.at(dm).decoration)
            decorated = decorated + decoration;
        risks.at(dm) = {byModifier.at(dm).killed.value(), decorated.value()};
    }
    return survivalModifier(options_.policy, risks);
}

bool RandomPlayer::actOnPage(Main& main, const TimeAction& timeAction)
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
            const int member = preferredMember(control->name(), enabled)
                                   .value_or(enabled[static_cast<size_t>(pick(static_cast<int>(enabled.size())))]);
            main.select(control->name(), member);
            break;
        }
        case ControlKind::CheckBox:
            main.check(control->name(), preferredCheck(control->name()).value_or(pick(2) == 1));
            break;
        case ControlKind::PopupMenu:
            main.popup(control->name(),
                       preferredItem(main, control->name()).value_or(pick(static_cast<int>(control->items().size()))));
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

bool RandomPlayer::refusedByChosenNavy(Main& main) const
{
    return options_.navy && !main.usable(main.form().at(ctl::ServiceRadioButton, *options_.navy));
}

bool RandomPlayer::play(Main& main, Dice& dice, std::uint64_t seed, const TimeAction& timeAction)
{
    dice.reseed(seed);
    // The player's choices come from their own generator, so that the dice
    // of a character do not depend on how its player chose.
    choices_.seed(seed ^ 0x9e3779b97f4a7c15ULL);

    const int sex = pick(2);
    main.select(ctl::SexRadioButton, sex);
    main.popup(ctl::HomeTLPopupMenu, pick(9));
    // The header keeps the last character's name until it is typed over.
    const QString name = options_.names ? generatedName(seed, sex == 0 ? Sex::Male : Sex::Female) : QString();
    if (main.form().at(ctl::NameText).caption() != name)
        main.type(ctl::NameText, name);
    int actions = 0;
    do {
        timedPress(main, ctl::UPPButton, timeAction);
        ++actions;
        // A character who fails all three navies, or the one the player
        // wants, is rolled again.
        while (main.form().currentPage() == Page::Service && main.form().at(ctl::NavyPlacard).visible() &&
               !refusedByChosenNavy(main) && actions < MaxActions) {
            actOnPage(main, timeAction);
            ++actions;
        }
    } while (main.form().currentPage() == Page::Service && actions < MaxActions);
    while (main.form().currentPage() != Page::Final && actions < MaxActions) {
        actOnPage(main, timeAction);
        ++actions;
    }
    return main.form().currentPage() == Page::Final;
}
