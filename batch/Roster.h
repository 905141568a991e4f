#pragma once
// The list of a batch's characters, one row each: what the roster table
// shows and what roster.csv holds beside the character files.

#include "wizard/CharacterSummary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct RosterRow {
    int number = 0; // the character's place in the batch, from 1
    QString file;   // the saved character's file name, or empty
    QString name, title, upp, navy, branch, rank;
    int terms = 0;
    int age = 0;
    QString fate; // "Died", "Mustered out", "Retired"
    QString bestSkills;
    // Orders ranks from the lowest recruit to the highest admiral: officers
    // above the enlisted, then the rank's number. Not in roster.csv.
    int rankOrder = 0;

    bool operator==(const RosterRow&) const = default;
};

RosterRow rosterRow(const CharacterSummary& summary, int number, const QString& file, int rankOrder = 0);
int rankOrder(bool officer, int rank);
// The three highest skills, highest first: "Pilot-2, Admin-1, Leader-1".
QString bestSkills(const std::vector<ListEntry>& skills);

// The column headings, in the order of rosterCells and of roster.csv.
QStringList rosterHeadings();
QStringList rosterCells(const RosterRow& row);
// RFC 4180: a heading line, then a line a character, CRLF line ends, a
// field quoted where it holds a comma, a quote or a line break. A field
// that begins with =, +, -, @, a tab or a carriage return, which a
// spreadsheet would take for a formula, begins with an apostrophe.
QByteArray rosterCsv(const std::vector<RosterRow>& rows);
// One character's line of it, for a roster written a line at a time.
QByteArray rosterCsvLine(const RosterRow& row);
