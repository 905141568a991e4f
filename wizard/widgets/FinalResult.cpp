/*
 * Builds the end-of-generation overlay in one of two forms and refills it from the character
 * summary. The constructor places a bold plain-text fate line, the scrolling list columns
 * (completed form only) and a right-aligned button row whose clicks become the class's signals.
 * setSummary returns early on an unchanged summary; the refused form only shows itself and sets
 * its message, and never touches the list columns, which it does not have.
 */
#include "wizard/widgets/FinalResult.h"

#include "wizard/widgets/SummaryText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

using summary_text::listed;
using summary_text::section;

// Within the placard: the heading holds the top 26 pixels and the emblem
// the middle 64 from x 249; the lists flank it, the buttons sit on the row
// where every other page has its Continue.
constexpr QRect FateArea(10, 28, 546, 20);
constexpr QRect LeftArea(10, 52, 229, 188);
constexpr QRect RightArea(323, 52, 233, 188);
constexpr QRect ButtonRow(10, 240, 546, 30);
// The refused form's message box, taller than FateArea for its two lines.
constexpr QRect RefusedText(10, 60, 546, 60);

// A long career's lists scroll within their column rather than running
// into the buttons.
QLabel* column(QWidget* parent, QRect area, const char* name)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setGeometry(area);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    // With no fill, the placard's ground shows behind the lists.
    scroll->viewport()->setAutoFillBackground(false);
    auto* label = new QLabel(scroll);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);
    scroll->setWidget(label);
    return label;
}

QPushButton* button(QLayout* row, QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Not auto-default: taking the focus does not make it the default button.
    b->setAutoDefault(false);
    b->setToolTip(tip);
    row->addWidget(b);
    return b;
}

} // namespace

FinalResult::FinalResult(Kind kind, QWidget* parent, QRect area) : QWidget(parent), kind_(kind)
{
    setObjectName(kind == Kind::Completed ? QStringLiteral("FinalResult") : QStringLiteral("RefusedResult"));
    setGeometry(area);
    fate_ = new QLabel(this);
    fate_->setObjectName(QStringLiteral("FateLabel"));
    fate_->setTextFormat(Qt::PlainText);
    fate_->setAlignment(Qt::AlignCenter);
    fate_->setWordWrap(true);
    QFont bold = fate_->font();
    bold.setBold(true);
    fate_->setFont(bold);

    auto* buttons = new QWidget(this);
    buttons->setGeometry(ButtonRow);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first, so the buttons gather at the row's right end.
    row->addStretch();
    // Only the completed form has the columns and Save and Print; in the refused form left_ and
    // right_ stay null.
    if (kind == Kind::Completed) {
        fate_->setGeometry(FateArea);
        left_ = column(this, LeftArea, "FinalSkills");
        right_ = column(this, RightArea, "FinalHoldings");
        connect(button(row, buttons, "FinalSaveButton", QStringLiteral("&Save…"),
                       QStringLiteral("Save the character to a file")),
                &QPushButton::clicked, this, &FinalResult::saveRequested);
        connect(button(row, buttons, "FinalPrintButton", QStringLiteral("&Print…"),
                       QStringLiteral("Print the character sheet")),
                &QPushButton::clicked, this, &FinalResult::printRequested);
    } else {
        fate_->setGeometry(RefusedText);
    }
    connect(button(row, buttons, "FinalRollButton", QStringLiteral("Roll a &New Character"),
                   QStringLiteral("Roll the characteristics of a new character (Ctrl+R)")),
            &QPushButton::clicked, this, &FinalResult::rollRequested);
    // The completed form shows from the start: its parent page hides it until then.
    setVisible(kind == Kind::Completed); // the refusal shows only when it happens
}

void FinalResult::setSummary(const CharacterSummary& s)
{
    if (s == shown_)
        return; // most actions change nothing shown here
    shown_ = s;
    // This branch returns before left_ and right_ are used, since they are null in this form.
    if (kind_ == Kind::Refused) {
        // Shown only for that exact state text; any other state hides it again.
        setVisible(s.state == QLatin1String("Refused by every navy"));
        // The fate label is plain text, so the line break holds: "X." over the hint to roll again.
        fate_->setText(s.fate + QStringLiteral(".\nRoll a new character to try again."));
        return;
    }
    // Until a fate is set, the state stands in its place.
    fate_->setText(s.fate.isEmpty() ? s.state : s.fate);
    left_->setText(section(QStringLiteral("Skills"), listed(s.skills, true)) +
                   section(QStringLiteral("Decorations"), listed(s.decorations, false)));
    right_->setText(section(QStringLiteral("Special assignments"), listed(s.specialAssignments, false)) +
                    section(QStringLiteral("Benefits"), listed(s.benefits, false)) +
                    section(QStringLiteral("Money"), summary_text::money(s)));
}
