#include "wizard/widgets/CharacterPanel.h"

#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A text as the panel shows it. A file from elsewhere may hold a megabyte
// in one field: far beyond what any character reaches, it is cut, so that
// laying it out never stalls the window.
constexpr qsizetype LongestText = 160;
constexpr std::size_t LongestList = 120;

QString escaped(const QString& text)
{
    if (text.size() <= LongestText)
        return text.toHtmlEscaped();
    return text.left(LongestText).toHtmlEscaped() + QStringLiteral("\u2026");
}

QString credits(int amount)
{
    return QStringLiteral("Cr ") + QLocale(QLocale::English).toString(amount);
}

// "Pilot-2, Vacc Suit-1": a list as players write it; a count of 1 is left
// out where the list counts repeats (decorations, benefits).
QString listed(const std::vector<ListEntry>& entries, bool levels)
{
    QStringList items;
    if (entries.size() > LongestList) {
        std::vector<ListEntry> first(entries.begin(), entries.begin() + LongestList);
        return listed(first, levels) + QStringLiteral(" and %1 more").arg(entries.size() - LongestList);
    }
    for (const auto& [name, count] : entries)
        items << escaped(levels || count > 1 ? QStringLiteral("%1-%2").arg(name).arg(count) : name)
                     .replace(QLatin1Char(' '), QStringLiteral("&nbsp;")); // an entry never breaks
    return items.isEmpty() ? QStringLiteral("<i>none</i>") : items.join(QStringLiteral(", "));
}

QString row(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td style=\"padding-right:8px\">%1</td><td><b>%2</b></td></tr>").arg(label, value);
}

QString section(const QString& heading, const QString& body)
{
    return QStringLiteral("<p style=\"margin-top:8px\"><b>%1</b><br>%2</p>").arg(heading, body);
}

QString html(const CharacterSummary& s)
{
    QString text = QStringLiteral("<p><span style=\"font-size:large\"><b>%1</b></span>")
                       .arg(s.name.isEmpty() ? QStringLiteral("<i>Unnamed</i>") : escaped(s.name));
    if (!s.title.isEmpty())
        text += QStringLiteral("<br>") + escaped(s.title);
    text += QStringLiteral("<br><i>%1</i></p>").arg(escaped(s.state));

    text += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const auto& [name, value] : s.characteristics)
        text += row(escaped(name), escaped(value));
    text += QStringLiteral("</table><table cellspacing=\"0\" cellpadding=\"1\" style=\"margin-top:8px\">");
    text += row(QStringLiteral("Age"), escaped(s.age));
    text += row(QStringLiteral("Navy"), escaped(s.navy));
    text += row(QStringLiteral("Branch"), escaped(s.branch));
    text += row(QStringLiteral("Rank"), escaped(s.rank));
    text += row(QStringLiteral("Term"), escaped(s.term));
    text += QStringLiteral("</table>");

    text += section(QStringLiteral("Skills"), listed(s.skills, true));
    text += section(QStringLiteral("Decorations"), listed(s.decorations, false));
    text += section(QStringLiteral("Special assignments"), listed(s.specialAssignments, false));
    text += section(QStringLiteral("Benefits"), listed(s.benefits, false));
    QString money = QStringLiteral("Cash %1").arg(credits(s.cash));
    if (s.pension > 0)
        money += QStringLiteral("<br>Pension %1 a year").arg(credits(s.pension));
    text += section(QStringLiteral("Money"), money);
    return text;
}

} // namespace

CharacterPanel::CharacterPanel(QWidget* parent, int height) : QFrame(parent)
{
    setObjectName(QStringLiteral("CharacterPanel"));
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(Width, height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    // A long career's lists scroll rather than being cut off.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    shown_ = summary;
    text_->setText(html(shown_));
}
