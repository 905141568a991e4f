#include "wizard/Main.h"

#include "charfile/CharacterFile.h"
#include "engine/Characteristics.h"
#include "engine/Hex.h"
#include "wizard/Controls.h"
#include "wizard/Host.h"

#include <QDir>

#include <chrono>
#include <optional>

namespace {

ControlName headerControl(HeaderField field)
{
    switch (field) {
    case HeaderField::Str:
        return ctl::StrText;
    case HeaderField::Dex:
        return ctl::DexText;
    case HeaderField::End:
        return ctl::EndText;
    case HeaderField::Int:
        return ctl::IntText;
    case HeaderField::Edu:
        return ctl::EduText;
    case HeaderField::Soc:
        return ctl::SocText;
    case HeaderField::Nobility:
        return ctl::NobilityText;
    case HeaderField::Age:
        return ctl::AgeText;
    case HeaderField::Navy:
        return ctl::NavyText;
    case HeaderField::Branch:
        return ctl::BranchText;
    case HeaderField::Rank:
        return ctl::RankText;
    case HeaderField::Term:
        return ctl::TermText;
    }
    return ctl::TermText; // every field is named above
}

// Each page's Continue button, by page number (page 5 and page 14 have none).
constexpr ControlName None{nullptr};
constexpr ControlName ContinueButtons[PageCount] = {
    ctl::ServiceButton,   ctl::NAButton,       ctl::HonorsButton,
    ctl::BranchSocButton, ctl::BranchDMButton, None,
    ctl::OfficerButton,   ctl::CommandButton,  ctl::SpecialDutyButton,
    ctl::BranchXTButton,  ctl::ReenlistButton, ctl::SpecialistButton,
    ctl::BranchOCSButton, ctl::AideButton,     None,
    ctl::SurvivalButton,  ctl::SkillButton,    ctl::MusterButton,
};

} // namespace

Main::Main(Dice& dice, Host& host)
    : dice_(dice), host_(host), store_(this), rules_(this), engine_(store_, rules_, dice_, *this), file_(store_, *this)
{
    // Whatever the log records, and the name, sex and home tech level
    // that a file keeps beside it, is a change to the character.
    QObject::connect(&log_, &LogModel::appended, &log_, [this] { ++changes_; });
    QObject::connect(&log_, &LogModel::replaced, &log_, [this] { ++changes_; });
    // The player's own dice, asked for as each roll is about to be made.
    engine_.beforeRoll = [this](const RollDefinition& definition, const std::vector<Modifier>& modifiers) {
        if (!ownDice_ || replaying_ || dice_.queued() > 0)
            return;
        const Host::DiceQuestion question{describeRoll(definition, modifiers), definition.dice,
                                          [definition, modifiers](const std::vector<int>& faces) {
                                              return previewRoll(definition, modifiers, faces);
                                          }};
        refreshBeforeAsking();
        if (const auto faces = host_.askDice(question))
            for (int face : *faces)
                if (face >= 1 && face <= 6)
                    dice_.queue(face);
    };
    pressHandlers_.insert(ctl::UPPButton, [this] { UPPButton_Action(); });
    registerEnlistment();
    registerAcademy();
    registerHonours();
    registerBranchPages();
    registerFirstTerm();
    registerAssignmentPages();
    registerSpecialDutyPages();
    registerSurvivalAndSkillPages();
    registerReenlistment();
    registerMusteringOut();
}

Main::~Main() = default;

bool Main::characterInProgress() const
{
    const QStringList& lines = log_.lines();
    if (lines.isEmpty() || !changedSinceFiled())
        return false;
    // A character who died, or whom no navy took, has just been told to roll
    // again: there is nothing of it to keep.
    return lines.last() != QLatin1String("Press Reset to start over") &&
           lines.last() != QLatin1String("Press Roll to start over");
}

bool Main::mayDiscardCharacter()
{
    return replaying_ || !characterInProgress() || host_.confirmDiscard();
}

void Main::characterSaved()
{
    savedChanges_ = changes_;
    filedSteps_ = characterSteps();
    filed_ = true;
}

bool Main::changedSinceFiled() const
{
    // Only the character that has its file can come back to it: a new one
    // (no file, since a Roll or a reset) may be made of the same steps.
    return changes_ != savedChanges_ && (documentPath_.isEmpty() || characterSteps() != filedSteps_);
}

