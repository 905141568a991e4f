// The rule captions of pages 0, 1, 2, 4, 6, 7, 8, 16 and 17.
#include "wizard/layout/RuleCaptions.h"

#include "engine/RollBook.h"
#include "wizard/Controls.h"

#include <functional>

namespace {

// -3 gives "-3", 2 gives "+2", and 0 gives "+0": zero still carries a sign.
QString signedNumber(int value)
{
    return value < 0 ? QStringLiteral("-") + QString::number(-value) : QStringLiteral("+") + QString::number(value);
}

// One target caption per roll, in the vector's order; an empty vector gives an empty string.
QString targets(const std::vector<const RollDefinition*>& rolls)
{
    QStringList lines;
    for (const RollDefinition* roll : rolls)
        lines << roll->targetCaption();
    return lines.join(QLatin1Char('\n'));
}

// The first modifier of each roll, one a line.
QString firstModifiers(const std::vector<const RollDefinition*>& rolls)
{
    QStringList lines;
    for (const RollDefinition* roll : rolls)
        lines << roll->modifierCaption(0);
    return lines.join(QLatin1Char('\n'));
}

// "+2 DM (Edu 9+)": a check box that takes an option.
QString optionBox(const ModifierRule& rule)
{
    // Uses the terse condition, where dmIf uses the spelled-out one.
    return signedNumber(rule.value) + QStringLiteral(" DM (") + rule.condition + QLatin1Char(')');
}

// "+1 DM if rank Captain or higher"
QString dmIf(const ModifierRule& rule)
{
    return signedNumber(rule.value) + QStringLiteral(" DM if ") + rule.spelled;
}

// "+4 if O1+": the modifiers under a skill table's column, one a line.
QString tableModifiers(const RollDefinition& roll, bool spelled)
{
    // spelled picks both the joiner and the form of the condition. A rule of 4 on condition "O1+"
    // reads "+4 if O1+" unspelled, or "+4 DM if " and its spelled condition otherwise. A roll with
    // no modifiers gives an empty string.
    QStringList lines;
    for (const ModifierRule& rule : roll.modifiers)
        lines << signedNumber(rule.value) + (spelled ? QStringLiteral(" DM if ") : QStringLiteral(" if ")) +
                     (spelled ? rule.spelled : rule.condition);
    return lines.join(QLatin1Char('\n'));
}

QString skillColumn(const LayoutRow& row, const char* category)
{
    // The layout row's own caption stays on top, and a blank line separates it from the modifiers
    // of that category's service table.
    return QString::fromUtf8(row.caption) + QStringLiteral("\n\n") +
           tableModifiers(rolls::serviceTable(QLatin1String(category), true), false);
}

QString commandTargets()
{
    // One line per branch that commandBranches lists, in that order.
    QStringList lines;
    for (const QString& branch : rolls::commandBranches())
        lines << rolls::command(branch).targetCaption();
    return lines.join(QLatin1Char('\n'));
}

QString commandModifiers()
{
    // Only the first branch's command roll supplies the modifier lines, and each of its modifiers
    // is listed by index.
    const RollDefinition roll = rolls::command(rolls::commandBranches().front());
    QStringList lines;
    for (std::size_t i = 0; i < roll.modifiers.size(); ++i)
        lines << roll.modifierCaption(i);
    return lines.join(QLatin1Char('\n'));
}

using Caption = std::function<QString(const LayoutRow&)>;

// Each rule caption, by its control.
const std::vector<std::pair<ControlName, Caption>>& ruleCaptions()
{
    using namespace rolls;
    // Gives a caption function bound to one enlistment roll: 0 for the Imperial label, 1 for
    // Subsector, 2 for Planetary.
    const auto enlistmentOf = [](int navy) {
        return [navy](const LayoutRow&) { return QStringLiteral("Enlistment ") + enlistment(navy).targetCaption(); };
    };
    // The category is a string literal from the table below, so the pointer captured by the stored
    // lambda outlives it.
    const auto column = [](const char* category) {
        return [category](const LayoutRow& row) { return skillColumn(row, category); };
    };
    // The academy's rolls in caption order (admission, graduation, education, honours); the target
    // and first-modifier captions read down the same list, one line each.
    const auto academy = [] {
        return std::vector<const RollDefinition*>{&academyAdmission(), &academyGraduation(), &academyEducation(),
                                                  &academyHonours()};
    };
    const auto college = [] {
        return std::vector<const RollDefinition*>{&collegeAdmission(), &collegeGraduation(), &notcAdmission(),
                                                  &collegeEducation(), &collegeHonours()};
    };
    // Built once, but each entry holds a function, so a caption is written from the roll
    // definitions when ruleCaptionOf calls it, not when the table is built.
    static const std::vector<std::pair<ControlName, Caption>> captions = {
        {ctl::ServiceImperialLabel, enlistmentOf(0)},
        {ctl::ServiceSubsectorLabel, enlistmentOf(1)},
        {ctl::ServicePlanetaryLabel, enlistmentOf(2)},
        {ctl::ServiceDMLabel,
         [](const LayoutRow&) {
             // The DM label shows the Imperial enlistment roll's first two modifiers on one line,
             // joined by a comma.
             return enlistment(0).modifierCaption(0, true) + QStringLiteral(", ") + enlistment(0).modifierCaption(1, true);
         }},
        {ctl::NALabel2, [=](const LayoutRow&) { return targets(academy()); }},
        {ctl::NALabel3, [=](const LayoutRow&) { return firstModifiers(academy()); }},
        {ctl::CollegeLabel2, [=](const LayoutRow&) { return targets(college()); }},
        {ctl::CollegeLabel3, [=](const LayoutRow&) { return firstModifiers(college()); }},
        {ctl::HonorsLabel2,
         [](const LayoutRow&) {
             return targets({&medicalAdmission(), &medicalGraduation(), &medicalHonours()});
         }},
        {ctl::HonorsLabel3,
         [](const LayoutRow&) {
             return firstModifiers({&medicalAdmission(), &medicalGraduation(), &medicalHonours()});
         }},
        {ctl::HonorsLabel5,
         [](const LayoutRow&) {
             return targets({&flightAdmission(), &flightGraduation()});
         }},
        {ctl::HonorsLabel6,
         [](const LayoutRow&) {
             return firstModifiers({&flightAdmission(), &flightGraduation()});
         }},
        {ctl::BranchDMEduCheckBox, [](const LayoutRow&) { return optionBox(branchEducationOption()); }},
        {ctl::BranchDMIntCheckBox, [](const LayoutRow&) { return optionBox(branchIntelligenceOption()); }},
        {ctl::BranchDMLabel1, [](const LayoutRow&) { return QStringLiteral("Automatic ") + dmIf(branch().modifiers.front()); }},
        {ctl::OfficerDMLabel, [](const LayoutRow&) { return tableModifiers(branchSkills(), true); }},
        {ctl::CommandLabel4, [](const LayoutRow&) { return commandTargets(); }},
        {ctl::CommandLabel5, [](const LayoutRow&) { return commandModifiers(); }},
        {ctl::SpecialDutyCheckBox, [](const LayoutRow&) { return dmIf(specialDutyOption()); }},
        {ctl::SkillNavLabel, column("Navy Life")},
        {ctl::SkillShipLabel, column("Shipboard Life")},
        {ctl::SkillShoreLabel, column("Shore Duty Life")},
        {ctl::SkillPOLabel, column("Petty Officer")},
        {ctl::SkillCOLabel, column("Command Officer")},
        {ctl::SkillSOLabel, column("Staff Officer")},
        {ctl::SkillDMLabel, [](const LayoutRow&) { return tableModifiers(branchSkills(), false); }},
        {ctl::MusterCheckbox, [](const LayoutRow&) { return dmIf(materialRankOption()); }},
        {ctl::MusterDMLabel, [](const LayoutRow&) { return dmIf(cashBenefit().modifiers.front()); }},
    };
    return captions;
}

} // namespace

std::optional<QString> ruleCaptionOf(const LayoutRow& row)
{
    // Linear search by control name: the first entry naming the row's control wins, and a control
    // absent from the table gives std::nullopt.
    for (const auto& [name, caption] : ruleCaptions())
        if (name.view() == row.name.view())
            return caption(row);
    return std::nullopt;
}
