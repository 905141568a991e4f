/*
 * A fixed-size frame that shows a page's odds: a bold heading with a warning note beside it, over
 * a wrapped rich-text label holding the odds as lines or as a table. setOdds keeps the odds and
 * their plain lines, sets the explanations, then renders. A palette change renders again from the
 * kept odds, so the colours follow a light or dark window while the plain text stays the same.
 */
#include "wizard/widgets/OddsStrip.h"

#include "wizard/layout/PlainWords.h"
#include "wizard/widgets/OddsHtml.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The strip keeps one height on every page, so that the window never jumps:
// room for the longest page's odds (four skill tables of ten entries, the
// survival page's seven modifiers).
constexpr int StripHeight = 176;

} // namespace

OddsStrip::OddsStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("OddsStrip"));
    setFrameShape(QFrame::StyledPanel);
    // Width and height are both fixed: the strip's size never follows its contents.
    setFixedSize(580, StripHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(4);
    heading_ = new QLabel(QStringLiteral("Odds"), this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("OddsNote"));
    note_->setTextFormat(Qt::RichText);
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(heading_);
    headingRow->addSpacing(12);
    headingRow->addWidget(note_, 1);
    table_ = new QLabel(this);
    table_->setObjectName(QStringLiteral("OddsText"));
    table_->setTextFormat(Qt::RichText);
    table_->setWordWrap(true);
    table_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(headingRow);
    layout->addWidget(table_, 1);
    setAccessibleName(QStringLiteral("Odds"));
    // This comes last because rendering needs the labels made above; it shows the empty-page
    // message from the start.
    setOdds({});
}

void OddsStrip::setOdds(const PageOdds& odds)
{
    odds_ = odds;
    plain_ = oddsLines(odds).join(QLatin1Char('\n'));
    explain(odds);
    render();
}

void OddsStrip::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        render();
}

void OddsStrip::render()
{
    const odds_html::Colours colours = odds_html::coloursFor(palette());
    // The note appears only while some row carries a warning, and is cleared otherwise.
    note_->setText(odds_html::anyWarning(odds_) ? odds_html::warningNote(colours) : QString());
    if (odds_.empty()) {
        table_->setText(QStringLiteral("<i>No roll waits on a choice here.</i>"));
        table_->setAccessibleDescription(QStringLiteral("No roll waits on a choice here."));
        return;
    }
    // The label shows the coloured HTML, while a screen reader gets plain_, the same odds as plain
    // lines.
    table_->setText(odds_.table ? odds_html::tableOf(odds_, colours) : odds_html::linesOf(odds_, colours));
    table_->setAccessibleDescription(plain_);
}

void OddsStrip::explain(const PageOdds& odds)
{
    // The entries in short ("MCUF", "Shipbrd Life", "DM 2") in plain words.
    QStringList entries;
    for (const OddsRow& row : odds)
        entries << row.choice << row.outcome;
    // Choices and outcomes go in as one newline-joined text. The result becomes the frame's
    // tooltip and description, separate from the table label's own description.
    const QString plain = plainWordsIn(entries.join(QLatin1Char('\n')));
    setToolTip(plain);
    setAccessibleDescription(plain);
}
