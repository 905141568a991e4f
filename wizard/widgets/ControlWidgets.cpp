#include "wizard/widgets/ControlWidgets.h"

#include "wizard/Control.h"
#include "wizard/layout/LayoutRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Multi-line labels hold up to five lines in 64 pixels.
void useSmallFont(QWidget* widget)
{
    QFont font = widget->font();
    font.setPixelSize(11);
    widget->setFont(font);
}

// A label's caption across its box, where the layout names an alignment.
void alignCaption(QLabel* label, const QString& name)
{
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    switch (textAlignmentOf(name)) {
    case TextAlignment::Natural:
        break;
    case TextAlignment::Right:
        label->setAlignment(Qt::AlignRight | vertical);
        if (vertical == Qt::AlignVCenter)
            label->setIndent(3); // a caption keeps clear of the field it names
        break;
    case TextAlignment::Centre:
        label->setAlignment(Qt::AlignHCenter | vertical);
        break;
    }
}

QWidget* makeLabel(const Control& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Some captions carry text from an opened file: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (control.kind() == ControlKind::Heading) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    } else if (control.geometry().height() > 24) { // a box of several lines
        useSmallFont(label);
        label->setWordWrap(true);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    alignCaption(label, control.name());
    return label;
}

QWidget* makeField(const Control& control, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(control.kind() == ControlKind::Field);
    if (control.kind() == ControlKind::Field) {
        field->setFocusPolicy(Qt::NoFocus);
        // The one-character UPP fields and the term have no border.
        if (control.geometry().width() <= 24) {
            field->setFrame(false);
            field->setAlignment(Qt::AlignCenter);
            // No ground of their own: the window's shows through, in
            // whatever palette it has.
            QPalette clear = field->palette();
            clear.setColor(QPalette::Base, Qt::transparent);
            field->setPalette(clear);
        }
    }
    field->setTextMargins(0, 0, 0, 0);
    return field;
}

QWidget* makeRadioButton(const Control&, QWidget* parent)
{
    auto* radio = new QRadioButton(parent);
    radio->setAutoExclusive(false); // the Form keeps each group exclusive
    return radio;
}

QWidget* makeCheckBox(const Control& control, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    if (control.geometry().height() > 24)
        useSmallFont(box); // a caption of two lines
    return box;
}

QWidget* makeLine(const Control&, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* makePlacard(const Control&, QWidget* parent)
{
    auto* placard = new QFrame(parent);
    // The style's panel: its outline shows on all four edges in any
    // palette, where a bevel's light edges vanish into a light window.
    placard->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    placard->setLineWidth(1);
    placard->setAutoFillBackground(true);
    return placard;
}

// The kind's own widget, before the layout's type and place.
QWidget* makeWidgetOfKind(const Control& control, QWidget* parent)
{
    switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::Heading:
        return makeLabel(control, parent);
    case ControlKind::EditField:
    case ControlKind::Field:
        return makeField(control, parent);
    case ControlKind::PushButton:
        return new QPushButton(parent);
    case ControlKind::RadioButton:
        return makeRadioButton(control, parent);
    case ControlKind::CheckBox:
        return makeCheckBox(control, parent);
    case ControlKind::PopupMenu:
        return new QComboBox(parent);
    case ControlKind::GroupBox:
        return new QGroupBox(parent);
    case ControlKind::Line:
        return makeLine(control, parent);
    case ControlKind::ImageWell:
        return new QLabel(parent);
    case ControlKind::Placard:
        return makePlacard(control, parent);
    }
    Q_UNREACHABLE();
}

// The window's style with the caption of a radio button set close to its
// indicator. A style, not a style sheet: a style sheet keeps the colours it
// was polished with when the desktop's palette changes later.
class TightRadioStyle : public QProxyStyle {
public:
    explicit TightRadioStyle(QObject* owner) { setParent(owner); }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_RadioButtonLabelSpacing ? LabelSpacing : QProxyStyle::pixelMetric(metric, option, widget);
    }
    // No more room than the indicator, the spacing and the caption need.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type != CT_RadioButton)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        return {pixelMetric(PM_ExclusiveIndicatorWidth, option, widget) + LabelSpacing + size.width(),
                std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), size.height())};
    }
    static constexpr int LabelSpacing = 2;
};

// The type the layout gives a control, where it differs from the window's.
void applyFontStyle(QWidget* widget, const QString& name)
{
    switch (fontStyleOf(name)) {
    case FontStyle::Normal:
        break;
    case FontStyle::Bold:
    case FontStyle::Italic: {
        QFont font = widget->font();
        font.setBold(fontStyleOf(name) == FontStyle::Bold);
        font.setItalic(fontStyleOf(name) == FontStyle::Italic);
        widget->setFont(font);
        break;
    }
    case FontStyle::NarrowBold: {
        // Seven buttons 70 pixels apart: the narrow face two pixels under
        // the window's size is the largest whose longest caption ("Petty
        // Officer", 49 pixels) fits beside its indicator and still ends a
        // few pixels short of the next button's; a pixel larger, it runs
        // into it.
        QFont font(QStringLiteral("Liberation Sans Narrow"));
        font.setPixelSize(std::max(10, widget->font().pixelSize() - 2));
        font.setBold(true);
        widget->setFont(font);
        // Buttons set side by side: a caption keeps close to its own
        // indicator and clear of the next button's.
        if (qobject_cast<QRadioButton*>(widget)) {
            widget->setStyle(new TightRadioStyle(widget));
        }
        break;
    }
    }
}

// The control's name, box and tooltip. A sunken line takes two pixels,
// its shadow and its light, whatever height its box has.
void place(QWidget* widget, const Control& control, QPoint origin)
{
    widget->setObjectName(control.key());
    QRect geometry = control.geometry().translated(-origin);
    if (control.kind() == ControlKind::Line)
        geometry.setHeight(2);
    widget->setGeometry(geometry);
    explainControl(widget, control);
}

} // namespace

void explainControl(QWidget* widget, const Control& control)
{
    // The layout's own tooltip names a field ("Strength"); a caption in
    // short is explained in plain words, for the eye and the ear alike.
    const QString plain = control.explanation();
    const QString tip = control.tooltip().isEmpty() ? plain : control.tooltip();
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
    // A choice's description goes on with its odds after the explanation
    // (MainWindow::describeOdds): there the odds are left alone.
    const ControlKind kind = control.kind();
    const bool choice = kind == ControlKind::RadioButton || kind == ControlKind::CheckBox || kind == ControlKind::PopupMenu;
    const QString described = widget->accessibleDescription();
    if (choice ? !described.startsWith(plain) : described != plain)
        widget->setAccessibleDescription(plain);
}

QWidget* makeControlWidget(const Control& control, QWidget* parent, QPoint origin)
{
    QWidget* widget = makeWidgetOfKind(control, parent);
    applyFontStyle(widget, control.name());
    place(widget, control, origin);
    return widget;
}
