// Exact fractions of the dice combinations.
#include "engine/Odds.h"

#include <cmath>
#include <numeric>

// Reduces by the greatest common divisor, so Chance(6, 36) stores 1/6 and equal chances compare
// equal. gcd(0, 0) is 0, which falls back to 0/1.
Chance::Chance(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t divisor = std::gcd(numerator, denominator);
    numerator_ = divisor == 0 ? 0 : numerator / divisor;
    denominator_ = divisor == 0 ? 1 : denominator / divisor;
}

// Cross-multiplies, then the constructor reduces: 1/6 + 1/3 gives 9/18, stored as 1/2.
Chance Chance::operator+(const Chance& other) const
{
    return {numerator_ * other.denominator_ + other.numerator_ * denominator_, denominator_ * other.denominator_};
}

Chance Chance::operator*(const Chance& other) const
{
    return {numerator_ * other.numerator_, denominator_ * other.denominator_};
}

Chance Chance::operator/(const Chance& other) const
{
    return {numerator_ * other.denominator_, denominator_ * other.numerator_};
}

Chance Chance::complement() const
{
    return {denominator_ - numerator_, denominator_};
}

QString Chance::fraction() const
{
    return QString::number(numerator_) + QLatin1Char('/') + QString::number(denominator_);
}

// Exact 0 and certainty are checked first, so they never read as "<1%" or ">99%". Otherwise 1/36,
// about 2.8%, rounds to "3%".
QString Chance::percent() const
{
    if (numerator_ == 0)
        return QStringLiteral("0%");
    if (numerator_ == denominator_)
        return QStringLiteral("100%");
    const double percent = value() * 100.0;
    if (percent < 0.5)
        return QStringLiteral("<1%");
    if (percent > 99.5)
        return QStringLiteral(">99%");
    return QString::number(std::lround(percent)) + QLatin1Char('%');
}

// Keys are modified totals: with offset +1 on 2D they run 3 to 13, and the 8 holds 6/36, stored as
// 1/6.
std::map<int, Chance> chancesOfTotals(const RollDefinition& roll, const std::vector<Modifier>& modifiers)
{
    std::map<int, Chance> chances;
    const int all = combinationsOf(roll.dice);
    for (const auto& [total, ways] : totalsOf(roll.dice, offsetOf(roll, modifiers)))
        chances[total] = Chance(ways, all);
    return chances;
}

// A target that no total reaches gives 0 ways, stored as 0/1.
Chance chanceToReach(const RollDefinition& roll, const std::vector<Modifier>& modifiers, int atLeast)
{
    int ways = 0;
    for (const auto& [total, count] : totalsOf(roll.dice, offsetOf(roll, modifiers)))
        if (total >= atLeast)
            ways += count;
    return {ways, combinationsOf(roll.dice)};
}
