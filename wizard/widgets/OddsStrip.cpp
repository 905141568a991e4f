#include "wizard/widgets/OddsStrip.h"

#include "wizard/layout/PlainWords.h"
#include "wizard/widgets/DisplayText.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The strip keeps one height on every page, so that the window never jumps:
// room for the longest page's odds (four skill tables of ten entries).
constexpr int StripHeight = 176;

using display_text::escaped;

} // namespace

OddsStrip::OddsStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("OddsStrip"));
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(580, StripHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(4);
    heading_ = new QLabel(QStringLiteral("Odds"), this);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    table_ = new QLabel(this);
    table_->setObjectName(QStringLiteral("OddsText"));
    table_->setTextFormat(Qt::RichText);
    table_->setWordWrap(true);
    table_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(heading_);
    layout->addWidget(table_, 1);
    setAccessibleName(QStringLiteral("Odds"));
    setOdds({});
}

void OddsStrip::setOdds(const PageOdds& odds)
{
    plain_ = oddsLines(odds).join(QLatin1Char('\n'));
    explain(odds);
    if (odds.empty()) {
        table_->setText(QStringLiteral("<i>No roll waits on a choice here.</i>"));
        table_->setAccessibleDescription(QStringLiteral("No roll waits on a choice here."));
        return;
    }
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    QString choice;
    QString outcomes;
    const auto flush = [&] {
        if (!choice.isEmpty())
            html += QStringLiteral("<tr><td style=\"padding-right:10px\"><b>%1</b></td><td>%2</td></tr>")
                        .arg(escaped(choice), outcomes);
    };
    for (const OddsRow& row : odds) {
        if (row.choice != choice) {
            flush();
            choice = row.choice;
            outcomes.clear();
        } else {
            outcomes += QStringLiteral(" \u00b7 ");
        }
        QString item = escaped(row.outcome) + QStringLiteral("&nbsp;<b>") + row.chance.percent() + QStringLiteral("</b>");
        if (row.held)
            item += QStringLiteral("&nbsp;<i>(held)</i>");
        outcomes += item;
    }
    flush();
    html += QStringLiteral("</table>");
    table_->setText(html);
    table_->setAccessibleDescription(plain_);
}

void OddsStrip::explain(const PageOdds& odds)
{
    // The entries in short ("MCUF", "Shipbrd Life", "DM 2") in plain words.
    QStringList entries;
    for (const OddsRow& row : odds)
        entries << row.choice << row.outcome;
    const QString plain = plainWordsIn(entries.join(QLatin1Char('\n')));
    setToolTip(plain);
    setAccessibleDescription(plain);
}
