#pragma once
// The odds strip's rich text: a page's odds as lines, a choice and its
// outcomes, or as a table of choices by outcomes. An entry (an outcome and
// its chance, a caption) never breaks across lines: the strip wraps only
// between entries.

#include "wizard/PageOdds.h"

#include <QColor>

class QPalette;

namespace odds_html {

struct Colours {
    QColor warning;      // a death chance above one in six, and its note
    QColor chosenGround; // behind the chosen row of a table
};
// Colours that stand out on the palette's window, light or dark.
Colours coloursFor(const QPalette& palette);

QString linesOf(const PageOdds& odds, const Colours& colours);
QString tableOf(const PageOdds& odds, const Colours& colours);
// The words that explain a warning's mark, for beside the strip's heading.
QString warningNote(const Colours& colours);
bool anyWarning(const PageOdds& odds);

// Text as one unbreakable piece: escaped, its spaces and hyphens made
// non-breaking.
QString unbreakable(const QString& text);

} // namespace odds_html
