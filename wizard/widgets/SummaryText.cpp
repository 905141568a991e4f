/*
 * Builds the HTML pieces of the summary: comma-joined lists of names with counts, paragraphs under
 * bold headings, and the cash and pension lines.
 */
#include "wizard/widgets/SummaryText.h"

#include "wizard/widgets/DisplayText.h"

#include <QLocale>
#include <QStringList>

namespace summary_text {

namespace {

// A list far longer than any character's is cut, so that laying it out
// never stalls the window.
constexpr std::size_t LongestList = 120;

QString credits(int amount)
{
    // The English locale groups thousands with commas whatever the system locale is, so 20000
    // gives "Cr 20,000".
    return QStringLiteral("Cr ") + QLocale(QLocale::English).toString(amount);
}

} // namespace

QString listed(const std::vector<ListEntry>& entries, bool levels)
{
    QStringList items;
    // With 125 entries, the first 120 are listed and " and 5 more" is appended; the recursive call
    // sees exactly 120 and does not cut again.
    if (entries.size() > LongestList) {
        std::vector<ListEntry> first(entries.begin(), entries.begin() + LongestList);
        return listed(first, levels) + QStringLiteral(" and %1 more").arg(entries.size() - LongestList);
    }
    for (const auto& [name, count] : entries)
        items << display_text::escaped(levels || count > 1 ? QStringLiteral("%1-%2").arg(name).arg(count) : name)
                     .replace(QLatin1Char(' '), QStringLiteral("&nbsp;")); // an entry never breaks
    return items.isEmpty() ? QStringLiteral("<i>none</i>") : items.join(QStringLiteral(", "));
}

QString section(const QString& heading, const QString& body)
{
    // The two-argument arg() substitutes both in one pass, so a "%2" inside the heading is not
    // replaced by the body.
    return QStringLiteral("<p style=\"margin-top:8px\"><b>%1</b><br>%2</p>").arg(heading, body);
}

QString money(const CharacterSummary& s)
{
    QString text = QStringLiteral("Cash %1").arg(credits(s.cash));
    // A pension of zero or less leaves only the cash line.
    if (s.pension > 0)
        text += QStringLiteral("<br>Pension %1 a year").arg(credits(s.pension));
    return text;
}

} // namespace summary_text
