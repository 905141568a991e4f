// Help in plain words, in the real window offscreen: F1 opens the guide at
// the page shown, the shortcuts dialog lists every key the window has, and
// every caption in short or clipped in its box explains itself.
#include "app/widgets/GuideWindow.h"
#include "app/widgets/ShortcutsDialog.h"
#include "tests/AppTesting.h"
#include "wizard/Control.h"
#include "wizard/Controls.h"
#include "wizard/Form.h"
#include "wizard/Main.h"
#include "wizard/Session.h"
#include "wizard/widgets/MainWindow.h"
#include "wizard/widgets/OddsStrip.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using app_testing::main;
using app_testing::rollCharacter;
using app_testing::window;

// Shows the window and makes it active so the key click reaches its F1 shortcut. It returns the
// first GuideWindow child of the window, or null if F1 made none.
GuideWindow* pressF1()
{
    window().show();
    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_F1);
    return window().findChild<GuideWindow*>();
}

TEST(Guide, F1OpensTheSectionOfThePageShownAndTheStartBeforeTheFirstRoll)
{
    // Reset before the first press so the guide must open at its start section, as it does before
    // any roll.
    main().action([] { main().ResetData(); });
    GuideWindow* guide = pressF1();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->currentHeading(), "How a Career Works");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the guide never blocks the window";

    // The guide is kept open across every case, so each later F1 press must move this same window.
    rollCharacter(3);
    struct Case {
        Page page;
        const char* heading;
    };
    const Case cases[] = {
        {Page::Service, "Enlisting in a navy"},
        {Page::NA, "Academy, college or enlistment"},
        {Page::Honors, "Honours schools"},
        {Page::BranchSoc, "Choosing a branch"},
        {Page::BranchDM, "Choosing a branch"},
        {Page::Assignment, "Term assignments"},
        {Page::Officer, "First-term training"},
        {Page::Command, "Command or staff, and the aide"},
        {Page::SpecialDuty, "Special duty"},
        {Page::BranchXT, "Special duty"},
        {Page::Reenlist, "Reenlisting or leaving"},
        {Page::Specialist, "Special duty"},
        {Page::BranchOCS, "Special duty"},
        {Page::Aide, "Command or staff, and the aide"},
        {Page::Final, "The finished character"},
        {Page::Survival, "Survival and decoration modifier"},
        {Page::Skill, "Skill tables"},
        {Page::Muster, "Mustering out"},
    };
    // A page added to Page without a row here fails at this line instead of going unchecked.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(PageCount)) << "every page has its section";
    for (const Case& c : cases) {
        main().form().setCurrentPage(c.page);
        // Moving the guide to the start first means a section left showing by the previous case
        // cannot pass for F1's work.
        guide->showSection(QStringLiteral("start")); // F1 must move it, not find it there
        // F1 must raise the existing guide; a second GuideWindow would still be found but would
        // not be this pointer.
        EXPECT_EQ(pressF1(), guide) << "one guide window";
        EXPECT_EQ(guide->currentHeading(), QLatin1String(c.heading)) << "page " << pageNumber(c.page);
    }
    // The sections come in the order a career meets them.
    const QStringList headings = guide->headings();
    EXPECT_LT(headings.indexOf("Enlisting in a navy"), headings.indexOf("Academy, college or enlistment"));
    EXPECT_LT(headings.indexOf("Survival and decoration modifier"), headings.indexOf("Skill tables"));
    EXPECT_LT(headings.indexOf("Reenlisting or leaving"), headings.indexOf("Mustering out"));
    EXPECT_EQ(headings.last(), "The finished character");
    guide->close();
    // Closes the guide and empties the form so later tests in this process start from a blank
    // character.
    main().action([] { main().ResetData(); });
}

ShortcutsDialog* openShortcuts()
{
    auto* item = window().menuBar()->findChild<QAction*>(QStringLiteral("ShortcutsMenuItem"));
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. The null return lets the caller's ASSERT stop the test.
    EXPECT_NE(item, nullptr);
    if (item == nullptr)
        return nullptr;
    item->trigger();
    return window().findChild<ShortcutsDialog*>();
}

TEST(Guide, TheShortcutsDialogListsEveryKeyOfTheMenusAndTheWindow)
{
    window().show();
    // An item added later is listed too: the list is read, not written.
    QMenu* help = window().menuBar()->findChild<QMenu*>(QStringLiteral("HelpMenu"));
    ASSERT_NE(help, nullptr);
    // Added only after the window is built, so listing it shows that the dialog reads the menus
    // when it opens.
    QAction* later = help->addAction(QStringLiteral("&Later Item"));
    later->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L));

    ShortcutsDialog* dialog = openShortcuts();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const QStringList rows = dialog->rows();
    // filter() matches substrings, so each fixed row must occur in exactly one row. "Ctrl+R: " and
    // "Tab, Shift+Tab: " are checked by their keys alone.
    for (const char* row :
         {"Ctrl+R: ", "Return: Continue", "F1: Help \u203a How a Career Works", "Ctrl+O: File \u203a Open Character\u2026",
          "Ctrl+Q: File \u203a Quit", "Ctrl+Z: Edit \u203a Undo", "Ctrl+Alt+L: Help \u203a Later Item", "Tab, Shift+Tab: "})
        EXPECT_EQ(rows.filter(QString::fromUtf8(row)).size(), 1) << row << "\n" << qPrintable(rows.join('\n'));
    // Every shortcut of every menu item is there, each keys once.
    for (const QAction* action : window().menuBar()->findChildren<QAction*>())
        for (const QKeySequence& keys : action->shortcuts())
            EXPECT_EQ(rows.filter(QRegularExpression("^" + QRegularExpression::escape(keys.toString(QKeySequence::NativeText)) +
                                                     ": "))
                          .size(),
                      1)
                << qPrintable(keys.toString());
    // The added item is deleted so the Help menu is as built again for later tests.
    dialog->close();
    delete later;
}