QStringList Main::characterSteps() const
{
    // A character of no steps (none rolled or opened here) is told apart
    // from any that has some only by the counter.
    QStringList lines;
    for (std::size_t i = journal::characterStart(journal_); i < journal_.size(); ++i) {
        const JournalStep& step = journal_[i];
        lines << step.lines();
        if (step.opened)
            lines << QStringLiteral("(opened) ") + step.verdict;
    }
    if (lines.isEmpty())
        lines << QStringLiteral("(no steps) %1").arg(changes_);
    return lines;
}

void Main::Event_Open(const QString& resourceFolder)
{
    resourceFolder_ = resourceFolder;
    const QDir folder(resourceFolder);
    rules_.setFile(folder.filePath(QStringLiteral("staticdata.rsd")));
    store_.setFile(folder.filePath(QStringLiteral("chardata.rsd")));
}

void Main::useCharacterDatabase(const QString& path, bool scratch)
{
    store_.setFile(path);
    store_.setScratch(scratch);
}

bool Main::keepDatabasesInMemory()
{
    bool kept = false;
    action([&] { kept = store_.keepInMemory() && rules_.keepInMemory(); });
    return kept;
}

const QString& Main::characterDatabase() const
{
    return store_.file();
}

int Main::value(Number attribute)
{
    return store_.GetInt(attribute);
}

bool Main::value(Flag attribute)
{
    return store_.GetBool(attribute);
}

QString Main::value(Text attribute)
{
    return store_.GetString(attribute);
}

QStringList Main::allSkills()
{
    return engine_.GetAllSkills();
}

QString Main::skillDescription(const QString& skill)
{
    return engine_.GetSkillDescription(skill);
}

bool Main::saveTo(const QString& path)
{
    filed_ = false;
    const bool saved = file_.DoSave(path);
    if (saved && filed_) {
        documentPath_ = path;
        ++saves_;
    }
    return saved;
}

void Main::openFrom(const QString& path)
{
    filed_ = false;
    const auto record = file_.readFile(path);
    if (!record)
        return;
    // The file's journal is checked by replaying it; its steps, or the
    // file's character as a step of its own, then follow the character
    // before it, which an undo brings back.
    undone_.clear();
    check_ = checkJournal(*record);
    ++opens_;
    characterSaved();
    documentPath_ = path;
}

QString Main::suggestedFileName()
{
    return file_.suggestedFileName();
}

void Main::Event_Close()
{
    action([this] { ResetData(); });
}

// ---- user actions ----------------------------------------------------------

void Main::action(const std::function<void()>& f)
{
    // One connection to each database serves the action and the views it
    // refreshes; none stays open while its messages wait for the user.
    std::optional<HeldConnections> connections(std::in_place, *this);
    ++actionDepth_;
    f();
    if (--actionDepth_ == 0) {
        refreshViews();
        connections.reset();
        flushMessages();
        host_.actionEnded();
    }
}

