#pragma once
// A tooltip on each line of a text view that says what a terse line means
// ("Term 0 Assignment 0", "Awarded the MCUF") in plain words.

class QAbstractScrollArea;

// The view (a QTextEdit or QPlainTextEdit) explains the line under the pointer.
void explainLinesOf(QAbstractScrollArea* view);
