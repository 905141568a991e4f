/*
 * Compares two records field by field in a fixed order and reports only the first mismatch, as a
 * sentence naming the attribute and both values; the log comes last and is compared line by line.
 * Each kind of value has its own shown overload, which differ picks by the field's type.
 */
#include "charfile/RecordDifference.h"

#include <QStringList>

namespace charfile {

namespace {

QString shown(const QString& value)
{
    // Texts over 60 UTF-16 units are quoted as their first 60 with an ellipsis inside the closing
    // quote; shorter ones are quoted whole.
    return value.size() > 60 ? QLatin1Char('"') + value.left(60) + QStringLiteral("…\"")
                             : QLatin1Char('"') + value + QLatin1Char('"');
}
QString shown(int value)
{
    return QString::number(value);
}
QString shown(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}
QString shown(const std::vector<CountedName>& list)
{
    QStringList items;
    // A list shows as "[Pilot 2, Gunnery 1]"; since vectors compare element by element, the same
    // rows in another order count as a difference.
    for (const auto& [name, count] : list)
        items << QStringLiteral("%1 %2").arg(name).arg(count);
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

template <typename T> std::optional<QString> differ(const char* field, const T& file, const T& replayed)
{
    if (file == replayed)
        return std::nullopt;
    return QStringLiteral("%1: %2 in the file, %3 replayed").arg(QLatin1String(field), shown(file), shown(replayed));
}

std::optional<QString> logDifference(const QString& file, const QString& replayed)
{
    if (file == replayed)
        return std::nullopt;
    const QStringList a = file.split(QLatin1Char('\n'));
    const QStringList b = replayed.split(QLatin1Char('\n'));
    qsizetype line = 0;
    while (line < a.size() && line < b.size() && a[line] == b[line])
        ++line;
    return QStringLiteral("the log, at line %1: %2 in the file, %3 replayed")
        .arg(line + 1)
        .arg(line < a.size() ? shown(a[line]) : QStringLiteral("nothing"),
             line < b.size() ? shown(b[line]) : QStringLiteral("nothing"));
}

} // namespace

std::optional<QString> firstDifference(const CharacterRecord& f, const CharacterRecord& r)
{
    // Labels in the order of CharacterRecord::characteristics.
    static const char* const characteristicNames[6] = {"str", "dex", "end", "int", "edu", "soc"};
    std::optional<QString> d;
    // Each assignment inside the || chain stops it at the first differing field, leaving that
    // field's message in d; the order of the chain decides which mismatch is reported when several
    // fields differ.
    if ((d = differ("name", f.name, r.name)) || (d = differ("noble_title", f.nobleTitle, r.nobleTitle)))
        return d;
    for (size_t i = 0; i < 6; ++i)
        if ((d = differ(characteristicNames[i], f.characteristics[i], r.characteristics[i])))
            return d;
    if ((d = differ("age", f.age, r.age)) || (d = differ("apparent_age", f.apparentAge, r.apparentAge)) ||
        (d = differ("psionics_trained", f.psionicsTrained, r.psionicsTrained)) ||
        (d = differ("college_grad", f.collegeGrad, r.collegeGrad)) ||
        (d = differ("college_honors", f.collegeHonors, r.collegeHonors)) || (d = differ("cash", f.cash, r.cash)) ||
        (d = differ("retired", f.retired, r.retired)) || (d = differ("pension", f.pension, r.pension)) ||
        (d = differ("pension_amount", f.pensionAmount, r.pensionAmount)) ||
        (d = differ("VLB_member", f.rovanteersAid, r.rovanteersAid)) ||
        (d = differ("home tech level", f.homeTechLevel, r.homeTechLevel)) || (d = differ("service", f.navy, r.navy)) ||
        (d = differ("branch", f.branch, r.branch)) || (d = differ("terms", f.terms, r.terms)) ||
        (d = differ("officer", f.officer, r.officer)) || (d = differ("rank", f.rank, r.rank)) ||
        (d = differ("rank_number", f.rankNumber, r.rankNumber)) || (d = differ("academy_grad", f.academyGrad, r.academyGrad)) ||
        (d = differ("academy_honors", f.academyHonors, r.academyHonors)) ||
        (d = differ("assignments", f.assignments, r.assignments)) || (d = differ("awards", f.awards, r.awards)) ||
        (d = differ("skills", f.skills, r.skills)) || (d = differ("possessions", f.possessions, r.possessions)))
        return d;
    // Reached only when every field above agrees.
    return logDifference(f.log, r.log);
}

} // namespace charfile
