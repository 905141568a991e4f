#pragma once
// One hex character for a value of 0 to 15, as the UPP and the home world's
// tech level are written: "0" to "9", then "A" to "F". A value below 0 reads
// "0" and one above 15 reads "F", so a characteristic raised or lowered past
// the range still shows one character.

#include <QString>

inline QString Hx(int value)
{
    static const char digits[] = "0123456789ABCDEF";
    return QString(QLatin1Char(digits[value < 0 ? 0 : value > 15 ? 15 : value]));
}
