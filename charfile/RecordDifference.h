#pragma once
// Where two characters differ, in the words of the file's attributes: what a
// check of a file against its own journal reports.

#include "charfile/CharacterRecord.h"

#include <QString>

#include <optional>

namespace charfile {

// The first field, in the file's order, whose values differ ("cash: 25000
// in the file, 20000 replayed"; "the log, at line 12"); nothing when the
// characters are the same. The file's dates and journal are not compared.
std::optional<QString> firstDifference(const CharacterRecord& file, const CharacterRecord& replayed);

} // namespace charfile
