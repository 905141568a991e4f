// The journal of user actions, and undo by replaying it.
#include "wizard/Main.h"

#include "wizard/Controls.h"

#include <QStringList>

namespace {

bool isHeaderStep(const JournalStep& step)
{
    return !step.opened &&
           (step.action.startsWith(QLatin1String("name ")) || step.action.startsWith(QLatin1String("select SexRadioButton ")) ||
            step.action.startsWith(QLatin1String("popup HomeTLPopupMenu ")));
}

} // namespace

void Main::userAction(const QString& line, const std::function<void()>& body)
{
    action([&] {
        // Only the player's own actions are steps: one that runs inside
        // another (the discard question's save) or a replayed one is not.
        const bool recording = actionDepth_ == 1 && !replaying_ && !step_;
        if (!recording) {
            body();
            return;
        }
        QStringList header;
        if (line == QLatin1String("roll"))
            header << QStringLiteral("name ") + form_.at(ctl::NameText).caption()
                   << QStringLiteral("sex ") +
                          (selectedSex() == Sex::Female ? QStringLiteral("Female") : QStringLiteral("Male"))
                   << QStringLiteral("tl ") + homeTechLevelText();
        const int changesBefore = changes_;
        step_ = JournalStep{};
        drawn_.clear();
        dice_.record(&drawn_);
        body();
        dice_.record(nullptr);
        finishStep(line, header, changesBefore);
    });
}

void Main::finishStep(const QString& line, QStringList header, int changesBefore)
{
    JournalStep step = std::move(*step_);
    step_.reset();
    const bool changed = changes_ != changesBefore;
    // A press that changed nothing and rolled nothing did nothing: a Roll
    // the player took back at the discard question.
    if (!changed && drawn_.empty() && !line.startsWith(QLatin1String("select")) && !line.startsWith(QLatin1String("check")) &&
        !line.startsWith(QLatin1String("popup")))
        return;
    if (!drawn_.empty()) {
        QStringList faces;
        for (int face : drawn_)
            faces << QString::number(face);
        header << QStringLiteral("dice ") + faces.join(QLatin1Char(' '));
    }
    step.given = header + step.given;
    step.action = line;
    step.changed = changed;
    // The name, sex and tech level set just before a "Roll" are where the
    // new character starts: its step holds them.
    if (line == QLatin1String("roll"))
        while (!journal_.empty() && isHeaderStep(journal_.back()))
            journal_.pop_back();
    // Typing the name is one step however many keys it took.
    const bool typing = line.startsWith(QLatin1String("name "));
    if (typing && !journal_.empty() && journal_.back().action.startsWith(QLatin1String("name ")))
        journal_.back() = std::move(step);
    else
        journal_.push_back(std::move(step));
}

Host::WeaponChoice Main::pickWeapon(const QStringList& weapons, const std::function<bool(const QString&)>& held)
{
    if (replaying_) {
        const Host::WeaponChoice answer = replayWeapons_.empty() ? Host::WeaponChoice{weapons.value(0), false}
                                                                 : replayWeapons_.front();
        if (!replayWeapons_.empty())
            replayWeapons_.pop_front();
        return answer;
    }
    const Host::WeaponChoice answer = host_.pickWeapon(
        weapons, [this](const QString& weapon) { return engine_.GetWeaponDescription(weapon); }, held);
    if (step_)
        step_->given << (answer.increase ? QStringLiteral("weapon increase ") : QStringLiteral("weapon select ")) +
                            answer.weapon;
    return answer;
}

QString Main::characterJournal() const
{
    const std::size_t start = journal::characterStart(journal_);
    return journal::script({journal_.begin() + static_cast<std::ptrdiff_t>(start), journal_.end()});
}

bool Main::canUndo() const
{
    return !journal_.empty();
}

bool Main::undo()
{
    if (journal_.empty())
        return false;
    // The step to take back is the last that changed the character; the
    // selections made since go with it.
    while (!journal_.empty() && !journal_.back().changed)
        journal_.pop_back();
    if (!journal_.empty())
        journal_.pop_back();

    const std::size_t start = journal::characterStart(journal_);
    const std::vector<JournalStep> steps(journal_.begin() + static_cast<std::ptrdiff_t>(start), journal_.end());
    std::deque<int> queued = dice_.takeQueue();
    replaying_ = true;
    action([&] {
        freshStart();
        for (const JournalStep& step : steps)
            replay(step);
        ++changes_; // whatever it was, it is no longer what a file holds
    });
    replaying_ = false;
    replayPicks_.clear();
    replayWeapons_.clear();
    dice_.restoreQueue(std::move(queued));
    return true;
}

void Main::freshStart()
{
    ResetData();
    // As the window opens: every control as the layout has it, the header's
    // name, sex and tech level too, and no page's entry logic run.
    form_.restoreLayout([](const Control&) { return false; });
}

void Main::replay(const JournalStep& step)
{
    if (step.opened) {
        file_.restore(*step.opened);
        return;
    }
    for (const QString& line : step.given) {
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (word == QLatin1String("dice")) {
            for (const QString& face : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                dice_.queue(face.toInt());
        } else if (word == QLatin1String("pick")) {
            replayPicks_.push_back(rest);
        } else if (word == QLatin1String("weapon")) {
            replayWeapons_.push_back({rest.section(QLatin1Char(' '), 1), rest.startsWith(QLatin1String("increase"))});
        } else if (word == QLatin1String("name")) {
            form_.at(ctl::NameText).setCaption(rest);
        } else if (word == QLatin1String("sex")) {
            form_.at(ctl::SexRadioButton, rest == QLatin1String("Female") ? 1 : 0).setChecked(true);
        } else if (word == QLatin1String("tl")) {
            form_.at(ctl::HomeTLPopupMenu)
                .setCurrentItem(static_cast<int>(form_.at(ctl::HomeTLPopupMenu).items().indexOf(rest)));
        }
    }
    const QString word = step.action.section(QLatin1Char(' '), 0, 0);
    const QString rest = step.action.section(QLatin1Char(' '), 1);
    const QString control = rest.section(QLatin1Char(' '), 0, 0);
    const QString argument = rest.section(QLatin1Char(' '), 1);
    if (word == QLatin1String("roll"))
        press(ctl::UPPButton);
    else if (word == QLatin1String("press"))
        press(control);
    else if (word == QLatin1String("select"))
        select(control, argument.toInt());
    else if (word == QLatin1String("check"))
        check(control, argument == QLatin1String("on"));
    else if (word == QLatin1String("popup"))
        popup(control, static_cast<int>(form_.atName(control).items().indexOf(argument)));
    else if (word == QLatin1String("name"))
        type(ctl::NameText, rest);
}
