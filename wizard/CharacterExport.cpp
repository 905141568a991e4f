#include "wizard/CharacterExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

namespace character_export {

namespace {

QString credits(int amount)
{
    return QStringLiteral("Cr ") + QLocale(QLocale::English).toString(amount);
}

// "Pilot-2, Vacc Suit-1"; a count of 1 left out where the list counts repeats.
QString listed(const std::vector<ListEntry>& entries, bool levels)
{
    QStringList items;
    for (const auto& [name, count] : entries)
        items << (levels || count > 1 ? QStringLiteral("%1-%2").arg(name).arg(count) : name);
    return items.isEmpty() ? QStringLiteral("none") : items.join(QStringLiteral(", "));
}

QString service(const CharacterSummary& s)
{
    QStringList parts;
    if (!s.navy.isEmpty())
        parts << s.navy + QStringLiteral(" Navy");
    for (const QString& part : {s.branch, s.rank})
        if (!part.isEmpty())
            parts << part;
    const QString terms = s.term == QLatin1String("1") ? QStringLiteral("1 term") : s.term + QStringLiteral(" terms");
    if (!s.term.isEmpty() && s.term != QLatin1String("0"))
        parts << terms;
    return parts.isEmpty() ? QStringLiteral("Not in service") : parts.join(QStringLiteral(", "));
}

QString money(const CharacterSummary& s)
{
    QString text = credits(s.cash);
    if (s.pension > 0)
        text += QStringLiteral("; pension ") + credits(s.pension) + QStringLiteral(" a year");
    return text;
}

QString displayName(const CharacterSummary& s)
{
    const QString name = s.name.isEmpty() ? QStringLiteral("Unnamed") : s.name;
    return s.title.isEmpty() ? name : name + QStringLiteral(", ") + s.title;
}

QJsonArray entries(const std::vector<ListEntry>& list, const char* countName)
{
    QJsonArray array;
    for (const auto& [name, count] : list)
        array.append(QJsonObject{{QStringLiteral("name"), name}, {QLatin1String(countName), count}});
    return array;
}

} // namespace

QString upp(const CharacterSummary& s)
{
    QString code;
    for (const auto& [name, value] : s.characteristics)
        code += value.isEmpty() ? QStringLiteral("?") : value;
    return code;
}

QString text(const CharacterSummary& s)
{
    QStringList lines;
    lines << displayName(s);
    lines << QStringLiteral("UPP %1, age %2").arg(upp(s), s.age.isEmpty() ? QStringLiteral("?") : s.age);
    lines << service(s);
    lines << QStringLiteral("Skills: ") + listed(s.skills, true);
    lines << QStringLiteral("Decorations: ") + listed(s.decorations, false);
    lines << QStringLiteral("Special assignments: ") + listed(s.specialAssignments, false);
    lines << QStringLiteral("Benefits: ") + listed(s.benefits, false);
    lines << QStringLiteral("Money: ") + money(s);
    if (!s.fate.isEmpty())
        lines << s.fate;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString markdown(const CharacterSummary& s)
{
    // Markdown's own characters in the character's texts are escaped, so
    // that a name cannot turn into markup.
    const auto escape = [](QString t) {
        for (const char c : {'\\', '*', '_', '`', '#', '[', ']', '<', '>', '|'})
            t.replace(QLatin1Char(c), QStringLiteral("\\") + QLatin1Char(c));
        return t;
    };
    QStringList lines;
    lines << QStringLiteral("**") + escape(displayName(s)) + QStringLiteral("**  ");
    lines << QStringLiteral("UPP `%1`, age %2  ").arg(upp(s), escape(s.age.isEmpty() ? QStringLiteral("?") : s.age));
    lines << escape(service(s));
    lines << QString();
    lines << QStringLiteral("- **Skills:** ") + escape(listed(s.skills, true));
    lines << QStringLiteral("- **Decorations:** ") + escape(listed(s.decorations, false));
    lines << QStringLiteral("- **Special assignments:** ") + escape(listed(s.specialAssignments, false));
    lines << QStringLiteral("- **Benefits:** ") + escape(listed(s.benefits, false));
    lines << QStringLiteral("- **Money:** ") + escape(money(s));
    if (!s.fate.isEmpty())
        lines << QString() << QStringLiteral("*") + escape(s.fate) + QStringLiteral("*");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray json(const CharacterSummary& s)
{
    QJsonObject characteristics;
    for (const auto& [name, value] : s.characteristics)
        characteristics.insert(name, value);
    const QJsonObject object{
        {QStringLiteral("schema"), QStringLiteral("corvantis-character/1")},
        {QStringLiteral("name"), s.name},
        {QStringLiteral("title"), s.title},
        {QStringLiteral("upp"), upp(s)},
        {QStringLiteral("characteristics"), characteristics},
        {QStringLiteral("age"), s.age.toInt()},
        {QStringLiteral("navy"), s.navy},
        {QStringLiteral("branch"), s.branch},
        {QStringLiteral("rank"), s.rank},
        {QStringLiteral("terms"), s.term.toInt()},
        {QStringLiteral("skills"), entries(s.skills, "level")},
        {QStringLiteral("decorations"), entries(s.decorations, "count")},
        {QStringLiteral("specialAssignments"), entries(s.specialAssignments, "count")},
        {QStringLiteral("benefits"), entries(s.benefits, "count")},
        {QStringLiteral("cash"), s.cash},
        {QStringLiteral("pension"), s.pension},
        {QStringLiteral("state"), s.state},
        {QStringLiteral("fate"), s.fate},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<Format> formatOf(const QString& path)
{
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".txt")))
        return Format::Text;
    if (lower.endsWith(QLatin1String(".md")))
        return Format::Markdown;
    if (lower.endsWith(QLatin1String(".json")))
        return Format::Json;
    return std::nullopt;
}

QByteArray exported(const CharacterSummary& s, Format format)
{
    switch (format) {
    case Format::Text:
        return text(s).toUtf8();
    case Format::Markdown:
        return markdown(s).toUtf8();
    case Format::Json:
        break;
    }
    return json(s);
}

} // namespace character_export
