// Dice, the pseudo-hexadecimal form, raising and lowering characteristics,
// noble titles and the log.
#include "engine/Characteristics.h"
#include "engine/Hex.h"
#include "engine/Module1.h"

#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"

namespace {

// A linear search of the characteristic table by its three-letter key, returning null for a key no
// entry has.
const Characteristic* find(const QString& key)
{
    for (const auto& c : Characteristics)
        if (key == QLatin1String(c.key))
            return &c;
    return nullptr;
}

} // namespace

int Module1::Roll2Dice()
{
    // The first die is drawn in its own statement because the operands of + are unsequenced. This
    // fixes the order in which queued or served-again faces are used.
    const int first = Roll1Die();
    return first + Roll1Die();
}

// Builds the record from the definition: its own modifiers for this character, then the chosen
// ones. The beforeRoll hook may change the list before any die is drawn. The total is the sum of
// the faces plus the modifiers' offset. Callers fill in outcome and target on the returned record
// right away.
RollRecord& Module1::Roll(const RollDefinition& definition, std::vector<Modifier> chosen)
{
    RollRecord record;
    record.name = definition.name;
    record.dice = definition.dice;
    record.base = definition.base;
    record.modifiers = definition.modifiersFor(store_);
    // Chosen modifiers with value 0 are dropped, so the record lists only modifiers that changed
    // the total.
    for (Modifier& m : chosen)
        if (m.value != 0)
            record.modifiers.push_back(std::move(m));
    if (beforeRoll)
        beforeRoll(definition, record.modifiers);
    for (int i = 0; i < definition.dice; ++i)
        record.faces.push_back(Roll1Die());
    record.total = record.sumOfFaces() + offsetOf(definition, record.modifiers);
    // Only a definition with a positive target sets the caption; callers such as GetSurvival write
    // their own target otherwise.
    if (definition.target > 0)
        record.target = definition.targetCaption();
    rolls_.push_back(std::move(record));
    ++rollsMade_;
    return rolls_.back();
}

bool Module1::Passes(const RollDefinition& definition, const QString& passed, const QString& failed,
                     std::vector<Modifier> chosen)
{
    RollRecord& record = Roll(definition, std::move(chosen));
    // A total equal to the target passes: with a target of 8, a total of 8 passes.
    const bool passes = record.total >= definition.target;
    record.outcome = passes ? passed : failed;
    return passes;
}

void Module1::stepCharacteristic(const QString& key, int delta, const char* logFormat)
{
    const Characteristic* c = find(key);
    // A key with no entry does nothing, and so does lowering Education or Social Standing, which
    // do not age.
    if (c == nullptr || (delta < 0 && !c->ages))
        return; // callers pass only the keys their rule names
    // The value stays within 0 to 15. When StepInt returns no value, nothing is shown or logged;
    // otherwise the header shows the new value in pseudo-hexadecimal.
    const auto value = store_.StepInt(c->attribute, delta, 0, 15);
    if (!value)
        return;
    view_.setHeaderText(c->field, Hx(*value));
    AddToLog(QString::fromLatin1(logFormat).arg(key));
}

void Module1::IncAttribute(const QString& entry)
{
    // The key is the three characters from position 3 of the entry, so "+1 Soc" gives "Soc".
    const QString key = entry.mid(3, 3);
    const bool known = find(key) != nullptr;
    stepCharacteristic(key, +1, "%1 +1");
    // Raising Social Standing also recomputes the noble title, but only once a sex is selected.
    if (known && key == QLatin1String("Soc")) {
        const Sex sex = view_.selectedSex();
        if (sex != Sex::None)
            SetNobility(sex);
    }
}

void Module1::DecAttribute(const QString& key)
{
    stepCharacteristic(key, -1, "Aging: %1 -1");
}

void Module1::SetNobility(Sex sex)
{
    if (sex == Sex::None)
        return;
    const auto social = store_.ReadInt(Number::Social);
    if (!social)
        return;
    // A Social of 10 or less clears the title.
    if (*social <= 10) {
        view_.setHeaderText(HeaderField::Nobility, QString());
        return;
    }
    const char* query = sex == Sex::Male ? "select Male from Nobility ORDER BY Social"
                                         : "select Female from Nobility ORDER BY Social";
    const auto rows = rules_.select(query);
    if (!rows)
        return;
    // The title is found by position: Social 11 takes the first row.
    const auto position = static_cast<size_t>(*social - 11);
    // With a Social of 12 the position is 1, the second row in Social order. A position past the
    // table's end or an empty row clears the title instead.
    if (position >= rows->size() || rows->at(position).isEmpty()) {
        view_.setHeaderText(HeaderField::Nobility, QString()); // no title this high
        return;
    }
    const QString title = rows->at(position).first();
    view_.setHeaderText(HeaderField::Nobility, title);
    AddToLog(QStringLiteral("Noble Title=") + title);
}

Sex Module1::SexOfTitle(const QString& title)
{
    if (title.isEmpty())
        return Sex::None;
    // Rows are checked in table order, and within a row the male column is checked before the
    // female one.
    if (const auto rows = rules_.select("select Male, Female from Nobility"))
        for (const QStringList& row : *rows) {
            if (row.value(0) == title)
                return Sex::Male;
            if (row.value(1) == title)
                return Sex::Female;
        }
    return Sex::None;
}

void Module1::AddToLog(const QString& line)
{
    view_.appendLog(line);
}
