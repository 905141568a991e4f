/*
 * Gives each attribute enumerator its row name by indexing a table with the enumerator's value, so
 * each table must list its names in declaration order.
 */
#include "store/Attributes.h"

#include <array>

namespace {

// In the enumerators' order.
constexpr std::array<const char*, 12> NumberNames{"Strength", "Dexterity", "Endurance",  "Intelligence", "Education", "Social",
                                                  "Age",      "Term",      "Assignment", "Rank",         "Pension",   "Cash"};
constexpr std::array<const char*, 9> FlagNames{"Academy", "College", "NOTC",    "Honors", "Medic",
                                               "Flight",  "Officer", "Retired", "Pension"};
constexpr std::array<const char*, 2> TextNames{"NavyType", "Branch"};

// A table whose size differs from its last enumerator plus one stops the build, so a new
// enumerator needs its name added here.
static_assert(NumberNames.size() == static_cast<std::size_t>(Number::Cash) + 1);
static_assert(FlagNames.size() == static_cast<std::size_t>(Flag::Pension) + 1);
static_assert(TextNames.size() == static_cast<std::size_t>(Text::Branch) + 1);

} // namespace

QLatin1String attributeName(Number attribute)
{
    // Number::Age has value 6, so it reads NumberNames[6], which is "Age".
    return QLatin1String(NumberNames[static_cast<std::size_t>(attribute)]);
}

QLatin1String attributeName(Flag attribute)
{
    return QLatin1String(FlagNames[static_cast<std::size_t>(attribute)]);
}

QLatin1String attributeName(Text attribute)
{
    return QLatin1String(TextNames[static_cast<std::size_t>(attribute)]);
}
