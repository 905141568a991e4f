/*
 * Reads and writes the character's tables through connections chosen by connection(): the
 * in-memory copy when keepInMemory succeeded, otherwise a reading and a writing connection, kept
 * while a HeldConnections lives and opened per call otherwise. Scalar attributes are found by
 * their row name in Characteristics, Booleans or Strings. Counted lists (skills, decorations,
 * special assignments, benefits) are raised by one in a single transaction through countUp, and
 * read back in table order. HeldConnections nests; only the outermost one drops the held
 * connections.
 */
#include "store/CharacterStore.h"

#include "store/Sqlite.h"

#include <algorithm>

using sqlite::Access;
using sqlite::Connection;

namespace {

// The first row with the name wins, as the rows are walked in table order.
// Written out whole, so that each is one text the connection prepares once.
struct ValueSql {
    const char* select;
    const char* update;
};
// ?1 is the attribute's name, ?2 the new value; the update touches only the rowid the select would
// read, so a duplicated name keeps its later rows unchanged.
constexpr ValueSql Characteristics = {"SELECT Value FROM Characteristics WHERE Attribute = ?1 ORDER BY rowid LIMIT 1",
                                      "UPDATE Characteristics SET Value = ?2 WHERE rowid = "
                                      "(SELECT rowid FROM Characteristics WHERE Attribute = ?1 ORDER BY rowid LIMIT 1)"};
constexpr ValueSql Booleans = {"SELECT Value FROM Booleans WHERE Attribute = ?1 ORDER BY rowid LIMIT 1",
                               "UPDATE Booleans SET Value = ?2 WHERE rowid = "
                               "(SELECT rowid FROM Booleans WHERE Attribute = ?1 ORDER BY rowid LIMIT 1)"};
constexpr ValueSql Strings = {"SELECT Value FROM Strings WHERE Attribute = ?1 ORDER BY rowid LIMIT 1",
                              "UPDATE Strings SET Value = ?2 WHERE rowid = "
                              "(SELECT rowid FROM Strings WHERE Attribute = ?1 ORDER BY rowid LIMIT 1)"};

// The weapon group members that ride along with "Handgun" and "Laser Weapons".
const QStringList UncountedSkills = {QStringLiteral("Automatic Pistol"), QStringLiteral("Body Pistol"),
                                     QStringLiteral("Snub Pistol"), QStringLiteral("Laser Carbine")};

// A benefit held at most once: AddBenefit refuses it when already present.
const QString RovanteersAid = QStringLiteral("Rovanteers' Aid");

} // namespace

// Records whether holding was already on, so a nested holder leaves the outer one's connections
// alone.
CharacterStore::HeldConnections::HeldConnections(CharacterStore& store) : store_(store), outer_(store.holding_)
{
    store_.holding_ = true;
}

CharacterStore::HeldConnections::~HeldConnections()
{
    if (!outer_) {
        store_.holding_ = false;
        store_.heldReader_.reset();
        store_.heldWriter_.reset();
    }
}

// On failure memory_ is null, and connection() goes back to opening the file.
bool CharacterStore::keepInMemory()
{
    memory_ = sqlite::Connection::inMemoryCopy(file_, sink_);
    return memory_ != nullptr;
}

// Reads and writes keep apart, as when each operation opened its own: a
// file the user cannot write is still read.
std::shared_ptr<Connection> CharacterStore::connection(bool write)
{
    // The in-memory copy serves reads and writes alike.
    if (memory_ != nullptr)
        return memory_;
    std::shared_ptr<Connection>& held = write ? heldWriter_ : heldReader_;
    // A held connection that reports itself broken is dropped and a fresh one opened in its place.
    if (held != nullptr && !held->broken())
        return held;
    held.reset();
    // Reads always open read-only; writes open read-write, or as scratch when scratch_ is set.
    const Access access = !write ? Access::ReadOnly : scratch_ ? Access::Scratch : Access::ReadWrite;
    auto opened = std::make_shared<Connection>(file_, access, sink_);
    // One that failed to open is not kept: the next operation tries again
    // and reports for itself, as it always has.
    if (holding_ && opened->isOpen())
        held = opened;
    return opened;
}

// Tells a missing attribute (0) from a failed read (nothing), which the other getters do not.
std::optional<int> CharacterStore::ReadInt(Number attribute)
{
    const QString name = attributeName(attribute);
    const std::shared_ptr<Connection> db = reader();
    if (!db->isOpen())
        return std::nullopt;
    auto row = db->query(Characteristics.select, {name});
    if (row.next())
        return static_cast<int>(row.integer(0));
    if (row.failed())
        return std::nullopt;
    return 0;
}

// A missing row and a failed read both give false; any nonzero stored value is true.
bool CharacterStore::GetBool(Flag attribute)
{
    const QString name = attributeName(attribute);
    const std::shared_ptr<Connection> db = reader();
    auto row = db->query(Booleans.select, {name});
    return row.next() && row.integer(0) != 0;
}

QString CharacterStore::GetString(Text attribute)
{
    const QString name = attributeName(attribute);
    const std::shared_ptr<Connection> db = reader();
    auto row = db->query(Strings.select, {name});
    return row.next() ? row.text(0) : QString();
}

