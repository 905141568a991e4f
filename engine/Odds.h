#pragma once
// Exact chances, counted over every combination of the dice: fractions,
// never estimates.

#include "engine/Roll.h"

#include <QString>

#include <cstdint>
#include <map>

class Chance {
public:
    Chance() = default;
    Chance(std::int64_t numerator, std::int64_t denominator);
    static Chance certain() { return {1, 1}; }

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }
    double value() const { return static_cast<double>(numerator_) / static_cast<double>(denominator_); }
    bool isZero() const { return numerator_ == 0; }

    Chance operator+(const Chance& other) const;
    Chance operator*(const Chance& other) const;
    Chance operator/(const Chance& other) const;
    Chance complement() const;
    bool operator==(const Chance& other) const = default;

    // "7/12"
    QString fraction() const;
    // "58%", as a person reads it at a glance: whole percents, with "<1%"
    // and ">99%" for what is possible but rare, or likely but not sure.
    QString percent() const;

private:
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

// The chance of each total of a roll with these modifiers.
std::map<int, Chance> chancesOfTotals(const RollDefinition& roll, const std::vector<Modifier>& modifiers);
// The chance that the total reaches `atLeast`; the roll's own target by default.
Chance chanceToReach(const RollDefinition& roll, const std::vector<Modifier>& modifiers, int atLeast);
inline Chance chanceToPass(const RollDefinition& roll, const std::vector<Modifier>& modifiers)
{
    return chanceToReach(roll, modifiers, roll.target);
}
