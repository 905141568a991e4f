/*
 * Shows a CharacterSummary as rich text in a fixed-size, vertically scrolling label. html builds
 * the name heading, a characteristics table and a service table, then titled sections built by the
 * summary_text helpers, escaping the summary's text on the way. setSummary compares the new
 * summary with the one shown and re-renders only when they differ. The constructor renders the
 * default summary, so the panel is never blank.
 */
#include "wizard/widgets/CharacterPanel.h"

#include "wizard/widgets/DisplayText.h"
#include "wizard/widgets/SummaryText.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using display_text::escaped;
using summary_text::listed;
using summary_text::section;

QString row(const QString& label, const QString& value)
{
    // The label and value are inserted as given, so callers escape them first. The value cell is
    // bold.
    return QStringLiteral("<tr><td style=\"padding-right:8px\">%1</td><td><b>%2</b></td></tr>").arg(label, value);
}

QString html(const CharacterSummary& s)
{
    QString text = QStringLiteral("<p><span style=\"font-size:large\"><b>%1</b></span>")
                       .arg(s.name.isEmpty() ? QStringLiteral("<i>Unnamed</i>") : escaped(s.name));
    if (!s.title.isEmpty())
        text += QStringLiteral("<br>") + escaped(s.title);
    // A file saved partway says so in full: it has no fate to show instead.
    const bool unfinished = s.state == QLatin1String("Unfinished");
    text += QStringLiteral("<br><i>%1</i></p>").arg(escaped(unfinished ? s.fate : s.state));

    text += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    // One row per characteristic, in the summary's order.
    for (const auto& [name, value] : s.characteristics)
        text += row(escaped(name), escaped(value));
    text += QStringLiteral("</table><table cellspacing=\"0\" cellpadding=\"1\" style=\"margin-top:8px\">");
    text += row(QStringLiteral("Age"), escaped(s.age));
    text += row(QStringLiteral("Navy"), escaped(s.navy));
    text += row(QStringLiteral("Branch"), escaped(s.branch));
    text += row(QStringLiteral("Rank"), escaped(s.rank));
    text += row(QStringLiteral("Term"), escaped(s.term));
    text += QStringLiteral("</table>");

    // Only the skills list is passed true as listed's second argument.
    text += section(QStringLiteral("Skills"), listed(s.skills, true));
    text += section(QStringLiteral("Decorations"), listed(s.decorations, false));
    text += section(QStringLiteral("Special assignments"), listed(s.specialAssignments, false));
    text += section(QStringLiteral("Benefits"), listed(s.benefits, false));
    text += section(QStringLiteral("Money"), summary_text::money(s));
    return text;
}

} // namespace

CharacterPanel::CharacterPanel(QWidget* parent, int height) : QFrame(parent)
{
    setObjectName(QStringLiteral("CharacterPanel"));
    setFrameShape(QFrame::StyledPanel);
    // The width is the class's fixed Width, and the height comes from the caller.
    setFixedSize(Width, height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    // A long career's lists scroll rather than being cut off.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizing the label to the viewport and turning off horizontal scrolling makes long text wrap
    // rather than scroll sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No Tab stop: it would draw no focus, and the keyboard would seem lost.
    // A screen reader reads the panel by its name and text.
    scroll->setFocusPolicy(Qt::NoFocus);
    text_ = new QLabel(scroll);
    text_->setObjectName(QStringLiteral("CharacterText"));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setContentsMargins(9, 6, 9, 6);
    scroll->setWidget(text_);
    layout->addWidget(scroll);
    setAccessibleName(QStringLiteral("Character"));
    text_->setText(html(shown_));
}

void CharacterPanel::setSummary(const CharacterSummary& summary)
{
    if (summary == shown_)
        return; // most actions change nothing the panel shows
    // The copy kept here is what the next setSummary compares against.
    shown_ = summary;
    text_->setText(html(shown_));
}
