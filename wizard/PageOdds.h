#pragma once
// The odds of the page shown: for each choice the page offers, each outcome
// its roll can have and the exact chance of it for the character as it
// stands, with the choices as the page has them now.

#include "engine/Odds.h"

#include <QString>

#include <vector>

struct OddsRow {
    QString choice;  // "Imperial", "Navy Life", "DM 2"
    QString outcome; // "enlists", "Brawling", "killed"
    Chance chance;
    bool held = false;    // a skill the character already has
    bool chosen = false;  // the choice Continue acts on as the page stands
    bool warning = false; // a chance worth a second look: death above one in six
};

// The rows of one page. Most pages read as lines, a choice and its
// outcomes; where every choice has the same outcomes (the survival page's
// modifiers) they read as a table, a row a choice and a column an outcome.
struct PageOdds : std::vector<OddsRow> {
    bool table = false;
};

// The odds as lines a person reads: one line a choice, its outcomes after it.
QStringList oddsLines(const PageOdds& odds);
// A death chance above one in six is flagged wherever it is shown.
bool deathWorthAWarning(const Chance& killed);
