#include "print/CharacterSheet.h"

#include "print/SheetLayout.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

namespace {

// The form was laid out for Helvetica's widths. Liberation Sans, which the
// package depends on, has exactly those widths and is asked for by name
// first: fontconfig would otherwise map "Helvetica" to whichever twin a
// machine happens to have (Nimbus Sans comes with Ghostscript), and the
// same character would print in another face elsewhere. "Helvetica" stays
// as the fallback where Liberation Sans is missing. No style hint: given
// one, Qt passes over the alias for the generic sans-serif face, whose
// wider letters overrun the boxes.
const QStringList FontFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica")};

// Sizes are pixel sizes: under the point scale of printCharacterSheet a pixel
// is a point, so a 12 point heading stays 12 points at any device resolution
// (a point size would be converted with the device's dpi a second time).
QFont sheetFont(int size, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(FontFamilies);
    // Unhinted advances scale with the page, so a text is as wide on a
    // 1200 dpi printer as on the 72 dpi PDF.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont formFont(SheetStyle style)
{
    return style == SheetStyle::Heading ? sheetFont(12, true, false) : sheetFont(7, false, false);
}

void drawForm(QPainter& painter)
{
    painter.setBrush(Qt::NoBrush);
    for (const SheetFormItem& item : SheetForm) {
        if (!item.box.isNull()) {
            QPen pen(Qt::black, item.penWidth);
            pen.setJoinStyle(Qt::MiterJoin); // square corners on the heavy outer frame
            painter.setPen(pen);
            painter.drawRect(item.box);
        }
        if (*item.caption) {
            painter.setPen(Qt::black);
            painter.setFont(formFont(item.style));
            painter.drawText(item.at, QString::fromLatin1(item.caption));
        }
    }
}

// The character's entries, in italics.
constexpr int EntrySize = 11;

struct Entry {
    QPointF at;
    QString text;
    int size = EntrySize;
};

void appendList(std::vector<Entry>& entries, const SheetData& data, const SheetList& layout)
{
    // Sorted case-sensitively so that the same character always prints alike.
    QStringList items = data.*layout.source;
    items.sort();
    for (int i = 0; i < items.size(); ++i) {
        const int column = std::min(i / layout.rowsPerColumn, layout.columnCount - 1);
        const int row = i - column * layout.rowsPerColumn;
        entries.push_back({{layout.columns[column], layout.firstBaseline + row * layout.lineStep}, items[i], layout.size});
    }
}

QString yesNo(bool flag)
{
    return flag ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Nothing rather than "Cr0": an empty field reads as none.
QString credits(int amount)
{
    return amount > 0 ? QStringLiteral("Cr") + QString::number(amount) : QString();
}

QString serviceAbbreviation(const QString& navy)
{
    static const std::pair<const char*, const char*> abbreviations[] = {
        {"Imperial", "Imp. Navy"},
        {"Subsector", "Sub. Navy"},
        {"Planetary", "Pl. Navy"},
    };
    for (const auto& [name, shortName] : abbreviations)
        if (navy == QLatin1String(name))
            return QString::fromLatin1(shortName);
    return {};
}

std::vector<Entry> sheetEntries(const SheetData& data)
{
    using F = SheetField;
    std::vector<Entry> entries = {
        {sheetFieldAt(F::Date), data.date},
        {sheetFieldAt(F::Name), data.name},
        {sheetFieldAt(F::NobleTitle), data.nobleTitle},
        {sheetFieldAt(F::Upp), data.upp},
        {sheetFieldAt(F::Age), data.age},
        {sheetFieldAt(F::TechLevel), data.techLevel},
        {sheetFieldAt(F::Rank), data.rank},
        {sheetFieldAt(F::Academy), yesNo(data.academy)},
        {sheetFieldAt(F::College), yesNo(data.college)},
        {sheetFieldAt(F::Honors), yesNo(data.honors)},
        {sheetFieldAt(F::Notc), yesNo(data.notc)},
        {sheetFieldAt(F::Service), serviceAbbreviation(data.navy)},
        {sheetFieldAt(F::Branch), data.branch},
        {sheetFieldAt(F::Terms), data.terms},
        {sheetFieldAt(F::Retired), yesNo(data.retired)},
        {sheetFieldAt(F::Pension), credits(data.pension)},
    };
    appendList(entries, data, SheetSpecialAssignments);
    appendList(entries, data, SheetDecorations);
    appendList(entries, data, SheetSkills);
    entries.push_back({sheetFieldAt(F::Cash), credits(data.cash)});
    appendList(entries, data, SheetBenefits);
    return entries;
}

void drawEntries(QPainter& painter, const SheetData& data)
{
    painter.setPen(Qt::black);
    for (const Entry& entry : sheetEntries(data)) {
        if (entry.text.isEmpty())
            continue;
        painter.setFont(sheetFont(entry.size, false, true));
        painter.drawText(entry.at, entry.text);
    }
}

} // namespace

void drawCharacterSheet(QPainter& painter, const SheetData& data)
{
    // White under everything, from device edge to device edge whatever the
    // painter's scale: a fresh image is not white, nor is every paper.
    painter.save();
    painter.resetTransform();
    if (const QPaintDevice* device = painter.device())
        painter.fillRect(QRect(0, 0, device->width(), device->height()), Qt::white);
    painter.restore();

    drawForm(painter);
    drawEntries(painter, data);
}

void printCharacterSheet(QPaintDevice& device, const SheetData& data)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    drawCharacterSheet(painter, data);
}

QString sheetTitle(const SheetData& data)
{
    return data.name.isEmpty() ? QStringLiteral("VLB Form 2-Corvantis") : data.name;
}

QByteArray characterSheetPdf(const SheetData& data)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setTitle(sheetTitle(data));
        writer.setCreator(QStringLiteral("Corvantis"));
        // The page is written out when the painter ends, inside this call.
        printCharacterSheet(writer, data);
    }
    return pdf;
}
