// The window as a user sees it: every row of the layout tables shown as a
// widget of its kind, with its caption, place and size, and every caption
// fitting the box the layout gives it, in the application's font.
#include "app/widgets/AppFont.h"
#include "tests/Fixtures.h"
#include "wizard/Form.h"
#include "wizard/Main.h"
#include "wizard/Session.h"
#include "wizard/layout/LayoutRow.h"
#include "wizard/layout/RuleCaptions.h"
#include "wizard/widgets/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <ostream>

// Readable failures for the Qt types the tests compare.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QRect& box, std::ostream* out)
{
    *out << box.x() << ", " << box.y() << ", " << box.width() << " by " << box.height();
}

namespace {

// The Qt class that shows each kind of control.
const char* widgetClassOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Heading:
    case ControlKind::ImageWell:
        return "QLabel";
    case ControlKind::EditField:
    case ControlKind::Field:
        return "QLineEdit";
    case ControlKind::PushButton:
        return "QPushButton";
    case ControlKind::RadioButton:
        return "QRadioButton";
    case ControlKind::CheckBox:
        return "QCheckBox";
    case ControlKind::PopupMenu:
        return "QComboBox";
    case ControlKind::GroupBox:
        return "QGroupBox";
    case ControlKind::Line:
    case ControlKind::Placard:
        return "QFrame";
    }
    return "";
}

// What a widget shows as its caption, in the layout's terms: a popup's
// items joined by '|', a check box's caption unwrapped.
QString shownCaption(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    if (const auto* box = qobject_cast<const QCheckBox*>(widget))
        return box->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (const auto* popup = qobject_cast<const QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < popup->count(); ++i)
            items << popup->itemText(i);
        return items.join(QLatin1Char('|'));
    }
    return {};
}

// The window a new character starts in shows each row of the layout tables
// as the row says: a widget of its kind, its caption and tooltip, and its
// box in window coordinates.
TEST(Layout, EveryLayoutRowIsShownAsItSays)
{
    Session session({builtResources(), QString()});
    MainWindow window(session);
    const QWidget* central = window.centralWidget();
    std::vector<const LayoutRow*> rows;
    for (const LayoutRow& row : headerLayout())
        rows.push_back(&row);
    for (int page = 0; page < PageCount; ++page)
        for (const LayoutRow& row : pageLayout(page))
            rows.push_back(&row);
    for (const LayoutRow* row : rows) {
        const QString key = row->index < 0 ? QString(row->name)
                                           : QStringLiteral("%1_%2").arg(QString(row->name)).arg(row->index);
        SCOPED_TRACE(key.toStdString());
        const QWidget* widget = window.findChild<QWidget*>(key);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), widgetClassOf(row->kind));
        EXPECT_EQ(shownCaption(widget), ruleCaptionOf(*row).value_or(QString::fromUtf8(row->caption)));
        // The row's own tooltip, else the caption's explanation in plain words.
        const Control& control = window.main().form().atName(QString(row->name), row->index);
        EXPECT_EQ(widget->toolTip(), *row->tooltip != '\0' ? QString::fromUtf8(row->tooltip) : control.explanation());
        EXPECT_EQ(!widget->isHidden(), row->visible);
        QRect box(row->x, row->y, row->w, row->h);
        if (row->kind == ControlKind::Line)
            box.setHeight(2); // a sunken line: its shadow and its light
        EXPECT_EQ(QRect(widget->mapTo(central, QPoint(0, 0)), widget->size()), box);
    }
}

TEST(Layout, EveryCaptionFitsItsBox)
{
    Session session({builtResources(), QString()});
    MainWindow window(session);
    for (const auto& control : window.main().form().controls()) {
        QWidget* widget = window.findChild<QWidget*>(control->key());
        ASSERT_NE(widget, nullptr) << qPrintable(control->key());
        const bool captioned = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
        if (!captioned || control->caption().isEmpty())
            continue;
        QSize needed = widget->sizeHint();
        const QSize given = widget->size();
        // A push button's hint carries the style's minimum width; what must
        // fit is its text within the bevel.
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
            needed = QSize(given.width(), label->heightForWidth(given.width()));
        if (qobject_cast<QPushButton*>(widget))
            needed.setWidth(widget->fontMetrics().horizontalAdvance(control->caption()) + 12);
        EXPECT_LE(needed.width(), given.width() + 4)
            << qPrintable(control->key()) << " \"" << qPrintable(control->caption()) << "\"";
        // Buttons draw their frame within the box; only text must not be cut.
        if (qobject_cast<QLabel*>(widget)) {
            EXPECT_LE(needed.height(), given.height() + 1) << qPrintable(control->key());
        }
    }
}

