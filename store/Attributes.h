#pragma once
// The character's attributes, one enumerator for each row of the character
// database's three attribute tables, named as the rows are. A misspelt name
// does not compile; a name the database lacks reads as 0, false or empty.

#include <QLatin1String>

// The Characteristics table: whole numbers.
enum class Number {
    Strength,
    Dexterity,
    Endurance,
    Intelligence,
    Education,
    Social,
    Age,
    Term,
    Assignment,
    Rank,
    Pension,
    Cash
};

// The Booleans table. Pension is also a number: the flag says a pension
// was granted, the number is its amount.
enum class Flag { Academy, College, NOTC, Honors, Medic, Flight, Officer, Retired, Pension };

// The Strings table.
enum class Text { NavyType, Branch };

// The row's name in its table.
QLatin1String attributeName(Number attribute);
QLatin1String attributeName(Flag attribute);
QLatin1String attributeName(Text attribute);
