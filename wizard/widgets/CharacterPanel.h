#pragma once
// The panel beside the pages: the character as it stands, grouped as a
// player reads a character sheet, refreshed after every action.

#include "wizard/CharacterSummary.h"

#include <QFrame>

class QLabel;

class CharacterPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int Width = 250;

    CharacterPanel(QWidget* parent, int height);

    void setSummary(const CharacterSummary& summary);

private:
    QLabel* text_;
    CharacterSummary shown_;
};