// A radio button's or check box's caption ends clear of the control beside
// it on its row, so that it never reads as that control's: the page 16
// buttons stand 70 pixels apart in boxes 72 wide.
TEST(Layout, ACaptionEndsClearOfTheNextControl)
{
    Session session({builtResources(), QString()});
    MainWindow window(session);
    const auto& controls = window.main().form().controls();
    for (const auto& control : controls) {
        auto* button = qobject_cast<QAbstractButton*>(window.findChild<QWidget*>(control->key()));
        if (button == nullptr || qobject_cast<QPushButton*>(button) != nullptr || control->caption().isEmpty())
            continue;
        const QRect& box = control->geometry();
        const Control* next = nullptr;
        for (const auto& other : controls)
            if (other->page() == control->page() && other->kind() != ControlKind::Placard &&
                other->kind() != ControlKind::GroupBox && std::abs(other->geometry().top() - box.top()) < 4 &&
                other->geometry().left() > box.left() &&
                (next == nullptr || other->geometry().left() < next->geometry().left()))
                next = other.get();
        if (next == nullptr)
            continue;
        EXPECT_LE(box.left() + button->sizeHint().width() + 2, next->geometry().left())
            << qPrintable(control->key()) << " \"" << qPrintable(control->caption()) << "\" runs into "
            << qPrintable(next->key());
    }
}

// Labels read from the left, but for those whose text lines up on its right
// edge or its middle.
// A desktop that changes its palette while the program runs changes every
// control's colours, the narrow skill buttons' too: a window first drawn in
// a dark palette, then in the light one, looks as one drawn light at once.
TEST(Layout, EveryControlFollowsAPaletteChange)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(30, 30, 32));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    Session session({builtResources(), QString()});
    MainWindow lit(session);
    Session other({builtResources(), QString()});
    QApplication::setPalette(dark);
    MainWindow changed(other);
    changed.grab();
    QApplication::setPalette(light);
    QCoreApplication::sendPostedEvents(); // the palette reaches the widgets
    for (const auto& control : lit.main().form().controls()) {
        if (auto* button = qobject_cast<QAbstractButton*>(lit.findChild<QWidget*>(control->key()))) {
            EXPECT_EQ(changed.findChild<QWidget*>(control->key())->grab().toImage(), button->grab().toImage())
                << qPrintable(control->key());
        }
    }
}

TEST(Layout, LabelsAreAlignedAsTheirColumnsRead)
{
    Session session({builtResources(), QString()});
    MainWindow window(session);
    const std::pair<const char*, Qt::Alignment> labels[] = {
        {"CommandLabel4", Qt::AlignRight}, {"SpecialistLabel3", Qt::AlignRight},  {"SurvivalLabel2", Qt::AlignRight},
        {"MusterCLabel", Qt::AlignRight},  {"MusterRollLabel", Qt::AlignHCenter}, {"BranchDMLabel1", Qt::AlignHCenter},
        {"CommandLabel2", Qt::AlignLeft},  {"MusterMLabel", Qt::AlignLeft},
    };
    for (const auto& [name, alignment] : labels) {
        const auto* label = window.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, alignment) << name;
    }
}

TEST(Layout, TheWindowHasTheWizardsFixedSize)
{
    Session session({builtResources(), QString()});
    MainWindow window(session);
    window.show();
    // The wizard's 600 by 518, and the odds under it, as wide.
    const QWidget* panel = window.findChild<QWidget*>(QStringLiteral("CharacterPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->x(), 600); // beside the wizard, which keeps its 600 pixels
    const QWidget* odds = window.findChild<QWidget*>(QStringLiteral("OddsStrip"));
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->y(), 518);
    EXPECT_EQ(odds->geometry().bottom() + 1 + 10, window.centralWidget()->height());
    EXPECT_EQ(window.windowTitle(), "Corvantis");
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "not resizable";
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(applicationFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