// Whether a caption does not fit its box in the widget's own font.
bool clipped(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Only plain text is measured. A rich-text caption's drawn width differs from the width of
        // its raw string, so it is never counted as clipped.
        if (label->textFormat() != Qt::PlainText || label->text().isEmpty())
            return false;
        const QFontMetrics metrics(label->font());
        // Each line is measured on its own against the contents rectangle, which leaves out the
        // label's frame and margins.
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                return true;
        return false;
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button == nullptr || button->text().isEmpty())
        return false;
    // The caption's own width beside what the button draws with it: an
    // indicator and its gap, or a push button's frame.
    const QStyle* style = button->style();
    // 8 pixels stand for a push button's frame. Check boxes and radio buttons use the style's
    // indicator width plus label spacing instead. With an indicator of 13 and a spacing of 4,
    // beside is 17, so a 100-pixel caption in a 110-pixel button counts as clipped.
    int beside = 8;
    if (qobject_cast<const QCheckBox*>(button))
        beside = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                 style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else if (qobject_cast<const QRadioButton*>(button))
        beside = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                 style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    const QFontMetrics metrics(button->font());
    for (const QString& line : button->text().split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) + beside > button->width())
            return true;
    return false;
}

TEST(PlainWordsOnScreen, EveryCaptionInShortOrClippedCarriesATooltipAndADescription)
{
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    int explained = 0;
    // Each control's widget is found by the control's key as its object name. Controls without a
    // widget on screen are skipped.
    for (const auto& control : main().form().controls()) {
        QWidget* widget = window().findChild<QWidget*>(control->key());
        if (widget == nullptr)
            continue;
        const QString plain = control->explanation();
        if (clipped(widget)) {
            EXPECT_FALSE(plain.isEmpty()) << qPrintable(control->key())
                                          << " is clipped and not explained: " << qPrintable(control->caption());
        }
        if (plain.isEmpty())
            continue;
        ++explained;
        // A control with no tooltip of its own shows its explanation as the tooltip.
        const QString tip = control->tooltip().isEmpty() ? plain : control->tooltip();
        EXPECT_EQ(widget->toolTip(), tip) << qPrintable(control->key());
        // Only the start is compared, so the accessible description may go on past the
        // explanation, as the odds of a choice do.
        EXPECT_TRUE(widget->accessibleDescription().startsWith(plain))
            << qPrintable(control->key()) << ": " << qPrintable(widget->accessibleDescription());
    }
    // The lower bound keeps the loop from passing with almost nothing explained.
    EXPECT_GT(explained, 20);
    // The captions a newcomer stumbled on, by their widgets.
    struct Case {
        const char* widget;
        const char* plain;
    };
    const Case cases[] = {
        {"SkillRadioButton_1", "Shipboard Life: open after a patrol, siege, strike or battle."},
        {"SkillRadioButton_4", "Command Officer: open to an officer holding a command"},
        {"SkillShoreLabel", "Fwd Obs: Forward Observer"},
        {"SkillShipLabel", "Jack-o-T: Jack of all trades"},
        {"NALabel2", "1D: one six-sided die"},
        {"HomeTLLabel", "TL: tech level"},
    };
    for (const Case& c : cases) {
        QWidget* shown = window().findChild<QWidget*>(QLatin1String(c.widget));
        ASSERT_NE(shown, nullptr) << c.widget;
        // contains() rather than equality, since a widget's tooltip may add to the explanation.
        EXPECT_TRUE(shown->toolTip().contains(QString::fromUtf8(c.plain))) << c.widget;
        EXPECT_TRUE(shown->accessibleDescription().contains(QString::fromUtf8(c.plain))) << c.widget;
    }
    // A choice says what it means before what its odds are.
    const QString imperial = window().findChild<QWidget*>("ServiceRadioButton_0")->accessibleDescription();
    // The meaning comes first: the description must open with "enlists " before any odds.
    EXPECT_TRUE(imperial.startsWith("enlists ")) << qPrintable(imperial);
    auto* print = window().menuBar()->findChild<QAction*>(QStringLiteral("FilePrintMenuItem"));
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->toolTip().startsWith("VLB Form 2: the character sheet")) << qPrintable(print->toolTip());
    main().action([] { main().ResetData(); });
}

TEST(PlainWordsOnScreen, TheOddsStripExplainsItsEntriesInShort)
{
    // A parentless strip, used without the window. Each entry holds a modifier, an outcome and its
    // chance.
    OddsStrip strip(nullptr);
    strip.setOdds(
        PageOdds{{{"DM 2", "killed", Chance(1, 36)}, {"DM 2", "MCUF", Chance(1, 6)}, {"DM 2", "SEH", Chance(1, 36)}}});
    const QString tip = strip.toolTip();
    // Every short form in the entries must be spelled out in the tooltip, and the accessible
    // description must repeat the tooltip exactly.
    EXPECT_TRUE(tip.contains("DM: dice modifier")) << qPrintable(tip);
    EXPECT_TRUE(tip.contains("MCUF: the lowest of the three gallantry decorations")) << qPrintable(tip);
    EXPECT_TRUE(tip.contains("SEH: the highest of the three gallantry decorations")) << qPrintable(tip);
    EXPECT_EQ(strip.accessibleDescription(), tip);
    // Entries with no short forms leave the tooltip empty rather than holding a heading with
    // nothing under it.
    strip.setOdds(PageOdds{{{"Imperial", "enlists", Chance(1, 2)}}});
    EXPECT_EQ(strip.toolTip(), "") << "nothing in short, nothing to explain";
}

} // namespace
