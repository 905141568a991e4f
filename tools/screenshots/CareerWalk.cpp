#include "tools/screenshots/CareerWalk.h"

#include "tools/screenshots/Camera.h"
#include "tools/screenshots/DialogAnswerer.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/widgets/MainWindow.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {

// What each page shows, for its file name; page 5 never rests on screen.
const char* const PageWhat[PageCount] = {
    "enlistment",       "academy", "honours",      "branch-choice",  "branch-roll",  "assignment",
    "officer-training", "command", "special-duty", "cross-training", "reenlistment", "specialist-school",
    "ocs-branch",       "aide",    "final",        "survival",       "skill",        "mustering-out",
};

// The pages a walk must photograph: all but the assignment cycle.
bool photographed(int page)
{
    return page != pageNumber(Page::Assignment);
}

// Past this many moves a character is stuck.
constexpr int MaxMoves = 3000;

} // namespace

// A character as the walk plays it: who it is, the characteristics "Roll"
// gives it (twelve dice, two for each), and the choices before service.
struct CharacterPlan {
    const char* name;
    int sex;       // SexRadioButton member
    int techLevel; // HomeTLPopupMenu item
    std::vector<int> characteristics;
    int navy;   // ServiceRadioButton member
    int school; // NARadioButton member: academy, college, enlistment
    bool notc;
    bool honours;
    std::vector<int> aims; // the pages this character is for
};

namespace {

const std::vector<CharacterPlan>& plans()
{
    static const std::vector<CharacterPlan> all = {
        // An academy graduate with honours and Social 11: chooses a branch,
        // trains as an officer, tries command, picks special duties.
        {"Ilse Varrow",
         1,
         0,
         {4, 4, 4, 5, 4, 4, 4, 5, 4, 5, 5, 6},
         0,
         0,
         false,
         true,
         {0, 1, 2, 3, 6, 7, 8, 10, 13, 14, 15, 16, 17}},
        // Enlisted with Social 11: cross-trains, goes to specialist school,
        // then picks a branch among those trained in.
        {"Tomas Quell", 0, 2, {4, 5, 4, 4, 4, 5, 3, 4, 3, 4, 5, 6}, 2, 2, false, false, {3, 8, 9, 10, 11, 12, 15, 16, 17}},
        // A college graduate in NOTC with Social 7: the branch is rolled.
        {"Dara Moss", 1, 4, {3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 3, 4}, 1, 1, true, false, {4, 6, 7, 10, 17}},
    };
    return all;
}

} // namespace

CareerWalk::CareerWalk(MainWindow& window, Dice& dice, Camera& camera, DialogAnswerer& dialogs, std::uint64_t seed)
    : window_(window), main_(window.main()), dice_(dice), camera_(camera), dialogs_(dialogs), seed_(seed)
{
    // Entering the assignment cycle rolls the assignment first: two sixes
    // make it a special duty, while the character still has one to show.
    // The page signal comes before the page's entry logic runs.
    QObject::connect(&main_.form(), &Form::pageChanged, &window_, [this](int page) {
        if (page != pageNumber(Page::Assignment) || dice_.queued() != 0)
            return;
        if (ending_ == Ending::Death)
            queue({3, 3, 1, 1}); // an assignment, then a survival roll of 2
        else if (ending_ == Ending::Retirement)
            queue({6, 6, 6, 6}); // whatever the first two roll, the next two survive
        else if (steerToSpecialDuty_)
            queue({6, 6});
    });
}

QString CareerWalk::shotName(int page)
{
    return QStringLiteral("page-%1-%2").arg(page, 2, 10, QLatin1Char('0')).arg(QLatin1String(PageWhat[page]));
}

bool CareerWalk::missing(int page) const
{
    return photographed(page) && !camera_.took(shotName(page));
}

bool CareerWalk::aimsMissing(const CharacterPlan& plan, std::initializer_list<int> pages) const
{
    for (int page : pages)
        for (int aim : plan.aims)
            if (aim == page && missing(page))
                return true;
    return false;
}

void CareerWalk::queue(std::initializer_list<int> faces)
{
    for (int face : faces)
        dice_.queue(face);
}

bool CareerWalk::usable(const QString& name, int index)
{
    const Control* control = main_.form().find(name, index);
    return control != nullptr && main_.usable(*control);
}

int CareerWalk::anyUsable(ControlName group)
{
    std::vector<int> members;
    for (const Control* member : main_.form().group(group))
        if (main_.usable(*member))
            members.push_back(member->index());
    if (members.empty())
        return -1;
    return members[std::uniform_int_distribution<size_t>(0, members.size() - 1)(choices_)];
}

void CareerWalk::photographShownPage()
{
    QApplication::processEvents();
    const int page = pageNumber(main_.form().currentPage());
    // Page 0 is empty until "Roll" shows its placard.
    if (page == pageNumber(Page::Service) && !main_.form().at(ctl::NavyPlacard).visible())
        return;
    if (missing(page))
        camera_.shoot(&window_, shotName(page));
}

