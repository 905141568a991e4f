/*
 * Builds the roster's rows from character summaries and writes them out as table cells or as CSV.
 * rosterRow copies a summary's fields, turning term and age into numbers and keeping its three
 * best skills. rosterCells lays a row out in the order of rosterHeadings. rosterCsv and
 * rosterCsvLine send each cell through csvField, join them with commas and encode the result as
 * UTF-8.
 */
#include "batch/Roster.h"

#include "wizard/CharacterExport.h"

#include <algorithm>

// An officer ranks above any enlisted man: officer rank 1 gives 101, enlisted rank 6 gives 6.
int rankOrder(bool officer, int rank)
{
    return (officer ? 100 : 0) + rank;
}

RosterRow rosterRow(const CharacterSummary& summary, int number, const QString& file, int rankOrder)
{
    RosterRow row;
    row.rankOrder = rankOrder;
    row.number = number;
    row.file = file;
    row.name = summary.name;
    row.title = summary.title;
    row.upp = character_export::upp(summary);
    row.navy = summary.navy;
    row.branch = summary.branch;
    row.rank = summary.rank;
    // toInt gives 0 when the term or age text is not a number.
    row.terms = summary.term.toInt();
    row.age = summary.age.toInt();
    row.fate = summary.state;
    row.bestSkills = bestSkills(summary.skills);
    return row;
}

QString bestSkills(const std::vector<ListEntry>& skills)
{
    // Sorts a copy, so the caller's skills keep their order.
    std::vector<ListEntry> best = skills;
    // Of equal levels, the skill learnt first comes first.
    std::stable_sort(best.begin(), best.end(), [](const ListEntry& a, const ListEntry& b) { return a.second > b.second; });
    QStringList items;
    // With fewer than three skills, fewer items are listed; with none, the result is an empty
    // string.
    for (size_t i = 0; i < best.size() && i < 3; ++i)
        items << QStringLiteral("%1-%2").arg(best[i].first).arg(best[i].second);
    return items.join(QStringLiteral(", "));
}

QStringList rosterHeadings()
{
    return {QStringLiteral("Number"), QStringLiteral("File"), QStringLiteral("Name"),   QStringLiteral("Title"),
            QStringLiteral("UPP"),    QStringLiteral("Navy"), QStringLiteral("Branch"), QStringLiteral("Rank"),
            QStringLiteral("Terms"),  QStringLiteral("Age"),  QStringLiteral("Fate"),   QStringLiteral("Best Skills")};
}

QStringList rosterCells(const RosterRow& row)
{
    return {QString::number(row.number),
            row.file,
            row.name,
            row.title,
            row.upp,
            row.navy,
            row.branch,
            row.rank,
            QString::number(row.terms),
            QString::number(row.age),
            row.fate,
            row.bestSkills};
}

namespace {

QString csvField(const QString& cell)
{
    // A spreadsheet reads a field that begins so as a formula, which may
    // fetch or run something: an apostrophe first keeps it text, as the
    // spreadsheets' own guidance asks.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // "-3" becomes "'-3"; a cell such as "=A,B" gets the apostrophe and is then quoted as well.
    const QString text = !cell.isEmpty() && formulaStarts.contains(cell.front()) ? QLatin1Char('\'') + cell : cell;
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // a"b is written as "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& cells)
{
    QStringList fields;
    for (const QString& cell : cells)
        fields << csvField(cell);
    // Every line ends in CRLF, the last one too.
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QByteArray rosterCsv(const std::vector<RosterRow>& rows)
{
    QString csv = csvLine(rosterHeadings());
    for (const RosterRow& row : rows)
        csv += csvLine(rosterCells(row));
    return csv.toUtf8();
}

QByteArray rosterCsvLine(const RosterRow& row)
{
    // Gives no heading line; rosterCsv of no rows gives only the heading line.
    return csvLine(rosterCells(row)).toUtf8();
}