// The update only changes an existing row: a name without one is not created, and the result of
// the write is not passed to the caller.
void CharacterStore::SaveInt(Number attribute, int value)
{
    const QString name = attributeName(attribute);
    writer()->exec(Characteristics.update, {name, std::int64_t{value}});
}

void CharacterStore::SaveBool(Flag attribute, bool value)
{
    const QString name = attributeName(attribute);
    writer()->exec(Booleans.update, {name, std::int64_t{value ? 1 : 0}});
}

void CharacterStore::SaveStr(Text attribute, const QString& value)
{
    const QString name = attributeName(attribute);
    writer()->exec(Strings.update, {name, value});
}

// Reads and writes inside one transaction, so the step is applied to the value just read. Returns
// the stored value, or nothing when opening, reading, writing or committing fails; a failed read
// or write rolls the transaction back.
std::optional<int> CharacterStore::StepInt(Number attribute, int delta, int low, int high)
{
    const QString name = attributeName(attribute);
    const std::shared_ptr<Connection> connection = writer();
    Connection& db = *connection;
    if (!db.isOpen() || !db.begin())
        return std::nullopt;
    int value = 0;
    {
        auto row = db.query(Characteristics.select, {name});
        // A name without a row starts the step from 0.
        if (row.next())
            value = static_cast<int>(row.integer(0));
        if (row.failed()) {
            db.rollback();
            return std::nullopt;
        }
    }
    // The step only moves a value that is on the near side of its bound and stops at that bound:
    // value 5, delta 3, high 6 gives 6; value 8 with high 6 and delta 3 stays 8; delta 0 writes
    // the value back unchanged.
    if (delta > 0 && value < high)
        value = std::min(value + delta, high);
    else if (delta < 0 && value > low)
        value = std::max(value + delta, low);
    if (!db.exec(Characteristics.update, {name, std::int64_t{value}})) {
        db.rollback();
        return std::nullopt;
    }
    if (!db.commit())
        return std::nullopt;
    return value;
}

// Raises the first row with the name by one, or inserts it with a count of 1 when there is none.
// The find and the write share one transaction, committed only when both succeeded and rolled back
// otherwise, so a failed step leaves the table as it was.
void CharacterStore::countUp(const char* findSql, const char* updateSql, const char* insertSql, const QString& name)
{
    const std::shared_ptr<Connection> connection = writer();
    Connection& db = *connection;
    if (!db.isOpen() || !db.begin())
        return;
    std::int64_t rowid = -1;
    bool ok = true;
    {
        auto row = db.query(findSql, {name});
        if (row.next())
            rowid = row.integer(0);
        ok = !row.failed();
    }
    if (ok)
        ok = rowid >= 0 ? db.exec(updateSql, {rowid}) : db.exec(insertSql, {name});
    if (ok)
        db.commit();
    else
        db.rollback();
}

void CharacterStore::AddSkill(const QString& name)
{
    countUp("SELECT rowid FROM Skills WHERE Skill = ?1 ORDER BY rowid LIMIT 1",
            "UPDATE Skills SET Level = Level + 1 WHERE rowid = ?1", "INSERT INTO Skills (Skill, Level) VALUES (?1, 1)", name);
}

void CharacterStore::AddDecoration(const QString& name)
{
    countUp("SELECT rowid FROM Decorations WHERE Decoration = ?1 ORDER BY rowid LIMIT 1",
            "UPDATE Decorations SET Number = Number + 1 WHERE rowid = ?1",
            "INSERT INTO Decorations (Decoration, Number) VALUES (?1, 1)", name);
}

void CharacterStore::AddSA(const QString& name)
{
    countUp("SELECT rowid FROM SpecialAssignments WHERE Assignment = ?1 ORDER BY rowid LIMIT 1",
            "UPDATE SpecialAssignments SET Number = Number + 1 WHERE rowid = ?1",
            "INSERT INTO SpecialAssignments (Assignment, Number) VALUES (?1, 1)", name);
}

// False only when a second Rovanteers' Aid is refused; otherwise true once the count has been
// attempted.
bool CharacterStore::AddBenefit(const QString& name)
{
    if (name == RovanteersAid && HasBenefit(name))
        return false;
    countUp("SELECT rowid FROM Benefits WHERE Benefit = ?1 ORDER BY rowid LIMIT 1",
            "UPDATE Benefits SET Number = Number + 1 WHERE rowid = ?1", "INSERT INTO Benefits (Benefit, Number) VALUES (?1, 1)",
            name);
    return true;
}

// One statement both checks and inserts, so each branch appears in CrossTraining at most once.
void CharacterStore::AddXT(const QString& branch)
{
    writer()->exec("INSERT INTO CrossTraining (Branch) SELECT ?1 "
                   "WHERE NOT EXISTS (SELECT 1 FROM CrossTraining WHERE Branch = ?1)",
                   {branch});
}

void CharacterStore::deleteAll(const char* sql)
{
    writer()->exec(sql);
}

