#pragma once
// Where the printed sheet puts everything, in points from the top-left of
// the printable area: the blank form's boxes and captions, the field each
// entry of the character is written into, and the columns the lists flow
// through. The sheet is drawn from these tables alone.

#include "print/SheetData.h"

#include <QPointF>
#include <QRectF>

#include <array>

// The form's two kinds of printed caption.
enum class SheetStyle { Heading, Label };

// One row of the blank form: a framed box, its printed caption, or both.
struct SheetFormItem {
    QRectF box; // a null rectangle: a caption that stands on its own
    qreal penWidth;
    const char* caption; // empty: a box without a caption
    QPointF at;          // left end of the caption's baseline
    SheetStyle style;
};

// The blank form, in the order it is drawn.
inline constexpr SheetFormItem SheetForm[] = {
    {{60, 60, 353, 460}, 4, "", {}, SheetStyle::Label},
    {{60, 60, 277, 23}, 1, "PERSONAL DATA AND HISTORY", {68, 77}, SheetStyle::Heading},
    {{337, 60, 76, 23}, 1, "1. Date of Preparation", {339, 70}, SheetStyle::Label},
    {{60, 83, 137, 23}, 1, "2. Name", {65, 90}, SheetStyle::Label},
    {{197, 83, 82, 23}, 1, "3. Noble Title", {199, 90}, SheetStyle::Label},
    {{279, 83, 58, 23}, 1, "4. UPP", {281, 90}, SheetStyle::Label},
    {{337, 83, 38, 23}, 1, "5. Age", {339, 90}, SheetStyle::Label},
    {{375, 83, 38, 23}, 1, "6. TL", {377, 90}, SheetStyle::Label},
    {{60, 106, 353, 23}, 1, "SERVICE HISTORY", {68, 122}, SheetStyle::Heading},
    {{60, 129, 137, 23}, 1, "7. Final Rank", {65, 136}, SheetStyle::Label},
    {{197, 129, 65, 23}, 1, "8. Academy Grad?", {199, 136}, SheetStyle::Label},
    {{262, 129, 65, 23}, 1, "9. College Grad?", {264, 136}, SheetStyle::Label},
    {{327, 129, 43, 23}, 1, "10. Honors?", {329, 136}, SheetStyle::Label},
    {{370, 129, 43, 23}, 1, "11. NOTC?", {372, 136}, SheetStyle::Label},
    {{60, 152, 65, 23}, 1, "12. Service", {65, 159}, SheetStyle::Label},
    {{125, 152, 72, 23}, 1, "13. Branch", {127, 159}, SheetStyle::Label},
    {{197, 152, 65, 23}, 1, "14. Terms Served", {199, 159}, SheetStyle::Label},
    {{262, 152, 65, 23}, 1, "15. Retired?", {264, 159}, SheetStyle::Label},
    {{327, 152, 86, 23}, 1, "16. Retirement Pay", {329, 159}, SheetStyle::Label},
    {{60, 175, 353, 69}, 1, "17. Special Assignments", {65, 182}, SheetStyle::Label},
    {{60, 244, 353, 69}, 1, "18. Awards and Decorations", {65, 251}, SheetStyle::Label},
    {{60, 313, 353, 115}, 1, "19. Skills", {65, 320}, SheetStyle::Label},
    {{60, 428, 267, 23}, 1, "INVENTORY", {68, 444}, SheetStyle::Heading},
    // The cash box starts one point left of the column edge at 327 that the
    // boxes above it share; the form has always been drawn that way.
    {{326, 428, 86, 23}, 1, "20. Cash", {328, 435}, SheetStyle::Label},
    {{60, 451, 353, 69}, 1, "21. Material Benefits", {65, 458}, SheetStyle::Label},
    {QRectF(), 0, "VLB Form 2-Corvantis", {60, 532}, SheetStyle::Heading},
    {QRectF(), 0, "Personal Data and History", {264, 532}, SheetStyle::Heading},
    {QRectF(), 0, "Printed by Corvantis, a naval career character generator.", {60, 552}, SheetStyle::Label},
    {QRectF(),
     0,
     "The game and its setting belong to their rights holders; this form is an unofficial aid.",
     {60, 560},
     SheetStyle::Label},
};

// The fields that hold one entry each.
enum class SheetField {
    Date,
    Name,
    NobleTitle,
    Upp,
    Age,
    TechLevel,
    Rank,
    Academy,
    College,
    Honors,
    Notc,
    Service,
    Branch,
    Terms,
    Retired,
    Pension,
    Cash,
};

struct SheetFieldPlace {
    SheetField field;
    QPointF at; // left end of the entry's baseline
};

inline constexpr SheetFieldPlace SheetFields[] = {
    {SheetField::Date, {346, 80}},     {SheetField::Name, {72, 101}},     {SheetField::NobleTitle, {206, 101}},
    {SheetField::Upp, {288, 101}},     {SheetField::Age, {346, 101}},     {SheetField::TechLevel, {384, 101}},
    {SheetField::Rank, {68, 147}},     {SheetField::Academy, {205, 147}}, {SheetField::College, {271, 147}},
    {SheetField::Honors, {339, 147}},  {SheetField::Notc, {382, 147}},    {SheetField::Service, {68, 170}},
    {SheetField::Branch, {137, 170}},  {SheetField::Terms, {210, 170}},   {SheetField::Retired, {274, 170}},
    {SheetField::Pension, {339, 170}}, {SheetField::Cash, {339, 446}},
};

constexpr QPointF sheetFieldAt(SheetField field)
{
    for (const SheetFieldPlace& place : SheetFields)
        if (place.field == field)
            return place.at;
    return {};
}

// A list field flows down a column, then into the next; the last column
// takes whatever is left, however far down that runs.
struct SheetList {
    QStringList SheetData::*source;
    int size; // of its entries' type
    std::array<qreal, 3> columns;
    int columnCount;
    int rowsPerColumn;
    qreal firstBaseline;
    qreal lineStep;
};

inline constexpr SheetList SheetSpecialAssignments{&SheetData::specialAssignments, 11, {75, 225}, 2, 4, 193, 13};
inline constexpr SheetList SheetDecorations{&SheetData::decorations, 11, {75, 225}, 2, 3, 262, 13};
inline constexpr SheetList SheetSkills{&SheetData::skills, 9, {75, 185, 295}, 3, 9, 331, 11};
inline constexpr SheetList SheetBenefits{&SheetData::benefits, 11, {75, 225}, 2, 4, 469, 13};
