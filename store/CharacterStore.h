#pragma once
// The character database: the one character being generated, as named rows
// of three attribute tables and five list tables. Every operation changes
// at most what it says and commits before it returns, so the file is always
// the character's current state. An operation opens its own connection,
// unless a HeldConnections lives (a user action, a batch's character): then
// one reader and one writer serve them all. A failed connection is reported
// to the sink and the operation returns its neutral value; a held one that
// failed is dropped, and the next operation opens afresh. A name without a
// row is not an error.

#include "store/Attributes.h"
#include "store/Sqlite.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class DatabaseErrorSink;

// One entry of a counted list: the name and its level or count.
using ListEntry = std::pair<QString, int>;

class CharacterStore {
public:
    explicit CharacterStore(DatabaseErrorSink* sink) : sink_(sink) {}

    void setFile(const QString& path) { file_ = path; }
    // A throwaway copy (the driver's) need not survive a crash: its commits
    // skip the disk flush.
    void setScratch(bool scratch) { scratch_ = scratch; }
    // Works on a copy of the file in memory from now on, never touching the
    // file again: the rules' own cost, for the benchmark. False when the
    // file could not be read (reported to the sink).
    bool keepInMemory();
    const QString& file() const { return file_; }

    // While one lives, the operations share the store's connections instead
    // of opening their own. Nested ones share the outermost's.
    class HeldConnections {
    public:
        explicit HeldConnections(CharacterStore& store);
        HeldConnections(const HeldConnections&) = delete;
        HeldConnections& operator=(const HeldConnections&) = delete;
        ~HeldConnections();

    private:
        CharacterStore& store_;
        bool outer_;
    };

    // Attributes.
    int GetInt(Number attribute) { return ReadInt(attribute).value_or(0); }
    // As GetInt, but tells a failed database (nothing) from a missing row (0).
    std::optional<int> ReadInt(Number attribute);
    bool GetBool(Flag attribute);
    QString GetString(Text attribute);
    void SaveInt(Number attribute, int value);
    void SaveBool(Flag attribute, bool value);
    void SaveStr(Text attribute, const QString& value);

    // Moves an integer attribute by delta toward a bound in one transaction:
    // it stops at the bound, and a value already past the bound is left as it
    // is (raising never lowers). Returns the new value, or nothing when the
    // database could not be reached. A missing row reads as 0 and stays missing.
    std::optional<int> StepInt(Number attribute, int delta, int low, int high);

    // Lists. The add operations find a name first and count it up, or insert it.
    void AddSkill(const QString& name);
    void AddDecoration(const QString& name);
    void AddSA(const QString& name);
    // False when the name is "Rovanteers' Aid" and already held: that benefit
    // is held at most once, every other benefit counts repeats.
    bool AddBenefit(const QString& name);
    void AddXT(const QString& branch);

    void DeleteSkills();
    void DeleteDecorations();
    void DeleteSAs();
    void DeleteBenefits();
    void DeleteXT();

    // "Name-Count" texts in table order; skill names are cut to 24 characters.
    QStringList GetSkills();
    QStringList GetDecorations();
    QStringList GetSAs();
    QStringList GetBenefits();

    // The raw rows, in table order, for the character file and the driver.
    std::vector<ListEntry> SkillRows();
    std::vector<ListEntry> DecorationRows();
    std::vector<ListEntry> SARows();
    std::vector<ListEntry> BenefitRows();
    QStringList CrossTrainingRows();
    std::vector<std::pair<QString, QString>> AttributeRows(const QString& table);

    bool HasBenefit(const QString& name);
    bool HasGambling();
    int SkillLevel(const QString& name);
    bool SkillLevel2(const QStringList& names) { return anySkillAtLeast(names, 2); }
    bool SkillLevel3(const QStringList& names) { return anySkillAtLeast(names, 3); }
    bool SkillLevel5(const QStringList& names) { return anySkillAtLeast(names, 5); }

    // The skill levels that count toward the character's limit: the extra
    // rows of the two weapon groups do not count, so each group weighs one.
    int CountedSkillLevels();

private:
    std::vector<ListEntry> countedRows(const char* sql);
    void countUp(const char* findSql, const char* updateSql, const char* insertSql, const QString& name);
    void deleteAll(const char* sql);
    bool anySkillAtLeast(const QStringList& names, int level);

    std::shared_ptr<sqlite::Connection> reader() { return connection(false); }
    std::shared_ptr<sqlite::Connection> writer() { return connection(true); }
    std::shared_ptr<sqlite::Connection> connection(bool write);

    DatabaseErrorSink* sink_;
    QString file_;
    bool scratch_ = false;
    bool holding_ = false;
    // Opened by the first operation that needs each while holding.
    std::shared_ptr<sqlite::Connection> heldReader_;
    std::shared_ptr<sqlite::Connection> heldWriter_;
    std::shared_ptr<sqlite::Connection> memory_;
};
