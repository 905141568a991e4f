#pragma once
// The character summary as rich text, shared by the panel beside the pages
// and the final page, so that both word the character alike. Every text
// from the character is escaped (display_text::escaped): a name may hold
// markup.

#include "wizard/CharacterSummary.h"

#include <QString>

namespace summary_text {

// "Pilot-2, Vacc Suit-1"; with levels false a count of 1 is left out.
QString listed(const std::vector<ListEntry>& entries, bool levels);
// A bold heading over its body.
QString section(const QString& heading, const QString& body);
// "Cash Cr 20,000", and the pension on a second line when there is one.
QString money(const CharacterSummary& s);

} // namespace summary_text
