#pragma once
// Plain words for what the window shows in short: the clipped skill names
// of the skill tables, the characteristics' three letters, dice notation,
// the decorations' letters, the skill tables' buttons. One table from short
// form to explanation, and one from control to what it offers; the window
// makes tooltips and accessible descriptions from them, the odds strip and
// the log explain their entries with the same words.

#include <QString>
#include <QStringList>

// The explanation a control needs: what the control offers (a skill table
// button's full name and what it tends to give), then each short form its
// caption holds, one a line. Empty when the caption says it all.
QString plainWordsFor(const QString& controlKey, const QString& caption);

// Each short form the text holds, explained, one a line, in the order they
// first appear: "Cbt: Combat". Empty when it holds none.
QString plainWordsIn(const QString& text);

// A log line's meaning where the line is terse ("Term 0 Assignment 0"),
// followed by its short forms; empty when the line reads plainly.
QString plainWordsForLogLine(const QString& line);

// Whether the text is a short form the table explains (a whole word of a
// caption: "Cbt", "MCUF", "1D", "9+").
bool isExplainedShortForm(const QString& word);
