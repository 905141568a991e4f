/*
 * Renders a CharacterSummary in three forms: a plain stat block, the same block as Markdown, and
 * an indented JSON object. exported picks one by Format, and formatOf maps a path's extension to a
 * Format. The text and Markdown builders share the same helpers (listed, service, money), so both
 * show the same lines in the same order. Markdown then passes every character-supplied piece
 * through markdownText, markdownLineStart or markdownCode before it is placed. upp joins the
 * characteristic values in their stored order and feeds all three forms, and the static regular
 * expressions are built once and only read afterwards.
 */
#include "wizard/CharacterExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace character_export {

namespace {

// A fixed English locale keeps the output the same whatever the system locale is, with commas
// between thousands: 12500 gives "Cr 12,500".
QString credits(int amount)
{
    return QStringLiteral("Cr ") + QLocale(QLocale::English).toString(amount);
}

// "Pilot-2, Vacc Suit-1"; a count of 1 left out where the list counts repeats.
QString listed(const std::vector<ListEntry>& entries, bool levels)
{
    // With levels set, every entry shows its count, even 0 or 1. Without it, only counts above 1
    // show: {"Medal",1},{"Wound",2} gives "Medal, Wound-2". An empty list gives "none".
    QStringList items;
    for (const auto& [name, count] : entries)
        items << (levels || count > 1 ? QStringLiteral("%1-%2").arg(name).arg(count) : name);
    return items.isEmpty() ? QStringLiteral("none") : items.join(QStringLiteral(", "));
}

// Joins whichever of navy, branch, rank and terms are set, in that order. For example, navy
// "Imperial", branch "Line", rank "O3" and term "2" give "Imperial Navy, Line, O3, 2 terms". With
// all of them empty it reads "Not in service".
QString service(const CharacterSummary& s)
{
    QStringList parts;
    if (!s.navy.isEmpty())
        parts << s.navy + QStringLiteral(" Navy");
    for (const QString& part : {s.branch, s.rank})
        if (!part.isEmpty())
            parts << part;
    // Built before the check but used only when the term is neither empty nor "0"; "1" is the one
    // value that takes the singular.
    const QString terms = s.term == QLatin1String("1") ? QStringLiteral("1 term") : s.term + QStringLiteral(" terms");
    if (!s.term.isEmpty() && s.term != QLatin1String("0"))
        parts << terms;
    return parts.isEmpty() ? QStringLiteral("Not in service") : parts.join(QStringLiteral(", "));
}

// The pension part appears only when it is positive, so cash 5000 with no pension reads just "Cr
// 5,000".
QString money(const CharacterSummary& s)
{
    QString text = credits(s.cash);
    if (s.pension > 0)
        text += QStringLiteral("; pension ") + credits(s.pension) + QStringLiteral(" a year");
    return text;
}

// An empty name is shown as "Unnamed"; a title follows after a comma, "Name, Title".
QString displayName(const CharacterSummary& s)
{
    const QString name = s.name.isEmpty() ? QStringLiteral("Unnamed") : s.name;
    return s.title.isEmpty() ? name : name + QStringLiteral(", ") + s.title;
}

// countName picks the key for the count, so {"Pilot",2} with "level" becomes
// {"name":"Pilot","level":2}.
QJsonArray entries(const std::vector<ListEntry>& list, const char* countName)
{
    QJsonArray array;
    for (const auto& [name, count] : list)
        array.append(QJsonObject{{QStringLiteral("name"), name}, {QLatin1String(countName), count}});
    return array;
}

// A text of the character inside a line of Markdown: one line, trimmed so
// that the bold or italic around it holds, and Markdown's own characters
// escaped, so that a file's text never becomes a link, a picture, HTML or
// emphasis. A line break would end the paragraph or the list item and let
// the text start blocks of its own.
QString markdownText(const QString& text)
{
    // "\r\n" is tried first, so a Windows line break becomes one space rather than two. Trimming
    // comes after the replacement, so breaks at either end vanish too.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\r\\n]"));
    QString t = QString(text).replace(lineBreak, QStringLiteral(" ")).trimmed();
    QString escaped;
    escaped.reserve(t.size());
    for (const QChar c : std::as_const(t)) {
        // Each listed character gets a backslash before it, so "[x](y)" comes out as "\[x\](y)"
        // and shows as written.
        if (QStringView(u"\\*_`#[]<>|&~").contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

// A line that begins with the character's text: what would open a list, a
// heading, a quote or a rule there ("- ", "1. ", "===") is escaped too.
QString markdownLineStart(QString line)
{
    // Matches a leading "-", "+" or "=", or one to nine digits followed by "." or ")". The
    // backslash goes before the last matched character, so "2. Fleet" becomes "2\. Fleet" and "-x"
    // becomes "\-x". Openers such as "#" and ">" are already escaped by markdownText.
    static const QRegularExpression opener(QStringLiteral("^(?:[-+=]|[0-9]{1,9}[.)])"));
    if (const auto match = opener.match(line); match.hasMatch())
        line.insert(match.capturedEnd() - 1, QLatin1Char('\\'));
    return line;
}

// Text in a code span, shown exactly as it stands: fenced by more backticks
// than any run within it, on one line.
QString markdownCode(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\r\\n]"));
    static const QRegularExpression ticks(QStringLiteral("`+"));
    // Unlike markdownText, spaces are neither trimmed nor escaped, because a code span shows its
    // content literally.
    const QString t = QString(text).replace(lineBreak, QStringLiteral(" "));
    qsizetype longest = 0;
    // Finds the longest run of backticks, so that the fence is one longer: "a``b" has a run of 2,
    // which gives the fence "```".
    for (const auto& run : ticks.globalMatch(t))
        longest = std::max(longest, run.capturedLength());
    const QString fence(longest + 1, QLatin1Char('`'));
    // A space each side keeps a backtick at either end off the fence, and
    // is taken away again when shown.
    const bool padded = t.startsWith(QLatin1Char('`')) || t.endsWith(QLatin1Char('`')) ||
                        (!t.isEmpty() && t.front() == QLatin1Char(' ') && t.back() == QLatin1Char(' '));
    return padded ? fence + QLatin1Char(' ') + t + QLatin1Char(' ') + fence : fence + t + fence;
}

} // namespace

// Values are taken in the order s.characteristics holds them, and an empty value counts as one
// "?".
QString upp(const CharacterSummary& s)
{
    QString code;
    for (const auto& [name, value] : s.characteristics)
        code += value.isEmpty() ? QStringLiteral("?") : value;
    return code;
}

// Each part is one line, and a final newline ends the block. The fate line is added only when
// there is a fate, and an empty age shows as "?".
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
    QStringList lines;
    // Escaping trims first, so a name made only of spaces or line breaks shows as "Unnamed" here,
    // while text() prints it as it stands.
    const QString name = markdownText(s.name);
    const QString title = markdownText(s.title);
    const QString shownName = name.isEmpty() ? QStringLiteral("Unnamed") : name;
    // The two trailing spaces force a line break inside the paragraph, which keeps the name, UPP
    // and service lines together as one block.
    lines << QStringLiteral("**") + (title.isEmpty() ? shownName : shownName + QStringLiteral(", ") + title) +
                 QStringLiteral("**  ");
    lines << QStringLiteral("UPP %1, age %2  ")
                 .arg(markdownCode(upp(s)), s.age.isEmpty() ? QStringLiteral("?") : markdownText(s.age));
    lines << markdownLineStart(markdownText(service(s)));
    // The blank line ends the header paragraph, so the "- " lines that follow form a list.
    lines << QString();
    lines << QStringLiteral("- **Skills:** ") + markdownText(listed(s.skills, true));
    lines << QStringLiteral("- **Decorations:** ") + markdownText(listed(s.decorations, false));
    lines << QStringLiteral("- **Special assignments:** ") + markdownText(listed(s.specialAssignments, false));
    lines << QStringLiteral("- **Benefits:** ") + markdownText(listed(s.benefits, false));
    lines << QStringLiteral("- **Money:** ") + markdownText(money(s));
    // Emptiness is tested after escaping and trimming, so a fate of only whitespace adds neither
    // the blank line nor an empty "**".
    if (const QString fate = markdownText(s.fate); !fate.isEmpty())
        lines << QString() << QStringLiteral("*") + fate + QStringLiteral("*");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray json(const CharacterSummary& s)
{
    QJsonObject characteristics;
    // Keyed by characteristic name; a second entry with the same name replaces the first in the
    // object.
    for (const auto& [name, value] : s.characteristics)
        characteristics.insert(name, value);
    QJsonObject object{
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
    // The journal object always carries the verdict; the four counts join it only when the summary
    // holds a tally.
    QJsonObject journal{{QStringLiteral("verdict"), s.journal}};
    if (s.tally) {
        journal.insert(QStringLiteral("dice"), s.tally->dice);
        journal.insert(QStringLiteral("steps_taken_back"), s.tally->takenBack);
        journal.insert(QStringLiteral("deaths_taken_back"), s.tally->deaths);
        journal.insert(QStringLiteral("dice_rolled_again"), s.tally->rolledAgain);
    }
    object.insert(QStringLiteral("journal"), journal);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<Format> formatOf(const QString& path)
{
    // Lower-casing first makes the match case-blind, so "Hero.MD" is Markdown. Only the final
    // extension counts, so "hero.json.bak" gives nothing.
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
        // Json leaves the switch and reaches the shared return below, which is also where any
        // Format value outside the three cases ends up.
        break;
    }
    return json(s);
}

} // namespace character_export
