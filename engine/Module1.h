#pragma once
// The rules engine: the operations the wizard's pages call, the generation
// flags they share, and the dice. Operations never raise errors: a database
// failure has been reported by the store, and the operation carries on or
// stops as its rule says.

#include "engine/Dice.h"
#include "engine/EngineView.h"
#include "engine/GenerationFlags.h"
#include "engine/Odds.h"
#include "engine/Roll.h"

#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

class CharacterStore;
class RuleDatabase;

class Module1 {
public:
    Module1(CharacterStore& store, RuleDatabase& rules, Dice& dice, EngineView& view)
        : store_(store), rules_(rules), dice_(dice), view_(view)
    {
    }

    CharacterStore& store() { return store_; }
    RuleDatabase& rules() { return rules_; }
    Dice& dice() { return dice_; }
    EngineView& view() { return view_; }
    GenerationFlags flags;

    // Dice, characteristics, noble titles and the log.
    int Roll1Die() { return dice_.roll(); }
    int Roll2Dice();
    // Rolls from a definition with the character's modifiers and any
    // `chosen` ones, and keeps the record for the roll list; the caller
    // writes the record's outcome.
    RollRecord& Roll(const RollDefinition& definition, std::vector<Modifier> chosen = {});
    // A roll against its target: true when it passes, the outcome `passed`
    // or `failed`.
    bool Passes(const RollDefinition& definition, const QString& passed, const QString& failed,
                std::vector<Modifier> chosen = {});
    // Every roll of the character on screen, in order; forgotten when a new
    // character starts.
    const std::deque<RollRecord>& rolls() const { return rolls_; }
    // Called before each roll's dice are drawn, with the modifiers that
    // apply: where the player may give the dice of their own.
    std::function<void(const RollDefinition&, const std::vector<Modifier>&)> beforeRoll;
    void forgetRolls() { rolls_.clear(); }
    // How many rolls were ever made, forgotten ones included: tells a new
    // roll from an old one when the list restarts.
    std::uint64_t rollsMade() const { return rollsMade_; }
    // Raises the characteristic named by the 4th to 6th characters of a table
    // entry such as "+1 Str" by one, up to 15.
    void IncAttribute(const QString& entry);
    // Lowers "Str", "Dex", "End" or "Int" by one, down to 0 (aging).
    void DecAttribute(const QString& key);
    void SetNobility(Sex sex);
    // The sex a noble title names ("Dame" Female, "Baron" Male), or None.
    Sex SexOfTitle(const QString& title);
    void AddToLog(const QString& line);

    // Terms, aging and rank.
    void SetTerm(int term, int assignment);
    void IncAge();
    void IncRank();

    // Skill tables and the skill picker.
    QStringList GetAllSkills();
    QString GetSkillDescription(const QString& name);
    QStringList GetSkillSet(const QString& generic);
    QStringList GetBranchSkillSet(const QString& branch);
    QString GetBranchTableSkill(const QString& branch);
    QString GetBranchSkill(const QString& branchKey);
    QString GetServiceTableSkill(const QString& category);
    QString GetSkillTableSkill(const QString& category);
    // Resolves flags.SkillSelection (a generic skill) to a specific one.
    void DoSkillPicker();
    // Learns a skill chosen in the picker: the two weapon groups expand.
    void LearnPicked(const QString& choice);
    // Learns one entry of a skill table: "+1 Str" raises a characteristic,
    // an entry among `generic` goes to the picker for a specific skill, and
    // any other entry is learned and logged as "Name +1".
    void LearnEntry(const QString& entry, const QStringList& generic = {});
    // The generic entries of the training tables (branch, cross-training and
    // officer training): the two that name a group of weapons.
    static const QStringList& TrainingGenerics();

    // Branches.
    // Social 9+: page 3; Education 9+ or Intelligence 10+: page 4;
    // otherwise a rolled branch and the page the caller names.
    void BranchRouting(Page noChoicePage);
    void GetBranch();
    // Rolls on the branch table, with page 4's options, until the total
    // gives a branch other than the current one.
    QString RollBranch(const std::vector<Modifier>& options);
    // The branch table: a total of 1D plus modifiers.
    static QString BranchFor(int total, bool officer);
    // Records a branch, or in officer cross-training the next assignment's
    // branch; `chosen` for the free choice of page 3 (its own log lines).
    void RecordBranch(const QString& branch, bool chosen);

    // Assignments.
    QString GetAssignment();
    void DoAssignment(const QString& assignment);
    int GetSurvival(const QString& branch, const QString& assignment);
    int GetDecoration(const QString& branch, const QString& assignment);
    bool GetPromotion(const QString& branch, const QString& assignment);
    bool GetSkill(const QString& branch, const QString& assignment);
    // The end of every assignment: a year older, then the next assignment
    // (page 13 for an aide, else page 5) or, after the fourth, reenlistment.
    void EndAssignment();

    // Special duty.
    QString GetSpecialDuty(int roll);
    // The special duty roll, with page 8's +1 option when taken.
    QString RollSpecialDuty(bool option);
    void DoSpecialDuty(const QString& duty);
    void DoOCS();
    QStringList GetXTSet();
    // Splits "Naval Attache/Aide" by a further 1D.
    QString SplitAttacheAide(const QString& duty);

    // Mustering out.
    QString GetMaterialBenefit(bool rankModifier);
    int GetCashBenefit();
    QStringList GetBladeSet();
    QString GetWeaponDescription(const QString& name);

    // Odds, counted from the same definitions and tables as the rolls.
    using EntryChances = std::vector<std::pair<QString, Chance>>;
    // A roll on a table of {key, total, entry} rows (or {total, entry} when
    // `key` is empty): each entry it can give and its chance; `none` names
    // a total without a row.
    EntryChances TableOdds(const RollDefinition& roll, const std::vector<Modifier>& chosen, const char* query,
                           const QString& key, const QString& none);
    EntryChances ServiceTableOdds(const QString& category, bool skillPage);
    EntryChances BranchTableOdds(const QString& branch);
    EntryChances SpecialDutyOdds(bool option);
    EntryChances MaterialOdds(bool rankOption);
    EntryChances CashOdds();
    // The branch table with page 4's options: a branch other than the current one.
    EntryChances BranchOdds(const std::vector<Modifier>& options);
    // One assignment's outcomes: death ends it before the rest, and each
    // decoration raises the promotion roll.
    struct AssignmentOdds {
        Chance unhurt, injured, killed;
        std::array<Chance, 3> decoration; // MCUF, MCG, SEH
        Chance promoted, skill;
    };
    AssignmentOdds OddsOfAssignment(const QString& branch, const QString& assignment, int survivalDM);
    // The modifiers a roll has for the character as it stands.
    std::vector<Modifier> ModifiersOf(const RollDefinition& roll) { return roll.modifiersFor(store_); }

    // List operations with a rule attached.
    void AddSkill(const QString& name);
    void AddBenefit(const QString& name);
    void CheckSkillLimit();

private:
    int rollNumber(const char* query, const QString& branch, const QString& assignment);
    void school(const QString& duty);
    void enterOCS();

    QString drawEntry(const char* query, const QString& key, int total);
    // Rolls `definition` and reads the entry of its total.
    QString drawOn(const RollDefinition& definition, const char* query, const QString& key);

    void stepCharacteristic(const QString& key, int delta, const char* logFormat);

    CharacterStore& store_;
    RuleDatabase& rules_;
    Dice& dice_;
    EngineView& view_;
    std::deque<RollRecord> rolls_;
    std::uint64_t rollsMade_ = 0;
};
