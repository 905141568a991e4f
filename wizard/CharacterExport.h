#pragma once
// One character as text to paste elsewhere: a stat block as players write
// them in forums and chats (plain or Markdown), or JSON for other tools.

#include "wizard/CharacterSummary.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace character_export {

enum class Format { Text, Markdown, Json };

// "7A8B9B", a "?" for each characteristic not yet rolled.
QString upp(const CharacterSummary& s);
QString text(const CharacterSummary& s);
QString markdown(const CharacterSummary& s);
// The README's "Character JSON" schema, version 1.
QByteArray json(const CharacterSummary& s);

// By a file's extension: .txt, .md, .json; nothing for any other.
std::optional<Format> formatOf(const QString& path);
QByteArray exported(const CharacterSummary& s, Format format);

} // namespace character_export
