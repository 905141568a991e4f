// Roll definitions: their modifiers for a character, their captions, the
// one-line account of a roll, and the exact distribution of a total.
#include "engine/Roll.h"

#include "engine/Characteristics.h"

#include "store/CharacterStore.h"

#include <QStringList>

namespace {

const Characteristic& characteristicOf(Number attribute)
{
    for (const Characteristic& c : Characteristics)
        if (c.attribute == attribute)
            return c;
    return Characteristics.front(); // every caller names one of the six
}

QString spelledName(const Characteristic& c)
{
    QString label = QLatin1String(c.rolledLabel);
    label.chop(1); // "Strength=" without its '='
    return label;
}

// Zero reads "+0". Negatives use an ASCII hyphen, unlike the U+2212 sign that explanation() and
// describeRoll() put before negative modifiers.
QString signedNumber(int value)
{
    return value < 0 ? QStringLiteral("-") + QString::number(-value) : QStringLiteral("+") + QString::number(value);
}

} // namespace

// The closure captures the characteristic, threshold, value and condition by value, so the rule
// outlives this call. With threshold 8 and value 1, a score of 8 gives {1, condition}, and a 7
// gives an empty modifier that modifiersFor drops.
ModifierRule whenAtLeast(Number characteristic, int threshold, int value)
{
    const Characteristic& c = characteristicOf(characteristic);
    const QString condition = QStringLiteral("%1 %2+").arg(QLatin1String(c.key)).arg(threshold);
    return {value, condition, QStringLiteral("%1 %2+").arg(spelledName(c)).arg(threshold), [=](CharacterStore& store) {
                return store.GetInt(characteristic) >= threshold ? Modifier{value, condition} : Modifier{};
            }};
}

ModifierRule whenAtMost(Number characteristic, int threshold, int value)
{
    const Characteristic& c = characteristicOf(characteristic);
    const QString condition = QStringLiteral("%1 %2-").arg(QLatin1String(c.key)).arg(threshold);
    return {value, condition, QStringLiteral("%1 %2-").arg(spelledName(c)).arg(threshold), [=](CharacterStore& store) {
                return store.GetInt(characteristic) <= threshold ? Modifier{value, condition} : Modifier{};
            }};
}

// The condition text serves as both caption and reason, and `holds` is moved into the closure,
// which is evaluated afresh for each character.
ModifierRule whenRule(const QString& condition, int value, std::function<bool(CharacterStore&)> holds)
{
    return {value, condition, condition, [=, holds = std::move(holds)](CharacterStore& store) {
                return holds(store) ? Modifier{value, condition} : Modifier{};
            }};
}

// Keeps only nonzero modifiers, which also drops a variable rule that yields 0 for this character.
std::vector<Modifier> RollDefinition::modifiersFor(CharacterStore& store) const
{
    std::vector<Modifier> applied;
    for (const ModifierRule& rule : modifiers)
        if (Modifier m = rule.amount(store); m.value != 0)
            applied.push_back(std::move(m));
    return applied;
}

// A target roll shows its target. A table roll shows its dice and base, so 1 die with base -3
// reads "1D-3", and with base 0 just "1D".
QString RollDefinition::targetCaption() const
{
    if (target > 0)
        return QString::number(target) + QLatin1Char('+');
    const QString dieText = QString::number(dice) + QLatin1Char('D');
    return base == 0 ? dieText : dieText + QString::number(base);
}

QString RollDefinition::modifierCaption(std::size_t index, bool spelled) const
{
    const ModifierRule& rule = modifiers.at(index);
    return QStringLiteral("DM ") + signedNumber(rule.value) + QStringLiteral(" if ") +
           (spelled ? rule.spelled : rule.condition);
}

int RollRecord::sumOfFaces() const
{
    int sum = 0;
    for (int face : faces)
        sum += face;
    return sum;
}