// The odds and the character panel follow every action, the choices on the
// page included. Reading for them reports nothing: the action has reported
// its own failures, and what a failed database gives is not shown.
void Main::refreshViews()
{
    const auto timed = [this](const std::function<void()>& read) {
        quietReads_ = true;
        quietFailure_ = false;
        const auto start = std::chrono::steady_clock::now();
        read();
        quietReads_ = false;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    odds_.clear();
    if (oddsShown_) {
        PageOdds odds;
        lastOddsMs_ = timed([&] {
            const CharacterStore::HeldConnections characterReads(store_);
            const RuleDatabase::HeldConnection ruleReads(rules_);
            odds = pageOdds();
        });
        if (!quietFailure_)
            odds_ = std::move(odds);
    }
    if (!summaryShown_)
        return;
    CharacterSummary summary;
    lastSummaryMs_ = timed([&] { summary = characterSummary(); });
    if (!quietFailure_)
        summary_ = std::move(summary);
}

void Main::refreshBeforeAsking()
{
    refreshViews();
    host_.viewsRefreshed();
}

void Main::databaseError(int code, const QString& message)
{
    if (quietReads_) {
        quietFailure_ = true;
        return;
    }
    pendingErrors_ << databaseErrorText(code, message);
    if (actionDepth_ == 0)
        flushMessages();
}

void Main::flushMessages()
{
    if (replaying_)
        pendingErrors_.clear(); // the player saw them when the steps were first taken
    if (pendingErrors_.isEmpty())
        return;
    // One box per distinct message, in order of first occurrence, so that a
    // dead database costs the user one box per action, not thirty.
    QStringList distinct;
    QList<int> counts;
    for (const QString& text : std::as_const(pendingErrors_)) {
        const auto at = distinct.indexOf(text);
        if (at < 0) {
            distinct << text;
            counts << 1;
        } else {
            ++counts[at];
        }
    }
    pendingErrors_.clear();
    for (qsizetype i = 0; i < distinct.size(); ++i)
        if (counts[i] > 1)
            distinct[i] += QStringLiteral("\n\n(%1 times)").arg(counts[i]);
    host_.showMessages(distinct);
}

bool Main::usable(const Control& control) const
{
    if (!control.enabled() || !control.visible())
        return false;
    if (control.page() < 0)
        return true;
    if (control.page() != pageNumber(form_.currentPage()))
        return false;
    const Control* placard = form_.placard(control.page());
    return placard == nullptr || placard->visible();
}

void Main::type(const QString& name, const QString& text)
{
    // The name holds what a character file can carry, no longer than the
    // field takes: so a journal that types it makes the same name again.
    const QString kept = charfile::storableText(text, charfile::MaxNameLength);
    userAction(journal::nameLine(kept), [&] {
        form_.atName(name).setCaption(kept);
        ++changes_;
    });
}

void Main::select(const QString& name, int index)
{
    userAction(QStringLiteral("select %1 %2").arg(name).arg(index), [&] {
        form_.atName(name, index).setChecked(true);
        if (form_.atName(name, index).page() < 0)
            ++changes_; // the sex
        if (auto handler = selectHandlers_.value(name))
            handler(index);
    });
}

void Main::check(const QString& name, bool on)
{
    userAction(QStringLiteral("check %1 %2").arg(name, on ? QStringLiteral("on") : QStringLiteral("off")), [&] {
        form_.atName(name).setChecked(on);
        if (auto handler = checkHandlers_.value(name))
            handler(on);
    });
}

void Main::popup(const QString& name, int item)
{
    userAction(QStringLiteral("popup %1 %2").arg(name, form_.atName(name).items().value(item)), [&] {
        form_.atName(name).setCurrentItem(item);
        if (form_.atName(name).page() < 0)
            ++changes_; // the home tech level
    });
}

void Main::press(const QString& name)
{
    const QString line = name == ctl::UPPButton ? QStringLiteral("roll") : QStringLiteral("press ") + name;
    userAction(line, [&] {
        if (auto handler = pressHandlers_.value(name))
            handler();
    });
}

Control* Main::continueButton()
{
    return continueButtonOf(form_.currentPage());
}

Control* Main::continueButtonOf(Page page)
{
    const ControlName name = ContinueButtons[pageNumber(page)];
    return name.text != nullptr ? &form_.at(name) : nullptr;
}

// ---- EngineView ---------------------------------------------------------------

void Main::setHeaderText(HeaderField field, const QString& text)
{
    form_.at(headerControl(field)).setCaption(text);
}

QString Main::headerText(HeaderField field) const
{
    return form_.at(headerControl(field)).caption();
}

QString Main::pickSkill(const QString& label, const QStringList& offered, const Describe& describe)
{
    if (replaying_) {
        if (replayPicks_.empty() || !offered.contains(replayPicks_.front())) {
            replayError_ = QStringLiteral("the skill picker does not offer %1")
                               .arg(replayPicks_.empty() ? QStringLiteral("the skill") : replayPicks_.front());
            return offered.value(0);
        }
        const QString answer = replayPicks_.front();
        replayPicks_.pop_front();
        return answer;
    }
    refreshBeforeAsking();
    const QString answer = host_.pickSkill(label, offered, describe);
    if (step_)
        step_->given << QStringLiteral("pick ") + answer;
    return answer;
}

void Main::notify(const QString& text)
{
    pendingErrors_ << text;
    if (actionDepth_ == 0)
        flushMessages();
}

Sex Main::selectedSex() const
{
    switch (form_.selectedIndex(ctl::SexRadioButton)) {
    case 0:
        return Sex::Male;
    case 1:
        return Sex::Female;
    default:
        return Sex::None;
    }
}

int Main::homeTechLevel() const
{
    return form_.at(ctl::HomeTLPopupMenu).currentText().toInt();
}

void Main::appendLog(const QString& line)
{
    log_.append(line);
}

void Main::boldLastLogLine()
{
    log_.boldLast();
}

// ---- shared steps of the pages ----------------------------------------------

void Main::ageStep(int years)
{
    const int age = store_.GetInt(Number::Age) + years;
    store_.SaveInt(Number::Age, age);
    setHeaderText(HeaderField::Age, QString::number(age));
    engine_.AddToLog(QStringLiteral("Age=") + QString::number(age));
}

void Main::educationStep(int gain)
{
    engine_.AddToLog(QStringLiteral("Edu +") + QString::number(gain));
    const int education = store_.GetInt(Number::Education) + gain;
    store_.SaveInt(Number::Education, education);
    setHeaderText(HeaderField::Edu, Hx(education));
}

void Main::setEnabled(std::initializer_list<ControlName> names, bool enabled)
{
    for (ControlName name : names)
        form_.at(name).setEnabled(enabled);
}

bool Main::selected(ControlName group, int index)
{
    return form_.at(group, index).checked();
}

void Main::enablingGroup(ControlName group, ControlName button, int members)
{
    selectHandlers_.insert(group,
                           [this, button, members](int index) { form_.at(button).setEnabled(index >= 0 && index < members); });
}

// ---- the page panel --------------------------------------------------------

void Main::setPage(Page page)
{
    form_.setCurrentPage(page);
    // Entry logic runs at once, also when the page set is the one shown:
    // the assignment cycle and "Roll" both rely on it.
    PagePanel1_Change();
}

void Main::PagePanel1_Change()
{
    // The pages whose choice has a default: Continue may be pressed at once.
    const Page page = form_.currentPage();
    if (page == Page::BranchDM || page == Page::SpecialDuty || page == Page::Specialist || page == Page::Survival) {
        if (Control* button = continueButton()) {
            button->setEnabled(true);
            button->setDefault(true);
        }
    }
    if (const auto& entry = entryLogic_[pageNumber(page)])
        entry();
}

void Main::ResetData()
{
    documentPath_.clear(); // a new character has no file yet
    for (const Characteristic& c : Characteristics)
        store_.SaveInt(c.attribute, 0);
    store_.SaveInt(Number::Age, 0);
    store_.SaveInt(Number::Term, 0);
    store_.SaveInt(Number::Assignment, 0);

    for (Flag flag : {Flag::Academy, Flag::Honors, Flag::College, Flag::NOTC, Flag::Medic, Flag::Flight})
        store_.SaveBool(flag, false);
    store_.SaveInt(Number::Rank, 0);
    store_.SaveBool(Flag::Officer, false);

    store_.SaveBool(Flag::Retired, false);
    store_.SaveInt(Number::Pension, 0);
    store_.SaveStr(Text::NavyType, QString());
    store_.SaveStr(Text::Branch, QString());

    store_.DeleteSkills();
    store_.DeleteDecorations();
    store_.DeleteSAs();
    store_.DeleteBenefits();
    store_.SaveInt(Number::Cash, 0);
    store_.DeleteXT();

    // Every flag, not only those the pages would otherwise read stale: a new
    // character starts exactly as the first one of a fresh start does.
    engine_.flags = GenerationFlags{};
    engine_.forgetRolls();
    CashRolls = 0;
    TotalRolls = 0;
    file_.clearDates();

    // Every control goes back to its layout state (the header's fields are
    // empty there, Imperial is selected, the enlistment placard is hidden),
    // so that no navy closed, box ticked or button disabled for one
    // character reaches the next. The name, sex and home tech level are the
    // player's and stay.
    form_.restoreLayout([](const Control& control) {
        return control.name() == ctl::NameText || control.name() == ctl::SexRadioButton ||
               control.name() == ctl::HomeTLPopupMenu;
    });
    setPage(Page::Service);
    log_.clear();
}
