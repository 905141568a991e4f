#pragma once
// The six characteristics in the order of the UPP: the one table that a new
// character's roll, raising and aging, the header and the character file
// read.

#include "engine/EngineView.h"
#include "store/Attributes.h"

#include <array>

struct Characteristic {
    Number attribute;
    const char* key;         // "Str": how table entries ("+1 Str") and the log name it
    const char* rolledLabel; // "Strength=": the log line of a new character's roll
    HeaderField field;       // where the header shows it
    const char* fieldName;   // the header field's name, which the character file uses too
    bool ages;               // only these four can be lowered, by aging
};

inline constexpr std::array<Characteristic, 6> Characteristics{{
    {Number::Strength, "Str", "Strength=", HeaderField::Str, "StrText", true},
    {Number::Dexterity, "Dex", "Dexterity=", HeaderField::Dex, "DexText", true},
    {Number::Endurance, "End", "Endurance=", HeaderField::End, "EndText", true},
    {Number::Intelligence, "Int", "Intelligence=", HeaderField::Int, "IntText", true},
    {Number::Education, "Edu", "Education=", HeaderField::Edu, "EduText", false},
    {Number::Social, "Soc", "Social Standing=", HeaderField::Soc, "SocText", false},
}};
