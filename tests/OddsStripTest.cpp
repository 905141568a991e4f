// The odds strip as it is drawn, at its real width in the application's
// font: an entry never breaks across lines, the survival table fits the
// strip with its chosen row marked and its deadly modifiers flagged in
// words, and the flag's colour stands out on a light and a dark window.
#include "wizard/widgets/OddsStrip.h"
#include "wizard/widgets/OddsHtml.h"

#include <QLabel>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The label's text laid out as the label lays it out: its font, its width.
struct Laid {
    QStringList lines; // each line's text, non-breaking spaces and hyphens read as plain ones
    std::vector<int> linesPerBlock;
    qreal height = 0;
};

Laid layOut(const QLabel& label)
{
    QTextDocument doc;
    doc.setDefaultFont(label.font());
    doc.setDocumentMargin(0);
    doc.setHtml(label.text());
    doc.setTextWidth(label.contentsRect().width());
    Laid laid;
    laid.height = doc.size().height();
    for (QTextBlock block = doc.firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        laid.linesPerBlock.push_back(layout->lineCount());
        for (int i = 0; i < layout->lineCount(); ++i) {
            QString text = block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
            text.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x2011), QLatin1Char('-'));
            laid.lines << text;
        }
    }
    return laid;
}

bool onOneLine(const Laid& laid, const QString& entry)
{
    return std::any_of(laid.lines.begin(), laid.lines.end(), [&](const QString& line) { return line.contains(entry); });
}

// Outcomes of the kinds the pages show, long and short, with spaces,
// hyphens and parentheses, enough of them to wrap several times.
PageOdds longLines()
{
    PageOdds odds;
    const char* const outcomes[] = {"enrolled in NOTC if applying",
                                    "graduates with honors",
                                    "Zero-G Cbt",
                                    "Jack-o-T",
                                    "fails to graduate",
                                    "Ship's Boat",
                                    "refused, kept in service",
                                    "+1 Edu",
                                    "Fleet Tactic",
                                    "BattleDress",
                                    "Blade Cbt",
                                    "Mid Passage"};
    for (const char* choice : {"Planetary (closed, tried again)", "Staff Officer Skills"})
        for (const char* outcome : outcomes)
            odds.push_back({QLatin1String(choice), QLatin1String(outcome), {7, 36}, outcome[0] == 'Z'});
    return odds;
}

// A survival table as the page gives it: seven modifiers, each with the
// same seven outcomes, death rising past one in six.
PageOdds survivalTable(int chosen)
{
    PageOdds odds;
    const char* const outcomes[] = {"killed", "injured", "MCUF", "MCG", "SEH", "promoted", "skill roll"};
    for (int dm = 0; dm <= 6; ++dm)
        for (const char* outcome : outcomes) {
            OddsRow row{QStringLiteral("DM %1").arg(dm), QLatin1String(outcome), {dm + 3, 36}};
            row.chosen = dm == chosen;
            row.warning = row.outcome == "killed" && deathWorthAWarning(row.chance);
            odds.push_back(row);
        }
    odds.table = true;
    return odds;
}

TEST(OddsStrip, NeverBreaksAnEntryAcrossLines)
{
    OddsStrip strip(nullptr);
    strip.show();
    const auto* text = strip.findChild<QLabel*>(QStringLiteral("OddsText"));
    ASSERT_NE(text, nullptr);

    const PageOdds lines = longLines();
    strip.setOdds(lines);
    const Laid laid = layOut(*text);
    EXPECT_GT(laid.lines.size(), 4) << "the test's odds wrap";
    for (const OddsRow& row : lines) {
        const QString entry = row.outcome + " " + row.chance.percent() + (row.held ? " (held)" : "");
        EXPECT_TRUE(onOneLine(laid, entry)) << qPrintable(entry + "\n" + laid.lines.join("|\n"));
        EXPECT_TRUE(onOneLine(laid, row.choice)) << qPrintable(row.choice);
    }

    // In the table every cell is one line: a caption, a modifier, a chance.
    strip.setOdds(survivalTable(2));
    const Laid table = layOut(*text);
    for (std::size_t cell = 0; cell < table.linesPerBlock.size(); ++cell)
        EXPECT_LE(table.linesPerBlock[cell], 1) << "cell " << cell << ": " << qPrintable(table.lines.join("|"));
}

TEST(OddsStrip, ShowsTheSurvivalTableWholeWithTheChoiceMarkedAndDeathFlagged)
{
    OddsStrip strip(nullptr);
    strip.show();
    const auto* text = strip.findChild<QLabel*>(QStringLiteral("OddsText"));
    const auto* note = strip.findChild<QLabel*>(QStringLiteral("OddsNote"));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(note, nullptr);

    strip.setOdds(survivalTable(3));
    const Laid laid = layOut(*text);
    EXPECT_LE(laid.height, text->contentsRect().height()) << "the table is clipped";
    EXPECT_LE(text->geometry().bottom(), strip.contentsRect().bottom());
    // The chosen row carries a mark beside its name, not only a colour.
    EXPECT_TRUE(onOneLine(laid, QStringLiteral("\u25ba"))) << qPrintable(laid.lines.join("|"));
    for (const QString& line : laid.lines) {
        if (line.contains(QStringLiteral("\u25ba"))) {
            EXPECT_EQ(line, "\u25ba") << "the mark sits in the chosen row's first cell";
        }
    }
    const QString plain = strip.plainText();
    EXPECT_TRUE(plain.contains("DM 3 (chosen): killed 17%")) << qPrintable(plain);
    EXPECT_EQ(plain.count("(chosen)"), 1);
    // Six in thirty-six is not above one in six; seven is.
    EXPECT_TRUE(plain.contains("DM 3 (chosen): killed 17%, injured")) << qPrintable(plain);
    EXPECT_TRUE(plain.contains("DM 4: killed 19% (above one in six)")) << qPrintable(plain);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("death&nbsp;above&nbsp;one&nbsp;in&nbsp;six")) << qPrintable(note->text());

    // Without a deadly modifier there is nothing to explain.
    PageOdds safe = survivalTable(0);
    for (OddsRow& row : safe)
        row.warning = false;
    strip.setOdds(safe);
    EXPECT_TRUE(note->text().isEmpty());
}

TEST(OddsStrip, TheWarningStandsOutOnLightAndDarkWindows)
{
    for (const QColor& window : {QColor(239, 239, 239), QColor(45, 45, 48)}) {
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
        const odds_html::Colours colours = odds_html::coloursFor(palette);
        EXPECT_GT(std::abs(colours.warning.lightness() - window.lightness()), 80) << qPrintable(window.name());
        EXPECT_NE(colours.chosenGround, window);
        EXPECT_LT(std::abs(colours.chosenGround.lightness() - window.lightness()), 80) << "the text stays legible";
    }
}

} // namespace
