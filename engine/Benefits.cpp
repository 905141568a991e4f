// Mustering-out benefits: the material and cash tables and the blades of
// the weapon dialog.
#include "engine/Module1.h"
#include "engine/RollBook.h"

#include "rules/RuleDatabase.h"
#include "store/CharacterStore.h"

// The first row whose Roll equals the total gives the benefit. A failed query or no matching row
// returns empty text, while the record reads "no benefit".
QString Module1::GetMaterialBenefit(bool rankModifier)
{
    RollRecord& roll = Roll(rolls::materialBenefit(), {rolls::option(rolls::materialRankOption(), rankModifier)});
    roll.outcome = QStringLiteral("no benefit");
    if (const auto rows = rules_.select("select Roll, Benefit from Material"))
        for (const QStringList& row : *rows)
            if (row.value(0).toInt() == roll.total) {
                roll.outcome = row.value(1);
                return row.value(1);
            }
    return {};
}

// As with the material table, but the record shows "Cr " before the row's text. The return is that
// text as an integer, and 0 when no row matches or the text is not a number.
int Module1::GetCashBenefit()
{
    RollRecord& roll = Roll(rolls::cashBenefit());
    roll.outcome = QStringLiteral("Cr 0");
    if (const auto rows = rules_.select("select Roll, Benefit from Cash"))
        for (const QStringList& row : *rows)
            if (row.value(0).toInt() == roll.total) {
                roll.outcome = QStringLiteral("Cr ") + row.value(1);
                return row.value(1).toInt();
            }
    return 0;
}

QStringList Module1::GetBladeSet()
{
    return rules_.column("select Name from Skills where Special='Blade Combat'");
}

// Returns the description of the first blade row with this name, or empty text when none has it.
QString Module1::GetWeaponDescription(const QString& name)
{
    if (const auto rows = rules_.select("select Name, Description from Skills where Special='Blade Combat'"))
        for (const QStringList& row : *rows)
            if (row.value(0) == name)
                return row.value(1);
    return {};
}