std::optional<QString> CareerWalk::run(int maxCharacters)
{
    camera_.shoot(&window_, QStringLiteral("page-00-before-roll"));
    int played = 0;
    for (; played < maxCharacters; ++played) {
        bool done = dialogs_.sawSkillPicker() && dialogs_.sawWeaponDialog();
        for (int page = 0; page < PageCount && done; ++page)
            done = !missing(page);
        if (done)
            break;
        dice_.reseed(seed_ + static_cast<std::uint64_t>(played));
        choices_.seed(seed_ + static_cast<std::uint64_t>(played));
        if (auto error = playCharacter(plans()[static_cast<size_t>(played) % plans().size()]))
            return error;
    }
    QStringList missed;
    for (int page = 0; page < PageCount; ++page)
        if (missing(page))
            missed << QStringLiteral("page %1 (%2)").arg(page).arg(QLatin1String(PageWhat[page]));
    if (!dialogs_.sawSkillPicker())
        missed << QStringLiteral("the skill picker");
    if (!dialogs_.sawWeaponDialog())
        missed << QStringLiteral("the weapon dialog");
    if (!missed.isEmpty())
        return QStringLiteral("not reached by the %1 characters played: %2").arg(played).arg(missed.join(QStringLiteral(", ")));
    std::fprintf(stderr, "screenshots: every page reached by %d characters\n", played);
    return std::nullopt;
}

std::optional<QString> CareerWalk::photographEndings()
{
    // Refused by every navy: two ones at each attempt.
    main_.action([this] { main_.ResetData(); });
    dice_.clearQueue();
    queue({1, 1, 2, 2, 3, 3, 4, 4, 2, 2, 3, 3});
    main_.press(ctl::UPPButton);
    for (int navy = 0; navy < 3; ++navy) {
        pick(ctl::ServiceRadioButton, navy);
        queue({1, 1});
        main_.press(ctl::ServiceButton);
    }
    QApplication::processEvents();
    camera_.shoot(&window_, QStringLiteral("page-00-enlistment-refused"));

    const struct {
        Ending ending;
        int plan;
        const char* shot;
        const char* state;
    } endings[] = {
        {Ending::Death, 1, "page-14-final-died", "Died"},
        {Ending::Retirement, 0, "page-14-final-retired", "Retired"},
    };
    for (const auto& e : endings) {
        ending_ = e.ending;
        main_.action([this] { main_.ResetData(); });
        auto error = playCharacter(plans()[static_cast<size_t>(e.plan)]);
        ending_ = Ending::Any;
        if (error)
            return error;
        if (main_.summary().state != QLatin1String(e.state))
            return QStringLiteral("%1 ended as \"%2\"").arg(QLatin1String(e.shot), main_.summary().state);
        QApplication::processEvents();
        camera_.shoot(&window_, QLatin1String(e.shot));
    }
    return std::nullopt;
}

std::optional<QString> CareerWalk::photographSurvivalTable(const QString& name)
{
    const auto deadlyChoice = [this] {
        const PageOdds& odds = main_.odds();
        return main_.form().currentPage() == Page::Survival &&
               std::any_of(odds.begin(), odds.end(), [](const OddsRow& row) { return row.warning; });
    };
    constexpr int Characters = 20;
    for (int played = 0; played < Characters; ++played) {
        main_.action([this] { main_.ResetData(); });
        dice_.reseed(seed_ + static_cast<std::uint64_t>(played));
        choices_.seed(seed_ + static_cast<std::uint64_t>(played));
        if (auto error = playCharacter(plans().front(), deadlyChoice))
            return error;
        if (deadlyChoice()) {
            main_.popup(ctl::SurvivalPopupMenu, 3);
            QApplication::processEvents();
            camera_.shoot(&window_, name);
            return std::nullopt;
        }
    }
    return QStringLiteral("%1: no survival page with a deadly modifier in %2 characters").arg(name).arg(Characters);
}

std::optional<QString> CareerWalk::playCharacter(const CharacterPlan& plan, const std::function<bool()>& stop)
{
    main_.type(ctl::NameText, QString::fromUtf8(plan.name));
    main_.select(ctl::SexRadioButton, plan.sex);
    main_.popup(ctl::HomeTLPopupMenu, plan.techLevel);
    dice_.clearQueue();
    for (int face : plan.characteristics)
        dice_.queue(face);
    main_.press(ctl::UPPButton);
    photographShownPage();
    for (int moves = 0; main_.form().currentPage() != Page::Final && !(stop && stop()); ++moves) {
        if (moves == MaxMoves)
            return QStringLiteral("%1 is stuck on page %2")
                .arg(QString::fromUtf8(plan.name))
                .arg(pageNumber(main_.form().currentPage()));
        steerToSpecialDuty_ = aimsMissing(plan, {8, 9, 11, 13});
        if (auto error = move(plan))
            return error;
        photographShownPage();
    }
    return std::nullopt;
}

