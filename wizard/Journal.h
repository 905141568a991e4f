#pragma once
// The journal of the characters on screen: every user action that made them,
// written in the driver's script language with the dice each action drew and
// the dialog answers it was given, so that a character's journal is a script
// `corvantis-play` runs and the program replays to take a step back.

#include "charfile/CharacterRecord.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct JournalStep {
    // What the action needed, before it: "dice 3 5", "pick Pilot",
    // "weapon select Dagger"; for a "roll", first the name, sex and tech
    // level the character starts with.
    QStringList given;
    // The action: "roll", "press ServiceButton", "select NARadioButton 2",
    // "check NACheckBox on", "popup SurvivalPopupMenu 3", "name Kira".
    QString action;
    // A character opened from a file whose own journal could not be
    // replayed: the file's character, restored as it was read.
    std::optional<CharacterRecord> opened;
    // The file's own journal, which replays to the same character, is the
    // steps before this one: the character began with their Roll.
    bool journalled = false;
    // Whether the step changed the character (a selection on a page does
    // not: it only prepares the next press).
    bool changed = true;

    // Where a character begins: a roll, or a file's character.
    bool startsCharacter() const { return (opened.has_value() && !journalled) || action == QLatin1String("roll"); }
    QStringList lines() const;
};

// What opening a file found of its journal.
struct JournalCheck {
    enum class Result { NoJournal, Verified, Differs };
    Result result = Result::NoJournal;
    // The first difference, or why the journal could not be replayed.
    QString detail;
    int dice = 0;

    // As the window says it: "Rolled by the rules, 37 dice", "Edited outside
    // the program", or nothing for a file without a journal.
    QString verdict() const;
};

namespace journal {

// The steps as a script, one line each, the given lines before each action.
QString script(const std::vector<JournalStep>& steps);

// A script the journal wrote, back into steps; nothing (and the reason in
// `error`) for a line it would not have written.
std::optional<std::vector<JournalStep>> parse(const QString& script, QString* error);

// The first step of the character the steps end with.
std::size_t characterStart(const std::vector<JournalStep>& steps);

} // namespace journal
