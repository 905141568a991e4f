#pragma once
// What became of the character, on the page where its generation ends: the
// final page's fate, lists and follow-up actions, or, when every navy
// refused the character, a word saying so and "Roll". It sits over the
// page's empty space and is not one of the wizard's controls: the page's
// own heading and emblem keep their places.

#include "wizard/CharacterSummary.h"

#include <QWidget>

class QLabel;

class FinalResult : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Completed, Refused };

    // area: the page's placard, in the parent's coordinates.
    FinalResult(Kind kind, QWidget* parent, QRect area);

    void setSummary(const CharacterSummary& summary);

Q_SIGNALS:
    void saveRequested();
    void printRequested();
    void rollRequested();

private:
    Kind kind_;
    CharacterSummary shown_;
    QLabel* fate_;
    QLabel* left_ = nullptr;
    QLabel* right_ = nullptr;
};
