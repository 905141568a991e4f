#pragma once
// The main window's logic: the header, the page panel and every page
// handler, without a widget. The window application mirrors its Form and
// LogModel into widgets and forwards the user's clicks here; the headless
// driver does the same from a script. Both therefore run the same handlers.

#include "charfile/CharacterFields.h"
#include "charfile/FileModule.h"
#include "engine/EngineView.h"
#include "engine/Module1.h"
#include "print/SheetData.h"
#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"
#include "store/DatabaseErrorSink.h"
#include "wizard/CharacterSummary.h"
#include "wizard/Form.h"
#include "wizard/Host.h"
#include "wizard/Journal.h"
#include "wizard/LogModel.h"
#include "wizard/PageOdds.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class Main : public EngineView, public DatabaseErrorSink, public CharacterFields {
public:
    Main(Dice& dice, Host& host);
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main() override;

    // What the window mirrors and the driver reads.
    Form& form() { return form_; }
    LogModel& log() { return log_; }

    // Window opening: locates the two databases in the resource folder.
    void Event_Open(const QString& resourceFolder);
    const QString& resourceFolder() const { return resourceFolder_; }
    // The character lives in this database instead of the bundle's own: the
    // per-user copy, or the driver's throwaway one (`scratch`: its commits
    // skip the disk flush).
    void useCharacterDatabase(const QString& path, bool scratch);
    const QString& characterDatabase() const;
    // Both databases copied into memory and never touched on disk again:
    // what the rules cost on their own, for the benchmark. False (with the
    // error shown) when either could not be read.
    bool keepDatabasesInMemory();

    // While one lives, every operation shares one connection to each
    // database (a batch holds one over each character). An action holds
    // its own.
    class HeldConnections {
    public:
        explicit HeldConnections(Main& main) : store_(main.store_), rules_(main.rules_) {}

    private:
        CharacterStore::HeldConnections store_;
        RuleDatabase::HeldConnection rules_;
    };

    // The character's attributes as the database holds them.
    int value(Number attribute);
    bool value(Flag attribute);
    QString value(Text attribute);
    // The flags the pages share while a character is generated.
    GenerationFlags& flags() { return engine_.flags; }
    // The next faces the dice show, before any random ones.
    void queueDie(int face) { dice_.queue(face); }

    // The skill browser's list and descriptions.
    QStringList allSkills();
    QString skillDescription(const QString& skill);

    // The character file: "Save Character…" and "Open Character…" with the
    // dialog's answer, and the name the save dialog suggests.
    bool saveTo(const QString& path);
    void openFrom(const QString& path);
    QString suggestedFileName();
    // The file the character on screen was last saved to or opened from
    // (empty for a character rolled since), whether it changed since, and
    // how many saves succeeded in this run.
    const QString& documentPath() const { return documentPath_; }
    bool changedSinceFiled() const;
    int savesMade() const { return saves_; }
    // Window closing: resets the character store.
    void Event_Close();
    void ResetData();

    // A character worth keeping is on screen and has changed since it was
    // last saved or opened. A character who died or failed every navy is
    // not worth keeping: the player has just been told to roll again.
    bool characterInProgress() const;
    // True when the character on screen may be replaced: nothing is in
    // progress, or the host's question (the window asks the player; the
    // driver never asks) allowed it.
    bool mayDiscardCharacter();

    // What a user can do. Each call is one user action: the database errors
    // it raises are shown together when it ends. A control that is disabled,
    // hidden or not on the shown page cannot be used (usable() says so).
    bool usable(const Control& control) const;
    void type(const QString& name, const QString& text);
    void select(const QString& name, int index);
    void check(const QString& name, bool on);
    void popup(const QString& name, int item);
    void press(const QString& name);
    // The shown page's Continue button, or nullptr (page 5, page 14).
    Control* continueButton();
    Control* continueButtonOf(Page page);

    // EngineView, for the engine.
    void setHeaderText(HeaderField field, const QString& text) override;
    QString headerText(HeaderField field) const override;
    Sex selectedSex() const override;
    int homeTechLevel() const override;
    void appendLog(const QString& line) override;
    void boldLastLogLine() override;
    void setPage(Page page) override;
    QString pickSkill(const QString& label, const QStringList& offered, const Describe& describe) override;
    void notify(const QString& text) override;

    // CharacterFields, for saving and opening.
    QString fieldText(const QString& control) const override;
    void setFieldText(const QString& control, const QString& text) override;
    QString homeTechLevelText() const override;
    void selectHomeTechLevel(int level) override;
    QString logText() const override;
    void setLogText(const QString& text) override;
    void resetToFinalPage() override;
    void selectSexOfTitle(const QString& title) override;
    void characterSaved() override;
    QString journalText() const override { return characterJournal(); }

    // What the printed sheet shows of the character on screen.
    SheetData sheetData();

    // DatabaseErrorSink, for the store and the rule database.
    void databaseError(int code, const QString& message) override;

    // The odds of the page shown, for the choices as they stand: counted
    // afresh when each action ends, unless they are not shown.
    PageOdds pageOdds();
    const PageOdds& odds() const { return odds_; }
    // On the survival page: the odds of the assignment with a modifier.
    Module1::AssignmentOdds survivalOdds(int dm);
    // The same for each modifier the popup offers, 0 to 6, not just the one
    // it shows: for a player weighing the risk.
    std::array<Module1::AssignmentOdds, 7> survivalOddsByModifier();
    // How long counting the odds took at the end of the last action.
    double lastOddsMs() const { return lastOddsMs_; }
    // The character as the panel shows it: gathered afresh when each action ends.
    CharacterSummary characterSummary();
    const CharacterSummary& summary() const { return summary_; }
    double lastSummaryMs() const { return lastSummaryMs_; }
    void setOddsShown(bool shown) { oddsShown_ = shown; }
    // Nobody looks at a batch's characters while they are played: the
    // summary is then gathered when asked for, not after every action.
    void setSummaryShown(bool shown) { summaryShown_ = shown; }
    // Every roll of the character so far, in order.
    const std::deque<RollRecord>& rolls() const { return engine_.rolls(); }
    std::uint64_t rollsMade() const { return engine_.rollsMade(); }

    // The journal: every step of the characters of this sitting, the one
    // on screen last; and that character's steps as a script.
    const std::vector<JournalStep>& journal() const { return journal_; }
    QString characterJournal() const;
    // Takes the character back to just before the last step that changed
    // it (steps since that changed nothing go with it), replaying the
    // character's steps before it from a fresh start with the dice they
    // drew. Later rolls are new rolls. False when there is no step to take back.
    bool undo();
    bool canUndo() const;
    // "Undo Keeps the Dice": while on, the dice an undone step drew are
    // served again before new ones, so an undo changes a choice and never
    // luck. Lasts until the program quits.
    void setUndoKeepsDice(bool on);
    bool undoKeepsDice() const { return keepDice_; }
    // What the journal of the character on screen tells of how it was made.
    JournalTally characterTally() const;
    // The same in the window's words ("Rolled by the rules, 97 dice"), with
    // the counts where the character has a journal; empty before a Roll.
    QString characterVerdict(std::optional<JournalTally>* tally = nullptr) const;
    // The character on screen has died.
    bool characterDied() const;
    // Its career is over: it reached the final page, or no navy took it.
    bool characterFinished() const;
    // Takes the last undone step again, with the dice and answers it had;
    // false when there is none. Any other action forgets what was undone.
    bool redo();
    // What the last "Open Character…" found of the file's journal, checked by
    // replaying it from a fresh start; and how many files were opened.
    const JournalCheck& journalCheck() const { return check_; }
    int opensMade() const { return opens_; }

    // "Roll My Own Dice": while on, each roll asks the host for its dice,
    // unless dice are queued for it. Lasts until the program quits.
    void setOwnDice(bool on) { ownDice_ = on; }
    bool ownDice() const { return ownDice_; }

    // Runs f as one user action (nested calls join the outer action).
    void action(const std::function<void()>& f);
    // True while an action runs; a dialog it opens runs the event loop meanwhile.
    bool inAction() const { return actionDepth_ > 0; }

