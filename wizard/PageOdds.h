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
    bool held = false; // a skill the character already has
};

using PageOdds = std::vector<OddsRow>;

// The odds as lines a person reads: one line a choice, its outcomes after it.
QStringList oddsLines(const PageOdds& odds);
