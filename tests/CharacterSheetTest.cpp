// The printed sheet, checked through what it asks a painter to draw against
// its own layout tables: the blank form box by box and caption by caption,
// the character's entries in their fields, lists flowing through their
// columns, the point scale on devices of other resolutions, and the PDF it
// makes. The tables must fit together: each caption inside its box, each
// entry in a captioned box of its own.
#include "print/CharacterSheet.h"
#include "print/SheetLayout.h"
#include "tests/PaintRecorder.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

// Readable failures for the Qt types the tests compare.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// An italic entry as the tests compare it: text, baseline start, size.
struct Placed {
    // Only the text, baseline start and pixel size are compared, so a font or colour change does
    // not show here.
    QString text;
    QPointF at;
    // Field entries are drawn at 11 pixels, which inField relies on by leaving this default.
    int size = 11;
    // The defaulted comparison tests the points exactly, so a coordinate that is off by rounding
    // fails.
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a Placed in
// failure messages.
void PrintTo(const Placed& placed, std::ostream* out)
{
    *out << '"' << placed.text.toStdString() << "\" at (" << placed.at.x() << ", " << placed.at.y() << ") size " << placed.size;
}

PaintRecording drawSheet(const SheetData& data)
{
    // The recording holds every rectangle and text the painter is asked to draw, in call order.
    return recordPainting([&](QPainter& painter) { drawCharacterSheet(painter, data); });
}

// Entries are the italic texts and captions are the upright ones. An italic text that is also bold
// fails the test at once.
std::vector<Placed> entries(const PaintRecording& recording)
{
    std::vector<Placed> placed;
    for (const RecordedText& text : recording.texts) {
        if (!text.italic)
            continue;
        EXPECT_FALSE(text.bold) << text.text.toStdString();
        placed.push_back({text.text, text.at, text.pixelSize});
    }
    return placed;
}

// The match on the baseline start is exact, so an entry drawn even slightly off the field is not
// found there.
std::vector<Placed> entriesAt(const PaintRecording& recording, QPointF at)
{
    std::vector<Placed> found;
    for (const Placed& entry : entries(recording))
        if (entry.at == at)
            found.push_back(entry);
    return found;
}

// Where entry `row` of column `column` of a list starts, in its list's size.
Placed listed(const QString& text, const SheetList& list, int column, int row)
{
    // The column's x comes from the list's table, and y is the first baseline plus the row times
    // the line step: row 2 lies two steps below the first baseline.
    return {text, {list.columns[size_t(column)], list.firstBaseline + row * list.lineStep}, list.size};
}

Placed inField(const QString& text, SheetField field)
{
    return {text, sheetFieldAt(field)};
}

SheetData exampleCharacter()
{
    SheetData data;
    data.date = QStringLiteral("12-Mar-2024");
    data.name = QStringLiteral("Avery Kestrel");
    data.nobleTitle = QStringLiteral("Baronet");
    data.upp = QStringLiteral("7A8B96");
    data.age = QStringLiteral("34");
    data.techLevel = QStringLiteral("12");
    data.rank = QStringLiteral("Commander");
    // Mixed, so that a flag written into its neighbour's field shows.
    data.academy = true;
    data.college = false;
    data.honors = true;
    data.notc = false;
    data.navy = QStringLiteral("Imperial");
    data.branch = QStringLiteral("Engineering");
    data.terms = QStringLiteral("4");
    data.retired = true;
    data.pension = 4000;
    data.cash = 25000;
    // The lists are given unsorted because the sheet sorts them before drawing.
    data.specialAssignments = {QStringLiteral("Command College-1"), QStringLiteral("Attache-1")};
    data.decorations = {QStringLiteral("Meritorious Conduct-1"), QStringLiteral("Combat Ribbon-2")};
    data.skills = {QStringLiteral("Vacc Suit-1"), QStringLiteral("Engineering-2"), QStringLiteral("Admin-1")};
    data.benefits = {QStringLiteral("Middle Passage-2"), QStringLiteral("Blade-1")};
    return data;
}

TEST(CharacterSheetForm, BoxesAsLaidOut)
{
    // An empty SheetData draws only the form, so every frame and upright text belongs to it.
    const PaintRecording recording = drawSheet({});
    std::vector<RecordedRect> frames;
    for (const RecordedRect& rect : recording.rects)
        if (rect.framed)
            frames.push_back(rect);

    size_t next = 0;
    // Rows are matched to frames in table order: the n-th framed rectangle must match the n-th row
    // with a box, so reordering either one fails. Rows with a null box carry only a caption.
    for (const SheetFormItem& row : SheetForm) {
        if (row.box.isNull())
            continue;
        // Only the outer frame's row has an empty caption.
        SCOPED_TRACE(*row.caption ? row.caption : "outer frame");
        ASSERT_LT(next, frames.size());
        const RecordedRect& frame = frames[next++];
        EXPECT_EQ(frame.rect, row.box);
        EXPECT_EQ(frame.penWidth, row.penWidth);
        EXPECT_EQ(frame.penColor, QColor(Qt::black));
        EXPECT_FALSE(frame.filled);
    }
    // After every boxed row has been matched, any frame left over is one the table does not list.
    EXPECT_EQ(next, frames.size()) << "frames beyond the form";
}

TEST(CharacterSheetForm, CaptionsAsLaidOut)
{
    const PaintRecording recording = drawSheet({});
    std::vector<RecordedText> captions;
    for (const RecordedText& text : recording.texts)
        if (!text.italic)
            captions.push_back(text);

    size_t next = 0;
    // Rows without a caption draw only a box and are not matched to any text.
    for (const SheetFormItem& row : SheetForm) {
        if (!*row.caption)
            continue;
        SCOPED_TRACE(row.caption);
        ASSERT_LT(next, captions.size());
        const RecordedText& caption = captions[next++];
        EXPECT_EQ(caption.text, QString::fromLatin1(row.caption));
        EXPECT_EQ(caption.at, row.at);
        // Heading captions are 12-pixel bold and all others 7-pixel regular.
        EXPECT_EQ(caption.pixelSize, row.style == SheetStyle::Heading ? 12 : 7);
        EXPECT_EQ(caption.bold, row.style == SheetStyle::Heading);
        EXPECT_EQ(caption.color, QColor(Qt::black));
    }
    EXPECT_EQ(next, captions.size()) << "captions beyond the form";
}

// A box's caption starts inside it and ends before its right edge.
TEST(CharacterSheetForm, CaptionsFitTheirBoxes)
{
    const PaintRecording recording = drawSheet({});
    for (const SheetFormItem& row : SheetForm) {
        if (row.box.isNull() || !*row.caption)
            continue;
        SCOPED_TRACE(row.caption);
        // A caption is found by its text, and its start must lie inside its row's box.
        const auto drawn = std::find_if(recording.texts.begin(), recording.texts.end(),
                                        [&](const RecordedText& text) { return text.text == QLatin1String(row.caption); });
        ASSERT_NE(drawn, recording.texts.end());
        EXPECT_TRUE(row.box.contains(drawn->at));
        // The end of the caption is its start plus the advance width in the font it was drawn
        // with, and that end must not pass the box's right edge.
        EXPECT_LE(drawn->at.x() + QFontMetricsF(drawn->font).horizontalAdvance(drawn->text), row.box.right());
    }
}

// The smallest box of the form that holds a point; the outer frame holds
// them all.
const SheetFormItem* boxHolding(QPointF at)
{
    // A point on a border can lie in two boxes, and the strict less-than keeps the first smallest
    // one found. The function gives null only for a point outside every box.
    const SheetFormItem* found = nullptr;
    const auto area = [](const QRectF& box) { return box.width() * box.height(); };
    for (const SheetFormItem& item : SheetForm)
        if (item.box.contains(at) && (found == nullptr || area(item.box) < area(found->box)))
            found = &item;
    return found;
}

// Each field, and each list with all its columns, is written into a
// captioned box of its own, below the caption.
TEST(CharacterSheetForm, EachEntryHasACaptionedBoxOfItsOwn)
{
    std::set<const SheetFormItem*> taken;
    // An entry must fall in a captioned box, sit below the caption's baseline, and be the first
    // entry to claim that box. The box is returned even on failure, so the list checks can go on.
    const auto claim = [&](QPointF at) {
        const SheetFormItem* box = boxHolding(at);
        if (box == nullptr || !*box->caption) {
            ADD_FAILURE() << "not in a captioned box: " << at.x() << ", " << at.y();
            return box;
        }
        EXPECT_GT(at.y(), box->at.y()) << "on or above the caption \"" << box->caption << '"';
        EXPECT_TRUE(taken.insert(box).second) << "a second entry in \"" << box->caption << '"';
        return box;
    };
    for (const SheetFieldPlace& place : SheetFields) {
        SCOPED_TRACE(testing::Message() << "field " << static_cast<int>(place.field));
        claim(place.at);
    }
    for (const SheetList* list : {&SheetSpecialAssignments, &SheetDecorations, &SheetSkills, &SheetBenefits}) {
        SCOPED_TRACE(testing::Message() << "list from " << list->firstBaseline);
        // A list claims the box at its first column's first baseline, and every other column must
        // start in that same box.
        const SheetFormItem* box = claim({list->columns[0], list->firstBaseline});
        for (int column = 1; column < list->columnCount; ++column)
            EXPECT_EQ(boxHolding({list->columns[size_t(column)], list->firstBaseline}), box) << "column " << column;
    }
}

TEST(CharacterSheetForm, WhitePageUnderEverything)
{
    const PaintRecording recording = drawSheet(exampleCharacter());
    ASSERT_FALSE(recording.rects.empty());
    const RecordedRect& first = recording.rects.front();
    // The sequence number orders all recorded operations, so 0 means the whitening comes before
    // any frame or text.
    EXPECT_EQ(first.sequence, 0) << "the page is whitened before anything is drawn";
    EXPECT_TRUE(first.filled);
    EXPECT_FALSE(first.framed);
    EXPECT_EQ(first.fillColor, QColor(Qt::white));
    // The page is 612 by 792 points, a letter page of 8.5 by 11 inches at 72 points to the inch.
    EXPECT_EQ(first.rect, QRectF(0, 0, 612, 792));
    // No later fill may cover what the white page lies under.
    for (size_t i = 1; i < recording.rects.size(); ++i)
        EXPECT_FALSE(recording.rects[i].filled) << "a fill over the form at " << i;
}

// The form's widths were laid out for Helvetica: the face it resolves to
// must be one cut to the same metrics, in every style the sheet uses.
// Every text is in Liberation Sans, Helvetica's metric twin that the package
// depends on, whatever other twin the machine has (Nimbus Sans comes with
// Ghostscript): the same character prints the same everywhere.
TEST(CharacterSheetForm, FontsResolveToLiberationSans)
{
    const PaintRecording recording = drawSheet(exampleCharacter());
    ASSERT_FALSE(recording.texts.empty());
    for (const RecordedText& text : recording.texts) {
        const QFontInfo info(text.font);
        SCOPED_TRACE(text.text.toStdString());
        // Qt adds the foundry, "Liberation Sans [1ASC]", when a family comes
        // from more than one font file.
        const QString family = info.family().remove(QRegularExpression(QStringLiteral(" \\[[^]]*\\]$")));
        EXPECT_EQ(family, "Liberation Sans") << info.family().toStdString();
        // The resolved face must have the weight and slant each text asked for, not just the
        // family.
        EXPECT_EQ(info.bold(), text.bold);
        EXPECT_EQ(info.italic(), text.italic);
    }
}

TEST(CharacterSheetValues, FullCharacterInItsFieldsInOrder)
{
    using F = SheetField;
    // The expected order is drawing order: fields and lists interleave by their place on the form.
    // Each list is sorted, so "Attache-1" comes before "Command College-1".
    const std::vector<Placed> expected = {
        inField("12-Mar-2024", F::Date),
        inField("Avery Kestrel", F::Name),
        inField("Baronet", F::NobleTitle),
        inField("7A8B96", F::Upp),
        inField("34", F::Age),
        inField("12", F::TechLevel),
        inField("Commander", F::Rank),
        inField("Yes", F::Academy),
        inField("No", F::College),
        inField("Yes", F::Honors),
        inField("No", F::Notc),
        inField("Imp. Navy", F::Service),
        inField("Engineering", F::Branch),
        inField("4", F::Terms),
        inField("Yes", F::Retired),
        inField("Cr4000", F::Pension),
        listed("Attache-1", SheetSpecialAssignments, 0, 0),
        listed("Command College-1", SheetSpecialAssignments, 0, 1),
        listed("Combat Ribbon-2", SheetDecorations, 0, 0),
        listed("Meritorious Conduct-1", SheetDecorations, 0, 1),
        listed("Admin-1", SheetSkills, 0, 0),
        listed("Engineering-2", SheetSkills, 0, 1),
        listed("Vacc Suit-1", SheetSkills, 0, 2),
        inField("Cr25000", F::Cash),
        listed("Blade-1", SheetBenefits, 0, 0),
        listed("Middle Passage-2", SheetBenefits, 0, 1),
    };
    EXPECT_EQ(entries(drawSheet(exampleCharacter())), expected);
}

TEST(CharacterSheetValues, NewCharacterBeforeEnlistment)
{
    // The flags are false by default and still print "No". Empty strings and zero money print
    // nothing at all.
    SheetData data;
    data.name = QStringLiteral("Avery Kestrel");
    const std::vector<Placed> expected = {
        inField("Avery Kestrel", SheetField::Name), inField("No", SheetField::Academy), inField("No", SheetField::College),
        inField("No", SheetField::Honors),          inField("No", SheetField::Notc),    inField("No", SheetField::Retired),
    };
    // Nothing in Service, Retirement Pay or Cash: not even "Cr0".
    EXPECT_EQ(entries(drawSheet(data)), expected);
}

TEST(CharacterSheetValues, ServiceAbbreviatedForTheThreeNaviesOnly)
{
    const struct {
        const char* navy;
        const char* printed; // empty: nothing drawn
    } cases[] = {
        {"Imperial", "Imp. Navy"}, {"Subsector", "Sub. Navy"}, {"Planetary", "Pl. Navy"},
        {"imperial", ""},          {"Merchant", ""},           {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.navy);
        SheetData data;
        data.navy = QString::fromLatin1(c.navy);
        const std::vector<Placed> found = entriesAt(drawSheet(data), sheetFieldAt(SheetField::Service));
        if (*c.printed)
            EXPECT_EQ(found, (std::vector<Placed>{inField(c.printed, SheetField::Service)}));
        else
            EXPECT_TRUE(found.empty());
    }
}

TEST(CharacterSheetValues, CreditsOnlyAboveZeroWithoutSeparators)
{
    const struct {
        int amount;
        const char* printed; // empty: nothing drawn
    } cases[] = {
        {0, ""},
        {-500, ""},
        {1, "Cr1"},
        {1234567, "Cr1234567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        SheetData data;
        data.pension = c.amount;
        data.cash = c.amount;
        const PaintRecording recording = drawSheet(data);
        for (const QPointF field : {sheetFieldAt(SheetField::Pension), sheetFieldAt(SheetField::Cash)}) {
            const std::vector<Placed> found = entriesAt(recording, field);
            if (*c.printed)
                EXPECT_EQ(found, (std::vector<Placed>{{c.printed, field}}));
            else
                EXPECT_TRUE(found.empty()) << "at " << field.x() << ", " << field.y();
        }
    }
}

TEST(CharacterSheetLists, SortedCaseSensitivelyDownTheFirstColumnThenTheNext)
{
    SheetData data;
    // The sort compares code points, so capitals come before lowercase and "Zero-G Drill-1"
    // precedes "attache-2". This list holds four rows per column, so the fifth entry starts column
    // 1.
    data.specialAssignments = {"recruiting-1", "Zero-G Drill-1", "Attache-1", "attache-2", "Courier Duty-1"};
    std::vector<Placed> drawn;
    for (const Placed& entry : entries(drawSheet(data)))
        if (entry.text != QLatin1String("No"))
            drawn.push_back(entry);
    const std::vector<Placed> expected = {
        listed("Attache-1", SheetSpecialAssignments, 0, 0),      listed("Courier Duty-1", SheetSpecialAssignments, 0, 1),
        listed("Zero-G Drill-1", SheetSpecialAssignments, 0, 2), listed("attache-2", SheetSpecialAssignments, 0, 3),
        listed("recruiting-1", SheetSpecialAssignments, 1, 0),
    };
    EXPECT_EQ(drawn, expected);
}

// Zero-padded to two digits, so string order matches numeric order: "Entry 09-1" sorts before
// "Entry 10-1".
QStringList numberedEntries(int count)
{
    // Given last first, so the sheet's sort has work to do.
    QStringList items;
    for (int i = count - 1; i >= 0; --i)
        items << QStringLiteral("Entry %1-1").arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

// Where chosen entries of a long list land: the breaks between columns and
// the last column running on past its row count (and past its box).
TEST(CharacterSheetLists, ColumnsBreakAndTheLastRunsOn)
{
    struct Spot {
        int index; // of the entry, in sorted order
        int column;
        int row;
    };
    const struct {
        const char* name;
        const SheetList& list;
        int count;
        std::vector<Spot> spots;
    } cases[] = {
        {"special assignments", SheetSpecialAssignments, 9, {{3, 0, 3}, {4, 1, 0}, {8, 1, 4}}},
        {"decorations", SheetDecorations, 8, {{2, 0, 2}, {3, 1, 0}, {7, 1, 4}}},
        {"ten skills", SheetSkills, 10, {{0, 0, 0}, {8, 0, 8}, {9, 1, 0}}},
        {"thirty skills", SheetSkills, 30, {{17, 1, 8}, {18, 2, 0}, {26, 2, 8}, {27, 2, 9}, {29, 2, 11}}},
        {"benefits", SheetBenefits, 9, {{3, 0, 3}, {4, 1, 0}, {8, 1, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetData data;
        // Each SheetList names, through a pointer to member, the SheetData list it draws, so one
        // loop fills whichever list the case tests.
        data.*c.list.source = numberedEntries(c.count);
        std::vector<Placed> numbered;
        for (const Placed& entry : entries(drawSheet(data)))
            if (entry.text.startsWith(QLatin1String("Entry ")))
                numbered.push_back(entry);
        // Every entry is drawn exactly once, even those that run past the box.
        ASSERT_EQ(numbered.size(), size_t(c.count)) << "every entry drawn once";
        for (const Spot& spot : c.spots) {
            SCOPED_TRACE(spot.index);
            const QString text = QStringLiteral("Entry %1-1").arg(spot.index, 2, 10, QLatin1Char('0'));
            // numbered is in drawing order, so indexing it by sorted position also checks that
            // entries are drawn in sorted order.
            EXPECT_EQ(numbered[size_t(spot.index)], listed(text, c.list, spot.column, spot.row));
        }
    }
}

PaintRecording printOn(PaintRecorder& device, const SheetData& data)
{
    printCharacterSheet(device, data);
    return device.recording();
}

// 300 by 150 dpi: a fractional, unequal scale, so that integer division or
// swapped axes show.
TEST(CharacterSheetPrint, SamePointCoordinatesAtAnyResolution)
{
    PaintRecorder points;
    // The default recorder gives the point coordinates. This one has unequal horizontal and
    // vertical resolutions.
    PaintRecorder fine(300, 150);
    const PaintRecording expected = printOn(points, exampleCharacter());
    const PaintRecording scaled = printOn(fine, exampleCharacter());
    // Pixels per point on each axis: 300/72 ≈ 4.1667 across and 150/72 ≈ 2.0833 down. Dividing the
    // recorded device coordinates by these gives points again.
    const qreal sx = 300 / 72.0;
    const qreal sy = 150 / 72.0;
    // The tolerance absorbs the floating-point rounding of that division and nothing more.
    const auto near = [](QPointF a, QPointF b) { return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6; };

    ASSERT_EQ(scaled.texts.size(), expected.texts.size());
    for (size_t i = 0; i < expected.texts.size(); ++i) {
        const RecordedText& text = scaled.texts[i];
        SCOPED_TRACE(text.text.toStdString());
        const QPointF inPoints(text.at.x() / sx, text.at.y() / sy);
        EXPECT_TRUE(near(inPoints, expected.texts[i].at)) << inPoints.x() << ", " << inPoints.y();
        // The recorded pixel size must be the same at both resolutions.
        EXPECT_EQ(text.pixelSize, expected.texts[i].pixelSize);
    }
    ASSERT_EQ(scaled.rects.size(), expected.rects.size());
    for (size_t i = 0; i < expected.rects.size(); ++i) {
        const QRectF rect = scaled.rects[i].rect;
        const QRectF want = expected.rects[i].rect;
        SCOPED_TRACE(i);
        EXPECT_TRUE(near(QPointF(rect.left() / sx, rect.top() / sy), want.topLeft()));
        EXPECT_TRUE(near(QPointF(rect.right() / sx, rect.bottom() / sy), want.bottomRight()));
    }
}

int occurrences(const QByteArray& text, const QRegularExpression& pattern)
{
    int count = 0;
    // Latin-1 maps each byte to one character, so the binary parts of the PDF cannot break the
    // text search.
    for (auto it = pattern.globalMatch(QString::fromLatin1(text)); it.hasNext(); it.next())
        ++count;
    return count;
}

TEST(CharacterSheetPdf, OneLetterPage)
{
    const QByteArray pdf = characterSheetPdf(exampleCharacter());
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // The negative lookahead keeps the "/Pages" tree node from being counted, leaving exactly one
    // page object.
    EXPECT_EQ(occurrences(pdf, QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))), 1);
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
    const QRegularExpressionMatch match = mediaBox.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(match.hasMatch());
    std::vector<double> corners;
    for (const QString& number : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        corners.push_back(number.toDouble());
    // The MediaBox numbers are split on spaces and must be exactly 0 0 612 792, the same letter
    // page the drawing whitens.
    EXPECT_EQ(corners, (std::vector<double>{0, 0, 612, 792}));
}

// The document information as a PDF text string: UTF-16BE behind its mark.
QByteArray pdfTextString(const QString& text)
{
    // Opens the literal string with the UTF-16BE byte-order mark, then writes each UTF-16 unit
    // high byte first: "C" adds 0x00 0x43.
    QByteArray bytes("(\xFE\xFF");
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return bytes.append(')');
}

// The faces the PDF embeds, by their base names without the subset tag.
TEST(CharacterSheetPdf, EmbedsOnlyLiberationSans)
{
    const QByteArray pdf = characterSheetPdf(exampleCharacter());
    // Subset fonts carry six capitals and a plus sign before their base name, and this prefix is
    // dropped so each face is named once.
    static const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/>]+)"));
    QStringList faces;
    for (auto match = baseFont.globalMatch(QString::fromLatin1(pdf)); match.hasNext();)
        faces << match.next().captured(1);
    // After duplicates are removed and the list is sorted, exactly the regular, bold and italic
    // faces must remain.
    faces.removeDuplicates();
    faces.sort();
    EXPECT_EQ(faces, QStringList({"LiberationSans", "LiberationSans-Bold", "LiberationSans-Italic"}));
}

TEST(CharacterSheetPdf, NamedForTheForm)
{
    const QByteArray pdf = characterSheetPdf({});
    // The title and creator appear in the document information as UTF-16 text strings, the form
    // that pdfTextString builds.
    EXPECT_TRUE(pdf.contains("/Title " + pdfTextString(QStringLiteral("VLB Form 2-Corvantis"))));
    EXPECT_TRUE(pdf.contains("/Creator " + pdfTextString(QStringLiteral("Corvantis"))));
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform must be set before QGuiApplication is built, since the platform is
    // chosen then. This lets fonts and painting work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication must exist for the font and painting calls the tests make.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
