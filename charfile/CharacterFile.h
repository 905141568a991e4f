#pragma once
// The character file: one XML document whose elements sit in a fixed order
// and whose data is all in attributes. Readers find elements by position, so
// the writer keeps that order and the reader checks it before trusting it.

#include "charfile/CharacterRecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace charfile {

inline constexpr const char* Extension = ".vcx2";
inline constexpr const char* TypeName = "Rovanteer Character";

// The file's bytes: indented XML 1.0 in UTF-8 with a declaration. The dates
// are written as the record gives them.
QByteArray write(const CharacterRecord& record);

struct ReadResult {
    std::optional<CharacterRecord> record;
    // Why the file was refused, as the message the user is shown.
    QString error;
    // The same reason without the file's name ("at 1200000 bytes it is
    // larger than any character file"), for a save that checks its bytes.
    QString reason;
};
// Reads a file's bytes; fileName names the file in the messages.
// character, or the reason it could not be read.
ReadResult read(const QByteArray& bytes, const QString& fileName);

// The largest file and the most elements a reader accepts. A character file
// is a few kilobytes; these bound what a hostile file can cost.
inline constexpr qint64 MaxFileSize = 1 << 20;
inline constexpr int MaxElements = 10000;
// Counts are re-added one by one, so they are bounded too.
inline constexpr int MaxCount = 99;
// No career earns much more than a hundred in all, and each addition costs the
// open a commit.
inline constexpr int MaxAdditions = 400;
// The longest career logs a few hundred lines of under a hundred characters;
// the log window lays out each line, and a long one costs it dearly.
inline constexpr int MaxLogLines = 5000;
inline constexpr int MaxLogLineLength = 500;

// The name field takes as many characters as a line edit holds: far more than
// any name, and the journal's limit on a line leaves room for it escaped.
inline constexpr int MaxNameLength = 32767;
// A character's journal holds a line for each action and its dice: a long
// career writes a few hundred, none but a name more than a hundred
// characters. A player who changes a choice back and forth, or takes steps
// back, writes more: the limits leave room for thousands of such lines, and
// what replaying them costs is bounded where they are replayed.
inline constexpr int MaxJournalLines = 30000;
inline constexpr int MaxJournalLineLength = 2 * MaxNameLength + 40;

// The text with what a character file cannot carry left out (control
// characters but tab and line breaks, unpaired surrogates, U+FFFE and
// U+FFFF), cut to at most `maxLength` code points.
QString storableText(const QString& text, qsizetype maxLength = -1);

// Value encodings.
int unhx(const QString& text);       // "0"-"9", "A"-"F"; anything else 0
int leadingInt(const QString& text); // the decimal number at the start, else 0
// The officer's second rank number, or nothing for ranks outside 1 to 10.
std::optional<int> rovanteerRankNumber(int rank);

} // namespace charfile