private:
    // The tests reach the subsystems through this, and nothing else does.
    friend struct MainInternals;

    // A user action that the journal records as `line`.
    void userAction(const QString& line, const std::function<void()>& body);
    void finishStep(const QString& line, QStringList header, int changesBefore);
    void forgetOldCharacters();
    // The weapon dialog's answer: the host's, or the replayed step's.
    Host::WeaponChoice pickWeapon(const QStringList& weapons, const std::function<bool(const QString&)>& held);
    // A fresh start: the character reset and the header as at start-up.
    void freshStart();
    // Replays one step, refusing what the player could not have done; the
    // reason in `error`.
    bool replay(const JournalStep& step, QString* error);
    bool replayAction(const QString& line, QString* error);
    // Replays the steps from a fresh start; false (and why) at the first
    // step that cannot be replayed or draws other dice than it holds.
    bool replaySteps(const std::vector<JournalStep>& steps, QString* error);
    // Replays steps in the order they were taken, undos among them, each
    // undo by replaying the steps still standing; notes on each step
    // whether it changed the character and on each undo whether the
    // character had died. False, and why, at the first that fails.
    bool replayChronicle(std::vector<JournalStep>& steps, QString* error);
    // The steps of the character on screen in the order they were taken,
    // what was taken back among them; nothing for a character that was
    // neither rolled here nor opened with its journal.
    std::optional<std::vector<JournalStep>> characterChronicle() const;
    class Replaying;
    // Counts replayed actions for the host's progress.
    void replayed(long long steps = 1);
    // Checks an opened file's journal against its character; the journal's
    // steps become the character's, or the file's character is shown as read.
    JournalCheck checkJournal(const CharacterRecord& record);

    void PagePanel1_Change();
    void UPPButton_Action();
    // Page handlers, one file a page: entry logic and control handlers.
    void registerEnlistment();
    void EnterEnlistment();
    void ServiceButton_Action();

    void registerAcademy();
    void EnterAcademy();
    void NAButton_Action();
    void AcademyApplication(Control& academy, Control& college);
    void AcademyGraduation();
    void CollegeApplication(Control& academy, Control& college);
    void CollegeGraduation();
    // A school's education: its roll, but at least 1.
    void educationGain(const RollDefinition& roll);
    std::vector<Modifier> branchOptions();
    void closeSchool(Control& school, Control& other, std::initializer_list<ControlName> captions);
    void failedToGraduate(const QString& school);
    void afterGraduation();
    void Induct();

    void registerHonours();
    void EnterHonours();
    void HonorsButton_Action();
    void MedicalSchool();
    void FlightSchool();
    // The honours page's routing: an officer trains on page 6, anyone else
    // on page 5 with the enlisted.
    void HonoursRouting();

    void registerBranchPages();
    void EnterBranchSoc();
    void BranchSocButton_Action();
    void EnterBranchDM();
    void BranchDMButton_Action();

    void registerFirstTerm();
    void EnterAssignment();
    void EnlistedTraining();
    void EnterOfficerTraining();
    void OfficerButton_Action();

    void registerAssignmentPages();
    void AssignmentCycle();
    void EnterCommand();
    void CommandButton_Action();
    void AideButton_Action();

    void registerSpecialDutyPages();
    void EnterSpecialDuty();
    void SpecialDutyButton_Action();
    void EnterBranchXT();
    void BranchXTButton_Action();
    void EnterSpecialist();
    void SpecialistButton_Action();
    void EnterBranchOCS();
    void BranchOCSButton_Action();

    void registerSurvivalAndSkillPages();
    void EnterSurvival();
    void EnterSkill();
    void SkillButton_Action();

    void registerReenlistment();
    void EnterReenlist();
    void ReenlistButton_Action();
    void ContinueIntoNewTerm();

    void registerMusteringOut();
    void EnterMuster();
    void MusterButton_Action();