// The "= total" part appears only when a base or modifier was added; with neither, the face sum
// already is the total. The base enters as a term with no reason in parentheses.
QString RollRecord::explanation() const
{
    QString line = name + QStringLiteral(": ") + QString::number(dice) + QStringLiteral("D ") + QString::number(sumOfFaces());
    const auto term = [&line](int value, const QString& reason) {
        line += value < 0 ? QStringLiteral(" \u2212 ") : QStringLiteral(" + ");
        line += QString::number(value < 0 ? -value : value);
        if (!reason.isEmpty())
            line += QStringLiteral(" (") + reason + QLatin1Char(')');
    };
    if (base != 0)
        term(base, {});
    for (const Modifier& m : modifiers)
        term(m.value, m.reason);
    if (base != 0 || !modifiers.empty())
        line += QStringLiteral(" = ") + QString::number(total);
    if (!target.isEmpty())
        line += QStringLiteral(" against ") + target;
    if (!outcome.isEmpty())
        line += QStringLiteral(": ") + outcome;
    return line;
}

namespace {

// For a survival target of 5 this reads "5+ (4 injures)".
QString targetWithInjury(const RollDefinition& d)
{
    QString text = d.targetCaption();
    if (d.injuresJustBelow)
        text += QStringLiteral(" (%1 injures)").arg(d.target - 1);
    return text;
}

} // namespace

// A table roll puts its base into the dice text ("1D-3, on its table"). A target roll lists a
// nonzero base as its own signed part after the target.
QString describeRoll(const RollDefinition& d, const std::vector<Modifier>& modifiers)
{
    QStringList parts;
    QString dice = QString::number(d.dice) + QLatin1Char('D');
    if (d.target == 0 && d.base != 0)
        dice += QString::number(d.base);
    parts << dice << (d.target > 0 ? targetWithInjury(d) : QStringLiteral("on its table"));
    if (d.target > 0 && d.base != 0)
        parts << signedNumber(d.base);
    for (const Modifier& m : modifiers)
        parts << (m.value < 0 ? QStringLiteral("\u2212") + QString::number(-m.value) : signedNumber(m.value)) +
                     QLatin1Char(' ') + m.reason;
    return d.name + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// Builds the record Roll() would build for these faces, without drawing dice or storing anything.
// Example: faces 4 and 5 with Pilot-1 against target 5 with injury total 10, "survives"; a total
// of exactly 4 would read "injured", and 3 or less "killed".
QString previewRoll(const RollDefinition& d, const std::vector<Modifier>& modifiers, const std::vector<int>& faces)
{
    RollRecord record;
    record.name = d.name;
    record.dice = d.dice;
    record.faces = faces;
    record.base = d.base;
    record.modifiers = modifiers;
    record.total = record.sumOfFaces() + offsetOf(d, modifiers);
    if (d.target > 0) {
        record.target = targetWithInjury(d);
        if (d.injuresJustBelow)
            record.outcome = record.total >= d.target       ? QStringLiteral("survives")
                             : record.total == d.target - 1 ? QStringLiteral("injured")
                                                            : QStringLiteral("killed");
        else
            record.outcome = record.total >= d.target ? QStringLiteral("succeeds") : QStringLiteral("fails");
    }
    return record.explanation();
}

// Any dice count other than 1 is treated as 2: 36 combinations.
int combinationsOf(int dice)
{
    return dice == 1 ? 6 : 36;
}

// Enumerates every face, so each combination counts once: 2 dice with offset 0 give 7 six ways,
// and 2 and 12 one way each.
std::map<int, int> totalsOf(int dice, int offset)
{
    std::map<int, int> totals;
    for (int first = 1; first <= 6; ++first) {
        if (dice == 1) {
            ++totals[first + offset];
            continue;
        }
        for (int second = 1; second <= 6; ++second)
            ++totals[first + second + offset];
    }
    return totals;
}

// The roll's own base plus every modifier passed in. The definition's rules are not re-evaluated
// here.
int offsetOf(const RollDefinition& definition, const std::vector<Modifier>& modifiers)
{
    int offset = definition.base;
    for (const Modifier& m : modifiers)
        offset += m.value;
    return offset;
}
