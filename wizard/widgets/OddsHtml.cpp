/*
 * Builds the odds strip's rich text from a page's odds rows. Rows that share a choice and come one
 * after another make one group. linesOf writes each group as one table row holding its outcomes.
 * tableOf writes each group as one row of chance cells under a header of outcome columns taken
 * from columnsOf. chanceCell and the Colours from coloursFor supply the warning colour, the chosen
 * row's ground and the marks, and unbreakable keeps each caption whole.
 */
#include "wizard/widgets/OddsHtml.h"

#include "wizard/widgets/DisplayText.h"

#include <QPalette>

#include <algorithm>

namespace odds_html {

namespace {

// The mark of the chosen row and of a warning: seen without colour.
const QString ChosenMark = QStringLiteral("\u25ba");
const QString WarningMark = QStringLiteral("!");

// Moves each channel of ground toward tint by share, truncating the result: a red of 200 moved
// toward 0 at 0.3 gives 200 + (0 − 200) × 0.3 = 140. Alpha is not mixed.
QColor mixed(const QColor& ground, const QColor& tint, double share)
{
    const auto mix = [share](int a, int b) { return static_cast<int>(a + (b - a) * share); };
    return QColor(mix(ground.red(), tint.red()), mix(ground.green(), tint.green()), mix(ground.blue(), tint.blue()));
}

// The outcomes in the order the rows first give them: a table's columns.
QStringList columnsOf(const PageOdds& odds)
{
    QStringList columns;
    for (const OddsRow& row : odds)
        if (!columns.contains(row.outcome))
            columns << row.outcome;
    return columns;
}

// A warning chance is written bold in the warning colour with the mark after it, so it still reads
// without colour; any other chance is the bare percent.
QString chanceCell(const OddsRow& row, const Colours& colours)
{
    if (!row.warning)
        return row.chance.percent();
    return QStringLiteral("<span style=\"color:%1\"><b>%2&nbsp;%3</b></span>")
        .arg(colours.warning.name(), row.chance.percent(), WarningMark);
}

} // namespace

Colours coloursFor(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    // A window lightness under 128 counts as dark and gets the lighter red. The chosen ground is
    // the window colour moved 30% of the way toward the highlight colour.
    const bool dark = window.lightness() < 128;
    return {dark ? QColor(255, 128, 118) : QColor(176, 0, 24), mixed(window, palette.color(QPalette::Highlight), 0.3)};
}

QString unbreakable(const QString& text)
{
    QString html = display_text::escaped(text);
    html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    html.replace(QLatin1Char('-'), QChar(0x2011)); // the non-breaking hyphen
    return html;
}

bool anyWarning(const PageOdds& odds)
{
    return std::any_of(odds.begin(), odds.end(), [](const OddsRow& row) { return row.warning; });
}

QString warningNote(const Colours& colours)
{
    return QStringLiteral("<span style=\"color:%1\"><b>%2</b>&nbsp;death&nbsp;above&nbsp;one&nbsp;in&nbsp;six</span>")
        .arg(colours.warning.name(), WarningMark);
}

QString linesOf(const PageOdds& odds, const Colours& colours)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    QString choice;
    QString outcomes;
    bool chosen = false;
    // Writes the group gathered so far. Before the first row the choice is empty and nothing is
    // written, and the same holds for any group whose choice is empty.
    const auto flush = [&] {
        if (choice.isEmpty())
            return;
        const QString mark = chosen ? ChosenMark + QStringLiteral("&nbsp;") : QString();
        html += QStringLiteral("<tr><td style=\"padding-right:10px\"><b>%1%2</b></td><td>%3</td></tr>")
                    .arg(mark, unbreakable(choice), outcomes);
    };
    for (const OddsRow& row : odds) {
        // A change of choice closes the group before it, and a group's chosen flag comes from its
        // first row. A choice that comes back after another one gets a second line. Rows (A,
        // Live), (A, Die), (B, Live) give A with two entries and B with one.
        if (row.choice != choice) {
            flush();
            choice = row.choice;
            chosen = row.chosen;
            outcomes.clear();
        } else {
            // The dot stays with the entry before it; the line may break after it.
            outcomes += QStringLiteral("&nbsp;\u00b7 ");
        }
        outcomes += unbreakable(row.outcome) + QStringLiteral("&nbsp;<b>") + chanceCell(row, colours) + QStringLiteral("</b>");
        if (row.held)
            outcomes += QStringLiteral("&nbsp;<i>(held)</i>");
    }
    // The last group has no change of choice after it to close it.
    flush();
    return html + QStringLiteral("</table>");
}

QString tableOf(const PageOdds& odds, const Colours& colours)
{
    const QStringList columns = columnsOf(odds);
    // The two empty cells head the mark column and the choice column.
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td></td><td></td>");
    for (const QString& column : columns)
        html += QStringLiteral("<td align=\"center\" style=\"padding:0 5px\"><i>%1</i></td>").arg(unbreakable(column));
    html += QStringLiteral("</tr>");
    QString choice;
    for (const OddsRow& row : odds) {
        // The row before is closed only once one has been opened.
        if (row.choice != choice) {
            if (!choice.isEmpty())
                html += QStringLiteral("</tr>");
            choice = row.choice;
            const QString ground = row.chosen
                                       ? QStringLiteral(" style=\"background-color:%1\"").arg(colours.chosenGround.name())
                                       : QString();
            html += QStringLiteral("<tr%1><td style=\"padding-right:3px\">%2</td><td style=\"padding-right:6px\">%3</td>")
                        .arg(ground, row.chosen ? ChosenMark : QString(),
                             row.chosen ? QStringLiteral("<b>%1</b>").arg(unbreakable(choice)) : unbreakable(choice));
        }
        const QString cell = chanceCell(row, colours);
        // Cells are appended in the order of the choice's rows, not matched by outcome name. They
        // fall under their headings only when each choice gives its outcomes in the order the
        // columns were first met.
        html += QStringLiteral("<td align=\"center\" style=\"padding:0 5px\">%1</td>")
                    .arg(row.chosen ? QStringLiteral("<b>%1</b>").arg(cell) : cell);
    }
    if (!choice.isEmpty())
        html += QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

} // namespace odds_html