public:
    // Mustering out: one roll on the material table.
    void DoMaterialBenefit();
    int CashRolls = 0;
    int TotalRolls = 0;

private:
    // Shared steps of the pre-service pages.
    void ageStep(int years);
    void educationStep(int gain);
    void setEnabled(std::initializer_list<ControlName> names, bool enabled);
    bool selected(ControlName group, int index);
    // Selecting a member enables the page's Continue button.
    void enablingGroup(ControlName group, ControlName button, int members);

    void flushMessages();
    void refreshViews();
    // Before a dialog opens in the middle of an action: the views show the
    // character as the action has made it so far.
    void refreshBeforeAsking();

    // The odds of a page.
    Chance passChance(const RollDefinition& roll, const std::vector<Modifier>& chosen = {});
    void entryRows(PageOdds& odds, const QString& choice, const Module1::EntryChances& entries);
    void survivalRows(PageOdds& odds);
    // The service table of page 16's button (0 to 5).
    static QString skillTableOf(int button);

    Dice& dice_;
    Host& host_;
    std::vector<JournalStep> journal_;
    std::vector<std::vector<JournalStep>> undone_; // each undo's steps, the last undone last
    std::vector<JournalStep> pending_;             // taken back since the last step, for the next step to keep
    bool keepDice_ = false;
    long long replayDone_ = 0;
    long long replayTotal_ = 0;
    std::optional<JournalStep> step_; // the step being recorded
    std::vector<int> drawn_;          // the dice it drew
    bool replaying_ = false;
    std::deque<QString> replayPicks_;
    std::deque<Host::WeaponChoice> replayWeapons_;
    QString replayError_; // an answer the replayed dialog did not offer
    JournalCheck check_;
    bool ownDice_ = false;
    int opens_ = 0;
    Form form_;
    LogModel log_;
    CharacterStore store_;
    RuleDatabase rules_;
    Module1 engine_;
    FileModule file_;

    QHash<QString, std::function<void()>> pressHandlers_;
    QHash<QString, std::function<void(int)>> selectHandlers_;
    QHash<QString, std::function<void(bool)>> checkHandlers_;
    std::array<std::function<void()>, PageCount> entryLogic_;

    QString resourceFolder_;
    PageOdds odds_;
    bool oddsShown_ = true;
    bool summaryShown_ = true;
    double lastOddsMs_ = 0;
    CharacterSummary summary_;
    double lastSummaryMs_ = 0;
    bool quietReads_ = false;
    bool quietFailure_ = false;
    int actionDepth_ = 0;
    // Counts the changes to the character; savedChanges_ is the count when
    // it was last saved or opened.
    int changes_ = 0;
    int savedChanges_ = 0;
    // The character's steps when it was last saved or opened, as lines: an
    // undo and a redo that lead back to them lead back to what the file holds.
    QStringList filedSteps_;
    QStringList characterSteps() const;
    QString documentPath_;
    bool filed_ = false; // set when a save or an open succeeds
    int saves_ = 0;
    QStringList pendingErrors_;
};
