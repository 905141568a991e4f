#pragma once
// The strip under the pages that shows the odds of the page's choices: one
// row a choice, its outcomes with their chances, a skill already held
// marked; or a table of the choices by their outcomes, the chosen row
// marked. A death chance above one in six is flagged in words and colour.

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

protected:
    void changeEvent(QEvent* event) override;

private:
    // The odds again in the palette's colours.
    void render();
    // The explanations of the entries in short, as tooltip and description.
    void explain(const PageOdds& odds);

    QLabel* heading_;
    QLabel* note_;
    QLabel* table_;
    PageOdds odds_;
    QString plain_;
};
