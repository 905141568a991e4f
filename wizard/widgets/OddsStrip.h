#pragma once
// The strip under the pages that shows the odds of the page's choices: one
// row a choice, its outcomes with their chances, a skill already held marked.

#include "wizard/PageOdds.h"

#include <QFrame>

class QLabel;

class OddsStrip : public QFrame {
    Q_OBJECT
public:
    explicit OddsStrip(QWidget* parent);

    void setOdds(const PageOdds& odds);
    // The strip's text as a screen reader reads it: plain lines.
    QString plainText() const { return plain_; }

private:
    // The explanations of the entries in short, as tooltip and description.
    void explain(const PageOdds& odds);

    QLabel* heading_;
    QLabel* table_;
    QString plain_;
};
