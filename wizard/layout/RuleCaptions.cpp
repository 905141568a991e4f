// The rule captions of pages 0, 1, 2, 4, 6, 7, 8, 16 and 17.
#include "wizard/layout/RuleCaptions.h"

#include "engine/RollBook.h"
#include "wizard/Controls.h"

#include <functional>

namespace {

QString signedNumber(int value)
{
    return value < 0 ? QStringLiteral("-") + QString::number(-value) : QStringLiteral("+") + QString::number(value);
}

QString targets(std::initializer_list<const RollDefinition*> rolls)
{
    QStringList lines;
    for (const RollDefinition* roll : rolls)
        lines << roll->targetCaption();
    return lines.join(QLatin1Char('\n'));
}

// The first modifier of each roll, one a line.
QString firstModifiers(std::initializer_list<const RollDefinition*> rolls)
{
    QStringList lines;
    for (const RollDefinition* roll : rolls)
        lines << roll->modifierCaption(0);
    return lines.join(QLatin1Char('\n'));
}

// "+2 DM (Edu 9+)": a check box that takes an option.
QString optionBox(const ModifierRule& rule)
{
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
    QStringList lines;
    for (const ModifierRule& rule : roll.modifiers)
        lines << signedNumber(rule.value) + (spelled ? QStringLiteral(" DM if ") : QStringLiteral(" if ")) +
                     (spelled ? rule.spelled : rule.condition);
    return lines.join(QLatin1Char('\n'));
}

QString skillColumn(const LayoutRow& row, const char* category)
{
    return QString::fromUtf8(row.caption) + QStringLiteral("\n\n") +
           tableModifiers(rolls::serviceTable(QLatin1String(category), true), false);
}

QString commandTargets()
{
    QStringList lines;
    for (const QString& branch : rolls::commandBranches())
        lines << rolls::command(branch).targetCaption();
    return lines.join(QLatin1Char('\n'));
}

QString commandModifiers()
{
    const RollDefinition roll = rolls::command(rolls::commandBranches().front());
    QStringList lines;
    for (std::size_t i = 0; i < roll.modifiers.size(); ++i)
        lines << roll.modifierCaption(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

std::optional<QString> ruleCaptionOf(const LayoutRow& row)
{
    using namespace rolls;
    const ControlName name = row.name;
    const auto is = [&name](ControlName other) { return QString(name) == QString(other); };
    if (is(ctl::ServiceImperialLabel) || is(ctl::ServiceSubsectorLabel) || is(ctl::ServicePlanetaryLabel)) {
        const int navy = is(ctl::ServiceImperialLabel) ? 0 : is(ctl::ServiceSubsectorLabel) ? 1 : 2;
        return QStringLiteral("Enlistment ") + enlistment(navy).targetCaption();
    }
    if (is(ctl::ServiceDMLabel))
        return enlistment(0).modifierCaption(0, true) + QStringLiteral(", ") + enlistment(0).modifierCaption(1, true);
    if (is(ctl::NALabel2))
        return targets({&academyAdmission(), &academyGraduation(), &academyEducation(), &academyHonours()});
    if (is(ctl::NALabel3))
        return firstModifiers({&academyAdmission(), &academyGraduation(), &academyEducation(), &academyHonours()});
    if (is(ctl::CollegeLabel2))
        return targets({&collegeAdmission(), &collegeGraduation(), &notcAdmission(), &collegeEducation(), &collegeHonours()});
    if (is(ctl::CollegeLabel3))
        return firstModifiers(
            {&collegeAdmission(), &collegeGraduation(), &notcAdmission(), &collegeEducation(), &collegeHonours()});
    if (is(ctl::HonorsLabel2))
        return targets({&medicalAdmission(), &medicalGraduation(), &medicalHonours()});
    if (is(ctl::HonorsLabel3))
        return firstModifiers({&medicalAdmission(), &medicalGraduation(), &medicalHonours()});
    if (is(ctl::HonorsLabel5))
        return targets({&flightAdmission(), &flightGraduation()});
    if (is(ctl::HonorsLabel6))
        return firstModifiers({&flightAdmission(), &flightGraduation()});
    if (is(ctl::BranchDMEduCheckBox))
        return optionBox(branchEducationOption());
    if (is(ctl::BranchDMIntCheckBox))
        return optionBox(branchIntelligenceOption());
    if (is(ctl::BranchDMLabel1))
        return QStringLiteral("Automatic ") + dmIf(branch().modifiers.front());
    if (is(ctl::OfficerDMLabel))
        return tableModifiers(branchSkills(), true);
    if (is(ctl::CommandLabel4))
        return commandTargets();
    if (is(ctl::CommandLabel5))
        return commandModifiers();
    if (is(ctl::SpecialDutyCheckBox))
        return dmIf(specialDutyOption());
    if (is(ctl::SkillNavLabel))
        return skillColumn(row, "Navy Life");
    if (is(ctl::SkillShipLabel))
        return skillColumn(row, "Shipboard Life");
    if (is(ctl::SkillShoreLabel))
        return skillColumn(row, "Shore Duty Life");
    if (is(ctl::SkillPOLabel))
        return skillColumn(row, "Petty Officer");
    if (is(ctl::SkillCOLabel))
        return skillColumn(row, "Command Officer");
    if (is(ctl::SkillSOLabel))
        return skillColumn(row, "Staff Officer");
    if (is(ctl::SkillDMLabel))
        return tableModifiers(branchSkills(), false);
    if (is(ctl::MusterCheckbox))
        return dmIf(materialRankOption());
    if (is(ctl::MusterDMLabel))
        return dmIf(cashBenefit().modifiers.front());
    return std::nullopt;
}
