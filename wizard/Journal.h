#pragma once
// The journal of the characters on screen: every user action that made them,
// written in the driver's script language with the dice each action drew and
// the dialog answers it was given, so that a character's journal is a script
// `corvantis-play` runs and the program replays to take a step back. Steps
// taken back stay in it, each followed by the "undo" that took it back, so a
// journal tells a first try from a character rolled until it pleased.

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
    // "check NACheckBox on", "popup SurvivalPopupMenu 3", "name Kira"; or
    // "undo", which took back the step before it.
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
    // What happened since the step before it and was taken back again: the
    // steps and the undos that took them back, in the order they were taken.
    // A step that starts a character keeps here what the character before it
    // had taken back, for an undo of the Roll to bring back.
    std::vector<JournalStep> before;
    // An undo that took back a step of a character who had died.
    bool death = false;
    // A file's character shown as read: what its journal's check said.
    QString verdict;

    // Where a character begins: a roll (the Roll button however it is
    // named), or a file's character.
    bool startsCharacter() const;
    bool isUndo() const { return action == QLatin1String("undo"); }
    // The lines of the step: its given lines, then the action.
    QStringList lines() const;
    // The dice it drew, in order.
    std::vector<int> dice() const;
};

// What a character's journal tells of how it was made.
struct JournalTally {
    int dice = 0;      // every die the journal drew, those of steps taken back too
    int takenBack = 0; // undos
    int deaths = 0;    // undos of a character who had died
    // A die was drawn anew where a step taken back had drawn one that was
    // not yet served again: the undo changed luck, not only a choice.
    bool rolledAgain = false;

    bool operator==(const JournalTally&) const = default;
};

// What opening a file found of its journal.
struct JournalCheck {
    enum class Result { NoJournal, Verified, Differs };
    Result result = Result::NoJournal;
    // The first difference, or why the journal could not be replayed.
    QString detail;
    JournalTally tally;
    // The page a verified character was saved on, when its career was not
    // over: the open took it up there.
    std::optional<int> unfinishedPage;

    // As the window says it: "Rolled by the rules, 37 dice", with "; 2 steps
    // taken back (1 death among them)" after an undo; "Edited outside the
    // program"; or "No journal: not checked".
    QString verdict() const;
};

// Replaying a journal costs about a millisecond a step. The longest careers
// the random and bold players make take about 150 steps; this leaves room
// for a career with a hundred steps taken back near its end, and bounds what
// a forged journal can cost.
inline constexpr long long MaxReplayWork = 20000;

namespace journal {

// "Rolled by the rules, 97 dice; 2 steps taken back (1 death among them)".
QString verdict(const JournalTally& tally);

// The action line that types `text` into the name field: "name Kira", or
// for a name holding a line break "name-escaped Kira\nVance" (a backslash
// written as two). And back: the name a "name" or "name-escaped" line types,
// or nothing for another line or a broken escape.
QString nameLine(const QString& text);
std::optional<QString> typedName(const QString& line);

// The steps of one character, the first its start, with what was taken
// back, as the lines were taken in order; `pending` is what was taken back
// since the last of them. The first step's own `before` belongs to the
// character before it and is left out, and so is a file's character.
std::vector<JournalStep> chronicle(const std::vector<JournalStep>& steps, const std::vector<JournalStep>& pending = {});

// The steps as a script, one line each, the given lines before each action.
QString script(const std::vector<JournalStep>& steps);

// A script the journal wrote, back into steps in the order they were taken,
// undos among them; nothing (and the reason in `error`) for a line it would
// not have written.
std::optional<std::vector<JournalStep>> parse(const QString& script, QString* error);

// The first step of the character the steps end with.
std::size_t characterStart(const std::vector<JournalStep>& steps);

// Takes back the last step of `live` that changed the character, with the
// steps after it that changed nothing; returns them, in order.
std::vector<JournalStep> takeBack(std::vector<JournalStep>& live);
// What the undo of `taken` leaves to be kept with the next step: `pending`
// becomes the taken steps (with what each had taken back before it), what
// was pending, and the undo. An undo of a character's start takes the
// character away, and the one before it gets back what it had pending.
void recordUndo(std::vector<JournalStep>& pending, std::vector<JournalStep> taken, bool death);

// Steps in the order they were taken, undos among them, folded into the
// steps still standing (each holding what was taken back before it) and
// what is pending after the last; nothing, and why, for an undo with
// nothing to take back or one that would take back the character's start.
struct Folded {
    std::vector<JournalStep> live;
    std::vector<JournalStep> pending;
};
std::optional<Folded> fold(const std::vector<JournalStep>& chronicle, QString* error);

// How much replaying the steps, in the order taken, costs in replayed
// actions: each step once, and each undo the steps still standing before it.
long long replayWork(const std::vector<JournalStep>& chronicle);

// The dice, the undos and the deaths among them, and whether any die was
// rolled again, of steps in the order taken.
JournalTally tally(const std::vector<JournalStep>& chronicle);

} // namespace journal
