// The journal of user actions, and undo by replaying it.
#include "wizard/Main.h"

#include "charfile/RecordDifference.h"
#include "wizard/Controls.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

bool isHeaderStep(const JournalStep& step)
{
    return !step.opened &&
           (step.action.startsWith(QLatin1String("name ")) || step.action.startsWith(QLatin1String("name-escaped ")) ||
            step.action.startsWith(QLatin1String("select SexRadioButton ")) ||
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
        if (line == QLatin1String("roll")) {
            // Dice kept from an undo were the last character's luck.
            dice_.forgetServedAgain();
            header << journal::nameLine(form_.at(ctl::NameText).caption())
                   << QStringLiteral("sex ") +
                          (selectedSex() == Sex::Female ? QStringLiteral("Female") : QStringLiteral("Male"))
                   << QStringLiteral("tl ") + homeTechLevelText();
        }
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
    const bool choice = line.startsWith(QLatin1String("select")) || line.startsWith(QLatin1String("check")) ||
                        line.startsWith(QLatin1String("popup"));
    // A press that changed nothing and rolled nothing did nothing: a Roll
    // the player took back at the discard question.
    if (!changed && drawn_.empty() && !choice)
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
    step.before = std::exchange(pending_, {});
    undone_.clear(); // a new step: what was undone cannot come back exactly
    // The name, sex and tech level set just before a "Roll" are where the
    // new character starts: its step holds them.
    if (line == QLatin1String("roll")) {
        while (!journal_.empty() && isHeaderStep(journal_.back())) {
            JournalStep typed = std::move(journal_.back());
            journal_.pop_back();
            typed.before.insert(typed.before.end(), step.before.begin(), step.before.end());
            step.before = std::move(typed.before);
        }
        forgetOldCharacters();
    }
    // Typing the name is one step however many keys it took, and choosing
    // on one control one step however often the choice changed before the
    // next press: only the last answer counts.
    const auto control = [](const QString& action) { return action.section(QLatin1Char(' '), 0, 1); };
    const bool typing = line.startsWith(QLatin1String("name ")) || line.startsWith(QLatin1String("name-escaped "));
    const bool merges = !journal_.empty() &&
                        (typing ? journal_.back().action.startsWith(QLatin1String("name"))
                                : choice && !changed && step.given.isEmpty() && !journal_.back().changed &&
                                      journal_.back().given.isEmpty() && control(journal_.back().action) == control(line));
    if (merges && step.before.empty()) {
        step.before = std::move(journal_.back().before);
        journal_.back() = std::move(step);
    } else {
        journal_.push_back(std::move(step));
    }
}

// A sitting of a thousand characters (a batch) would keep every step of
// them all: undo reaches back this many characters, and no further.
void Main::forgetOldCharacters()
{
    constexpr int Kept = 50;
    int starts = 0;
    for (std::size_t i = journal_.size(); i > 0; --i)
        if (journal_[i - 1].startsCharacter() && ++starts == Kept) {
            journal_.erase(journal_.begin(), journal_.begin() + static_cast<std::ptrdiff_t>(i - 1));
            return;
        }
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
    refreshBeforeAsking();
    const Host::WeaponChoice answer = host_.pickWeapon(
        weapons, [this](const QString& weapon) { return engine_.GetWeaponDescription(weapon); }, held);
    if (step_)
        step_->given << (answer.increase ? QStringLiteral("weapon increase ") : QStringLiteral("weapon select ")) +
                            answer.weapon;
    return answer;
}

std::optional<std::vector<JournalStep>> Main::characterChronicle() const
{
    // Known only for a character rolled here, or opened with its journal.
    const std::size_t start = journal::characterStart(journal_);
    if (start >= journal_.size() || journal_[start].opened || !journal_[start].startsCharacter())
        return std::nullopt;
    return journal::chronicle({journal_.begin() + static_cast<std::ptrdiff_t>(start), journal_.end()}, pending_);
}

QString Main::characterJournal() const
{
    const auto chronicle = characterChronicle();
    return chronicle ? journal::script(*chronicle) : QString();
}

JournalTally Main::characterTally() const
{
    const auto chronicle = characterChronicle();
    return chronicle ? journal::tally(*chronicle) : JournalTally{};
}

QString Main::characterVerdict(std::optional<JournalTally>* tally) const
{
    // A file's character shown as read says what its check found.
    const std::size_t start = journal::characterStart(journal_);
    if (start < journal_.size() && journal_[start].opened && !journal_[start].journalled)
        return journal_[start].verdict;
    const auto chronicle = characterChronicle();
    if (!chronicle)
        return {};
    const JournalTally counted = journal::tally(*chronicle);
    if (tally != nullptr)
        *tally = counted;
    return journal::verdict(counted);
}

bool Main::characterDied() const
{
    return log_.lines().contains(QStringLiteral("Character suffered death"));
}

bool Main::characterFinished() const
{
    const QStringList& lines = log_.lines();
    return form_.currentPage() == Page::Final ||
           (!lines.isEmpty() && lines.last() == QLatin1String("Press Roll to start over"));
}

void Main::setUndoKeepsDice(bool on)
{
    keepDice_ = on;
    if (!on)
        dice_.forgetServedAgain();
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
    const bool died = characterDied();
    std::vector<JournalStep> taken = journal::takeBack(journal_);
    const bool sameCharacter = !taken.front().startsCharacter();
    std::vector<int> faces;
    std::vector<JournalStep> again = taken;
    for (JournalStep& step : again) {
        for (int face : step.dice())
            faces.push_back(face);
        step.before.clear(); // it moves to what the next step keeps
    }
    journal::recordUndo(pending_, std::move(taken), died);
    undone_.push_back(std::move(again));
    // Within one character, its file and that file's dates stay its own.
    const QString path = documentPath_;
    const QString created = file_.creation_date;
    const QString modified = file_.modification_date;

    const std::size_t start = journal::characterStart(journal_);
    const std::vector<JournalStep> steps(journal_.begin() + static_cast<std::ptrdiff_t>(start), journal_.end());
    QString error;
    action([&] {
        // The steps were the program's own and replay as they ran.
        if (!replaySteps(steps, &error))
            qWarning("corvantis: undo could not replay the character: %s", qPrintable(error));
        ++changes_; // whatever it was, it is no longer what a file holds
        if (sameCharacter) {
            documentPath_ = path;
            file_.creation_date = created;
            file_.modification_date = modified;
        }
    });
    if (!sameCharacter)
        dice_.forgetServedAgain();
    else if (keepDice_)
        dice_.serveAgain(faces);
    return true;
}

// While a replay runs: the dice waiting outside it set aside, the dialogs
// answered from the steps, and one read connection to each database, since
// a replay reads the rules and the character over and over. The host hears
// of its progress from start to end.
class Main::Replaying {
public:
    Replaying(Main& main, long long total)
        : main_(main), waiting_(main.dice_.takeQueue()), characterReads_(main.store_), ruleReads_(main.rules_)
    {
        main_.replayDone_ = 0;
        main_.replayTotal_ = total;
        main_.host_.replayProgress(0, total);
        main_.replaying_ = true;
    }
    ~Replaying()
    {
        main_.replaying_ = false;
        main_.replayPicks_.clear();
        main_.replayWeapons_.clear();
        main_.dice_.restoreQueue(std::move(waiting_));
        main_.host_.replayProgress(main_.replayTotal_, main_.replayTotal_);
    }
    Replaying(const Replaying&) = delete;
    Replaying& operator=(const Replaying&) = delete;

private:
    Main& main_;
    Dice::Waiting waiting_;
    const CharacterStore::HeldConnections characterReads_;
    const RuleDatabase::HeldConnection ruleReads_;
};

bool Main::redo()
{
    if (undone_.empty())
        return false;
    std::vector<JournalStep> steps = std::move(undone_.back());
    undone_.pop_back();
    const bool startsCharacter = !steps.empty() && steps.front().startsCharacter();
    QString error;
    action([&] {
        // A step that starts a character starts from a fresh window; any
        // other goes on from the window as the undo left it.
        const Replaying replaying(*this, static_cast<long long>(steps.size()));
        if (startsCharacter)
            freshStart();
        for (const JournalStep& step : steps) {
            if (!replay(step, &error))
                qWarning("corvantis: redo could not replay %s: %s", qPrintable(step.action), qPrintable(error));
            replayed();
        }
        ++changes_;
    });
    // The step taken again drew the dice the undo kept for it.
    for (const JournalStep& step : steps)
        dice_.skipServedAgain(step.dice());
    if (!steps.empty())
        steps.front().before = std::exchange(pending_, {});
    journal_.insert(journal_.end(), steps.begin(), steps.end());
    return true;
}

void Main::replayed(long long steps)
{
    // The total is an estimate; the replay says when it is done.
    replayDone_ += steps;
    host_.replayProgress(std::clamp(replayDone_, 1LL, std::max(1LL, replayTotal_ - 1)), replayTotal_);
}

bool Main::replaySteps(const std::vector<JournalStep>& steps, QString* error)
{
    const Replaying replaying(*this, static_cast<long long>(steps.size()));
    freshStart();
    bool replayed = true;
    for (std::size_t i = 0; i < steps.size() && replayed; ++i) {
        if (!replay(steps[i], error)) {
            *error = QStringLiteral("step %1 (%2): %3").arg(i + 1).arg(steps[i].action.left(80), *error);
            replayed = false;
        }
        this->replayed();
    }
    return replayed;
}

bool Main::replayChronicle(std::vector<JournalStep>& steps, QString* error)
{
    const Replaying replaying(*this, journal::replayWork(steps));
    freshStart();
    std::vector<JournalStep> live;
    long long work = 0;
    bool replayed = true;
    for (std::size_t i = 0; i < steps.size() && replayed; ++i) {
        JournalStep& step = steps[i];
        const auto failed = [&](const QString& why) {
            *error = QStringLiteral("step %1 (%2): %3").arg(i + 1).arg(step.action.left(80), why);
            replayed = false;
        };
        if (step.isUndo()) {
            step.death = characterDied();
            const std::vector<JournalStep> taken = journal::takeBack(live);
            if (taken.empty() || taken.front().startsCharacter()) {
                failed(taken.empty() ? QStringLiteral("there is no step to take back")
                                     : QStringLiteral("it takes back the character's Roll"));
                break;
            }
            // As the program undoes: the steps still standing, replayed
            // from a fresh start.
            freshStart();
            for (const JournalStep& standing : live) {
                QString why;
                if (!replay(standing, &why)) {
                    failed(QStringLiteral("replaying the steps before it: ") + why);
                    break;
                }
                this->replayed();
            }
            work += static_cast<long long>(live.size()) + 1;
        } else {
            const int changesBefore = changes_;
            QString why;
            if (!replay(step, &why)) {
                failed(why);
                break;
            }
            step.changed = changes_ != changesBefore;
            live.push_back(step);
            ++work;
        }
        this->replayed();
        // The count before the replay went by the journal's own account of
        // which steps changed the character; the replay's is the true one.
        if (work > MaxReplayWork)
            failed(QStringLiteral("replaying it takes more than %1 steps").arg(MaxReplayWork));
    }
    return replayed;
}

void Main::freshStart()
{
    ResetData();
    // As the window opens: every control as the layout has it, the header's
    // name, sex and tech level too, and no page's entry logic run.
    form_.restoreLayout([](const Control&) { return false; });
}

namespace {

// "dice 3 5": the faces, or nothing if one is not a face of a die.
std::optional<std::vector<int>> faces(const QString& rest)
{
    std::vector<int> faces;
    for (const QString& word : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool number = false;
        const int face = word.toInt(&number);
        if (!number || face < 1 || face > 6)
            return std::nullopt;
        faces.push_back(face);
    }
    return faces;
}

} // namespace

bool Main::replay(const JournalStep& step, QString* error)
{
    if (step.opened) {
        file_.restore(*step.opened);
        return true;
    }
    std::size_t given = 0;
    for (const QString& line : step.given) {
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        const int techLevel = static_cast<int>(form_.at(ctl::HomeTLPopupMenu).items().indexOf(rest));
        if (word == QLatin1String("dice")) {
            const auto drawn = faces(rest);
            if (!drawn || drawn->empty()) {
                *error = QStringLiteral("\"%1\" are not faces of dice").arg(rest.left(80));
                return false;
            }
            for (int face : *drawn)
                dice_.queue(face);
            given += drawn->size();
        } else if (word == QLatin1String("pick") && !rest.isEmpty()) {
            replayPicks_.push_back(rest);
        } else if (word == QLatin1String("weapon") &&
                   (rest.startsWith(QLatin1String("select ")) || rest.startsWith(QLatin1String("increase ")))) {
            replayWeapons_.push_back({rest.section(QLatin1Char(' '), 1), rest.startsWith(QLatin1String("increase"))});
        } else if (const auto name = journal::typedName(line)) {
            form_.at(ctl::NameText).setCaption(*name);
        } else if (word == QLatin1String("sex") && (rest == QLatin1String("Male") || rest == QLatin1String("Female"))) {
            form_.at(ctl::SexRadioButton, rest == QLatin1String("Female") ? 1 : 0).setChecked(true);
        } else if (word == QLatin1String("tl") && techLevel >= 0) {
            form_.at(ctl::HomeTLPopupMenu).setCurrentItem(techLevel);
        } else {
            *error = QStringLiteral("\"%1\" is not a line the journal writes").arg(line.left(80));
            return false;
        }
    }
    // The step must draw exactly the dice it holds, and the dialogs must
    // offer the answers it gives.
    replayError_.clear();
    drawn_.clear();
    dice_.record(&drawn_);
    const bool acted = replayAction(step.action, error);
    dice_.record(nullptr);
    if (!acted)
        return false;
    if (!replayError_.isEmpty()) {
        *error = replayError_;
        return false;
    }
    if (drawn_.size() != given || dice_.queued() != 0) {
        *error = QStringLiteral("it drew %1 dice, and holds %2").arg(drawn_.size()).arg(given);
        return false;
    }
    if (!replayPicks_.empty()) {
        *error = QStringLiteral("it holds the skill %1 that nothing asked it to pick").arg(replayPicks_.front().left(80));
        return false;
    }
    if (!replayWeapons_.empty()) {
        *error = QStringLiteral("it holds the weapon %1 that nothing asked it to choose")
                     .arg(replayWeapons_.front().weapon.left(80));
        return false;
    }
    return true;
}

bool Main::replayAction(const QString& line, QString* error)
{
    const QString word = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    const QString name = rest.section(QLatin1Char(' '), 0, 0);
    const QString argument = rest.section(QLatin1Char(' '), 1);
    if (const auto typed = journal::typedName(line)) {
        type(ctl::NameText, *typed);
        return true;
    }
    // Only what a player could use: a control of its kind, enabled, shown,
    // on the page shown.
    bool number = false;
    const int index = argument.toInt(&number);
    const Control* control = word == QLatin1String("roll")     ? form_.find(ctl::UPPButton)
                             : word == QLatin1String("select") ? (number ? form_.find(name, index) : nullptr)
                                                               : form_.find(name);
    const ControlKind kind = word == QLatin1String("select")  ? ControlKind::RadioButton
                             : word == QLatin1String("check") ? ControlKind::CheckBox
                             : word == QLatin1String("popup") ? ControlKind::PopupMenu
                                                              : ControlKind::PushButton;
    const int item = control != nullptr ? static_cast<int>(control->items().indexOf(argument)) : -1;
    const bool fits = control != nullptr && control->kind() == kind && usable(*control) &&
                      (word != QLatin1String("check") || argument == QLatin1String("on") || argument == QLatin1String("off")) &&
                      (word != QLatin1String("popup") || item >= 0);
    if (!fits) {
        *error = QStringLiteral("nobody could do that on the window as it was");
        return false;
    }
    if (word == QLatin1String("roll"))
        press(ctl::UPPButton);
    else if (word == QLatin1String("press"))
        press(name);
    else if (word == QLatin1String("select"))
        select(name, index);
    else if (word == QLatin1String("check"))
        check(name, argument == QLatin1String("on"));
    else
        popup(name, item);
    return true;
}

JournalCheck Main::checkJournal(const CharacterRecord& record)
{
    JournalCheck check;
    const auto asRead = [&] {
        file_.restore(record);
        JournalStep opened;
        opened.action = QStringLiteral("open");
        opened.opened = record;
        // What the character before it had taken back, for an undo of the
        // open to bring back with it.
        opened.before = std::exchange(pending_, {});
        journal_.push_back(std::move(opened));
    };
    if (record.journal.isEmpty()) {
        if (!record.journalDropped.isEmpty()) {
            check.result = JournalCheck::Result::Differs;
            check.detail = QStringLiteral("the journal was not read: ") + record.journalDropped;
        }
        asRead();
        journal_.back().verdict = check.verdict();
        return check;
    }
    QString error;
    auto steps = journal::parse(record.journal, &error);
    // A character's journal starts with its "Roll", and has no other: the
    // Roll button pressed again starts another character.
    if (steps) {
        const auto second = std::find_if(steps->begin() + (steps->empty() ? 0 : 1), steps->end(),
                                         [](const JournalStep& s) { return s.startsCharacter(); });
        if (steps->empty() || steps->front().action != QLatin1String("roll"))
            error = QStringLiteral("the journal does not start with its character's Roll");
        else if (second != steps->end())
            error =
                QStringLiteral("the journal holds a second character: step %1 rolls again").arg(second - steps->begin() + 1);
    }
    // Refused before any of it is replayed: more work than a career needs.
    if (steps && error.isEmpty()) {
        const long long work = journal::replayWork(*steps);
        if (work > MaxReplayWork)
            error = QStringLiteral("replaying it takes %1 steps, more than any career needs (at most %2)")
                        .arg(work)
                        .arg(MaxReplayWork);
    }
    bool verified = steps && error.isEmpty() && replayChronicle(*steps, &error);
    if (verified)
        if (auto difference = charfile::firstDifference(record, file_.gather())) {
            error = *difference;
            verified = false;
        }
    auto folded = verified ? journal::fold(*steps, &error) : std::nullopt;
    if (!folded) {
        check.result = JournalCheck::Result::Differs;
        check.detail = error;
        asRead();
        journal_.back().verdict = check.verdict();
        return check;
    }
    check.result = JournalCheck::Result::Verified;
    check.tally = journal::tally(*steps);
    // A character saved partway is taken up where it stood: the replay has
    // put back the page, its controls, the header, the log and the rolls,
    // and the next step goes on from the journal's last.
    if (!characterFinished()) {
        folded->live.front().before = std::exchange(pending_, {});
        journal_.insert(journal_.end(), folded->live.begin(), folded->live.end());
        pending_ = std::move(folded->pending);
        file_.creation_date = record.creationDate;
        file_.modification_date = record.modificationDate;
        check.unfinishedPage = static_cast<int>(form_.currentPage());
        return check;
    }
    // Shown as an opened file is, on the final page; the character and
    // the header are the file's already. An undo goes back into the
    // journal's steps; an undo of its Roll back to the character before
    // it, with what that one had taken back.
    folded->live.front().before = std::exchange(pending_, {});
    journal_.insert(journal_.end(), folded->live.begin(), folded->live.end());
    JournalStep opened;
    opened.action = QStringLiteral("open");
    opened.opened = record;
    opened.journalled = true;
    opened.changed = false; // an undo takes back the journal's last step with it
    opened.before = std::move(folded->pending);
    journal_.push_back(std::move(opened));
    form_.restoreLayout([](const Control& control) { return control.page() < 0; });
    form_.at(ctl::FinalPlacard).setVisible(true);
    setPage(Page::Final);
    file_.creation_date = record.creationDate;
    file_.modification_date = record.modificationDate;
    return check;
}