void CareerWalk::pick(ControlName group, int member)
{
    if (member >= 0)
        main_.select(group, member);
}

void CareerWalk::chooseSchool(const CharacterPlan& plan)
{
    pick(ctl::NARadioButton, plan.school);
    if (plan.notc && usable(ctl::NACheckBox))
        main_.check(ctl::NACheckBox, true);
    const int honours = plan.honours ? 6 : 1;
    if (plan.school == 0)
        queue({6, 6, 6, 6, honours, honours}); // admitted, graduates
    else if (plan.school == 1 && plan.notc)
        queue({6, 6, 6, 6, 6, 6, honours, honours}); // admitted, graduates, NOTC
    else if (plan.school == 1)
        queue({6, 6, 6, 6, honours, honours});
}

// The duty roll, for the special duty page still to be shown.
void CareerWalk::steerSpecialDuty()
{
    const bool officer = main_.value(Flag::Officer);
    main_.check(ctl::SpecialDutyCheckBox, false);
    if (officer && missing(13))
        queue({4, 6}); // attaché or aide, then the aide's post
    else if (!officer && missing(9))
        queue({1}); // cross-training
    else if (!officer && missing(11))
        queue({2}); // specialist school
}

// Serves on while the character has pages left to show.
void CareerWalk::chooseReenlistment(const CharacterPlan& plan)
{
    const int term = main_.value(Number::Term);
    bool stays = ending_ == Ending::Retirement && term < 5;
    for (int aim : plan.aims)
        stays = stays || (aim != 10 && aim != 14 && aim != 17 && missing(aim));
    if (stays && term < 6 && usable(ctl::ReenlistRadioButton, 0)) {
        pick(ctl::ReenlistRadioButton, 0);
        queue({6, 6});
    } else {
        pick(ctl::ReenlistRadioButton, 1);
        queue({1, 1}); // only a twelve keeps a character in service
    }
}

std::optional<QString> CareerWalk::move(const CharacterPlan& plan)
{
    const Page page = main_.form().currentPage();
    dice_.clearQueue();
    switch (page) {
    case Page::Service: // enlists at the first attempt
        pick(ctl::ServiceRadioButton, plan.navy);
        queue({6, 6});
        break;
    case Page::NA:
        chooseSchool(plan);
        break;
    case Page::Honors:
        pick(ctl::HonorsRadioButton, 2); // neither school
        break;
    case Page::BranchSoc:
        // Line or Crew offers the survival modifier on most assignments.
        pick(ctl::BranchSocRadioButton, usable(ctl::BranchSocRadioButton, 0) ? 0 : anyUsable(ctl::BranchSocRadioButton));
        break;
    case Page::Officer:
        pick(ctl::OfficerRadioButton, anyUsable(ctl::OfficerRadioButton));
        break;
    case Page::Command:
        pick(ctl::CommandRadioButton, 0);
        break;
    case Page::SpecialDuty:
        steerSpecialDuty();
        break;
    case Page::BranchXT:
        pick(ctl::BranchXTRadioButton, anyUsable(ctl::BranchXTRadioButton));
        break;
    case Page::Reenlist:
        chooseReenlistment(plan);
        break;
    case Page::BranchOCS:
        pick(ctl::BranchOCSRadioButton, anyUsable(ctl::BranchOCSRadioButton));
        break;
    case Page::Aide:
        pick(ctl::AideRadioButton, 4); // training, in command
        if (usable(ctl::AideCheckBox))
            main_.check(ctl::AideCheckBox, true);
        break;
    case Page::Survival:
        main_.popup(ctl::SurvivalPopupMenu, 0);
        if (ending_ == Ending::Death)
            queue({1, 1});
        else
            queue({6, 6}); // survives
        break;
    case Page::Skill:
        pick(ctl::SkillRadioButton, anyUsable(ctl::SkillRadioButton));
        break;
    case Page::Muster:
        if (!dialogs_.sawWeaponDialog() && usable(ctl::MusterRadioButton, 0)) {
            pick(ctl::MusterRadioButton, 0);
            queue({4}); // a blade
        } else {
            pick(ctl::MusterRadioButton, anyUsable(ctl::MusterRadioButton));
        }
        break;
    default: // pages 4 and 11 need no choice
        break;
    }
    if (main_.form().currentPage() != page)
        return std::nullopt; // a choice moved the page on
    Control* next = main_.continueButton();
    if (next == nullptr || !main_.usable(*next))
        return QStringLiteral("%1: Continue cannot be pressed on page %2")
            .arg(QString::fromUtf8(plan.name))
            .arg(pageNumber(page));
    main_.press(next->name());
    return std::nullopt;
}