void CharacterStore::DeleteSkills()
{
    deleteAll("DELETE FROM Skills");
}
void CharacterStore::DeleteDecorations()
{
    deleteAll("DELETE FROM Decorations");
}
void CharacterStore::DeleteSAs()
{
    deleteAll("DELETE FROM SpecialAssignments");
}
void CharacterStore::DeleteBenefits()
{
    deleteAll("DELETE FROM Benefits");
}
void CharacterStore::DeleteXT()
{
    deleteAll("DELETE FROM CrossTraining");
}

// Column 0 is the entry's name and column 1 its count; a failure part-way through discards every
// row read, so callers see an empty list.
std::vector<ListEntry> CharacterStore::countedRows(const char* sql)
{
    std::vector<ListEntry> rows;
    const std::shared_ptr<Connection> db = reader();
    auto row = db->query(sql);
    while (row.next())
        rows.emplace_back(row.text(0), static_cast<int>(row.integer(1)));
    if (row.failed())
        rows.clear();
    return rows;
}

std::vector<ListEntry> CharacterStore::SkillRows()
{
    return countedRows("SELECT Skill, Level FROM Skills ORDER BY rowid");
}
std::vector<ListEntry> CharacterStore::DecorationRows()
{
    return countedRows("SELECT Decoration, Number FROM Decorations ORDER BY rowid");
}
std::vector<ListEntry> CharacterStore::SARows()
{
    return countedRows("SELECT Assignment, Number FROM SpecialAssignments ORDER BY rowid");
}
std::vector<ListEntry> CharacterStore::BenefitRows()
{
    return countedRows("SELECT Benefit, Number FROM Benefits ORDER BY rowid");
}

QStringList CharacterStore::CrossTrainingRows()
{
    QStringList branches;
    const std::shared_ptr<Connection> db = reader();
    auto row = db->query("SELECT Branch FROM CrossTraining ORDER BY rowid");
    while (row.next())
        branches << row.text(0);
    if (row.failed())
        branches.clear();
    return branches;
}

// Any table name other than Characteristics or Booleans reads Strings. Values come back as text,
// and unlike the counted lists a failed read returns whatever rows came before it.
std::vector<std::pair<QString, QString>> CharacterStore::AttributeRows(const QString& table)
{
    std::vector<std::pair<QString, QString>> rows;
    const char* sql = table == QLatin1String("Characteristics") ? "SELECT Attribute, Value FROM Characteristics ORDER BY rowid"
                      : table == QLatin1String("Booleans")      ? "SELECT Attribute, Value FROM Booleans ORDER BY rowid"
                                                                : "SELECT Attribute, Value FROM Strings ORDER BY rowid";
    const std::shared_ptr<Connection> db = reader();
    auto row = db->query(sql);
    while (row.next())
        rows.emplace_back(row.text(0), row.text(1));
    return rows;
}

namespace {

// Writes each entry as name, hyphen, count: ("Pilot", 2) gives "Pilot-2". With nameLength set, the
// name is cut to that many characters first.
QStringList listed(const std::vector<ListEntry>& rows, qsizetype nameLength = -1)
{
    QStringList texts;
    for (const auto& [name, count] : rows)
        texts << (nameLength < 0 ? name : name.left(nameLength)) + QLatin1Char('-') + QString::number(count);
    return texts;
}

} // namespace

QStringList CharacterStore::GetSkills()
{
    // Skill names are cut to 24 characters before the level is added, so a longer name still fits
    // the printed list.
    return listed(SkillRows(), 24);
}
QStringList CharacterStore::GetDecorations()
{
    return listed(DecorationRows());
}
QStringList CharacterStore::GetSAs()
{
    return listed(SARows());
}
QStringList CharacterStore::GetBenefits()
{
    return listed(BenefitRows());
}

bool CharacterStore::HasBenefit(const QString& name)
{
    const std::shared_ptr<Connection> db = reader();
    auto row = db->query("SELECT 1 FROM Benefits WHERE Benefit = ?1 LIMIT 1", {name});
    return row.next();
}

bool CharacterStore::HasGambling()
{
    return SkillLevel(QStringLiteral("Gambling")) > 0;
}

// The first matching row's level, or 0 when no row is read.
int CharacterStore::SkillLevel(const QString& name)
{
    const std::shared_ptr<Connection> db = reader();
    auto row = db->query("SELECT Level FROM Skills WHERE Skill = ?1 ORDER BY rowid LIMIT 1", {name});
    return row.next() ? static_cast<int>(row.integer(0)) : 0;
}

// Names must match exactly; the skills are read once through SkillRows, so a failed read gives
// false.
bool CharacterStore::anySkillAtLeast(const QStringList& names, int level)
{
    for (const auto& [name, held] : SkillRows())
        if (held >= level && names.contains(name))
            return true;
    return false;
}

// Sums the levels of every skill except the group members listed in UncountedSkills: Handgun-1,
// Body Pistol-1 and Pilot-2 give 3.
int CharacterStore::CountedSkillLevels()
{
    int total = 0;
    for (const auto& [name, level] : SkillRows())
        if (!UncountedSkills.contains(name))
            total += level;
    return total;
}
