/*
 * Turns a character's actions to and from script text, and works out what undos did. `parse`
 * splits script lines into steps: "given" lines such as dice and picks gather until an action line
 * closes a step. `script` writes them back out. `fold`, `takeBack` and `recordUndo` rebuild the
 * standing steps from a history that contains undos, and park each taken-back run in the `before`
 * list of the next step. `chronicle` flattens those lists back into the order things were taken.
 * `tally` and `replayWork` walk that flat order to count dice, undos and re-rolls, and to estimate
 * the cost of a replay. `nameLine` and `typedName` escape and unescape names that contain line
 * breaks.
 */
#include "wizard/Journal.h"

#include <deque>

namespace {

// The lines an action needs given before it, by their first word.
bool isGiven(const QString& word)
{
    // These lines pile up in `next.given` until an action line ends the step.
    return word == QLatin1String("dice") || word == QLatin1String("pick") || word == QLatin1String("weapon") ||
           word == QLatin1String("sex") || word == QLatin1String("tl");
}

bool isName(const QString& word)
{
    return word == QLatin1String("name") || word == QLatin1String("name-escaped");
}

bool isAction(const QString& word)
{
    return word == QLatin1String("roll") || word == QLatin1String("press") || word == QLatin1String("select") ||
           word == QLatin1String("check") || word == QLatin1String("popup") || isName(word) || word == QLatin1String("undo");
}

QString pluralised(int count, const char* one, const char* many)
{
    // pluralised(1, "step", "steps") gives "1 step"; a count of 2 gives "2 steps".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// Depth first: a step's earlier history comes before the step, which is copied without its
// `before`. An opened file character adds no entry of its own, but its history is still added.
void appendChronicle(std::vector<JournalStep>& out, const JournalStep& step, bool withBefore)
{
    if (withBefore)
        for (const JournalStep& earlier : step.before)
            appendChronicle(out, earlier, true);
    if (step.opened)
        return;
    JournalStep plain = step;
    plain.before.clear();
    out.push_back(std::move(plain));
}

} // namespace

bool JournalStep::startsCharacter() const
{
    // A character opened without a journal starts one, and so does a "roll" or "press UPPButton"
    // action; a journalled open does not.
    return (opened.has_value() && !journalled) || action == QLatin1String("roll") || action == QLatin1String("press UPPButton");
}

QStringList JournalStep::lines() const
{
    return given + QStringList{action};
}

std::vector<int> JournalStep::dice() const
{
    // "dice 3 5" yields 3 then 5. Faces from every dice line are joined in the order of the lines.
    std::vector<int> faces;
    for (const QString& line : given)
        if (line.startsWith(QLatin1String("dice ")))
            for (const QString& word : line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                faces.push_back(word.toInt());
    return faces;
}

QString JournalCheck::verdict() const
{
    switch (result) {
    case Result::Verified:
        return journal::verdict(tally);
    case Result::Differs:
        return QStringLiteral("Edited outside the program");
    case Result::NoJournal:
        break;
    }
    return QStringLiteral("No journal: not checked");
}

namespace journal {

QString verdict(const JournalTally& tally)
{
    QString text = QStringLiteral("Rolled by the rules, %1 dice").arg(tally.dice);
    // With no undos the text stops at the count, as in "Rolled by the rules, 37 dice".
    if (tally.takenBack == 0)
        return text;
    text += QStringLiteral("; ") + pluralised(tally.takenBack, "step", "steps") + QStringLiteral(" taken back");
    if (tally.deaths > 0)
        text += QStringLiteral(" (") + pluralised(tally.deaths, "death", "deaths") + QStringLiteral(" among them)");
    if (!tally.rolledAgain)
        text += QStringLiteral(", no dice rolled again");
    return text;
}

QString nameLine(const QString& text)
{
    // Plain names are written verbatim, backslashes included, because `typedName` reads a "name "
    // line without unescaping.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return QStringLiteral("name ") + text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        // The backslash is doubled so that an escaped break cannot be confused with a typed
        // backslash. A name "Kira" + line break + "Vance" becomes the text Kira, backslash, n,
        // Vance.
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return QStringLiteral("name-escaped ") + escaped;
}

std::optional<QString> typedName(const QString& line)
{
    // 5 is the length of "name ".
    if (line.startsWith(QLatin1String("name ")))
        return line.mid(5);
    if (!line.startsWith(QLatin1String("name-escaped ")))
        return std::nullopt;
    QString text;
    // 13 is the length of "name-escaped ".
    const QString escaped = line.mid(13);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != QLatin1Char('\\')) {
            text += escaped[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the line is rejected.
        if (++i == escaped.size())
            return std::nullopt;
        const QChar c = escaped[i];
        if (c == QLatin1Char('\\'))
            text += c;
        else if (c == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (c == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else
            return std::nullopt;
    }
    return text;
}

std::vector<JournalStep> chronicle(const std::vector<JournalStep>& steps, const std::vector<JournalStep>& pending)
{
    std::vector<JournalStep> out;
    // `i > 0` leaves out the first step's `before`, since it belongs to the previous character.
    // Pending steps always bring their history.
    for (std::size_t i = 0; i < steps.size(); ++i)
        appendChronicle(out, steps[i], i > 0);
    for (const JournalStep& step : pending)
        appendChronicle(out, step, true);
    return out;
}

QString script(const std::vector<JournalStep>& steps)
{
    QStringList lines;
    for (const JournalStep& step : steps)
        if (!step.opened)
            lines << step.lines();
    return lines.join(QLatin1Char('\n'));
}

std::optional<std::vector<JournalStep>> parse(const QString& script, QString* error)
{
    std::vector<JournalStep> steps;
    JournalStep next;
    const QStringList lines = script.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        const QString& line = lines[number - 1];
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        // A roll starts from the name, sex and tech level on the header
        // ("sex" is written nowhere else); any other name is typed.
        const bool header = isName(word) && number < lines.size() && lines[number].startsWith(QLatin1String("sex "));
        // A name line that cannot be unescaped rejects the whole script.
        if (isName(word) && !typedName(line)) {
            if (error != nullptr)
                *error = QStringLiteral("line %1 has a broken escape: %2").arg(number).arg(line.left(80));
            return std::nullopt;
        }
        if (isGiven(word) || header) {
            next.given << line;
        } else if (isAction(word) && (word != QLatin1String("undo") || (line == word && next.given.isEmpty()))) {
            next.action = line;
            // Of the choices, only the header's sex and tech level change
            // the character.
            const QString control = line.section(QLatin1Char(' '), 1, 1);
            // Select, check and popup steps count as unchanged unless they act on SexRadioButton
            // or HomeTLPopupMenu.
            next.changed = !(word == QLatin1String("select") || word == QLatin1String("check") ||
                             word == QLatin1String("popup")) ||
                           control == QLatin1String("SexRadioButton") || control == QLatin1String("HomeTLPopupMenu");
            steps.push_back(std::move(next));
            next = {};
        } else {
            if (error != nullptr)
                *error = QStringLiteral("line %1 is not a step of a journal: %2").arg(number).arg(line.left(80));
            return std::nullopt;
        }
    }
    // Given lines left at the end have no action to belong to.
    if (!next.given.isEmpty()) {
        if (error != nullptr)
            *error = QStringLiteral("the journal ends before the action its last lines were for");
        return std::nullopt;
    }
    return steps;
}

std::size_t characterStart(const std::vector<JournalStep>& steps)
{
    // Searches from the end; when no step starts a character, the result is 0.
    for (std::size_t i = steps.size(); i > 0; --i)
        if (steps[i - 1].startsCharacter())
            return i - 1;
    return 0;
}

std::vector<JournalStep> takeBack(std::vector<JournalStep>& live)
{
    std::vector<JournalStep> taken;
    // Unchanged trailing steps are taken first, then the step before them. For [roll, press A,
    // select B] this returns [press A, select B]. If every step is unchanged, all of them are
    // taken.
    while (!live.empty() && !live.back().changed) {
        // Inserting at the front keeps the returned steps in their original order.
        taken.insert(taken.begin(), std::move(live.back()));
        live.pop_back();
    }
    if (!live.empty()) {
        taken.insert(taken.begin(), std::move(live.back()));
        live.pop_back();
    }
    return taken;
}

void recordUndo(std::vector<JournalStep>& pending, std::vector<JournalStep> taken, bool death)
{
    // Undoing a character's start discards that character. Pending becomes what the start step
    // held in `before`, and the taken steps and the old pending are dropped.
    if (!taken.empty() && taken.front().startsCharacter()) {
        pending = std::move(taken.front().before);
        return;
    }
    std::vector<JournalStep> history;
    // Each taken step is followed by its own earlier history, flattened out in front of it.
    for (JournalStep& step : taken) {
        for (JournalStep& earlier : step.before)
            history.push_back(std::move(earlier));
        step.before.clear();
        history.push_back(std::move(step));
    }
    for (JournalStep& later : pending)
        history.push_back(std::move(later));
    JournalStep undo;
    undo.action = QStringLiteral("undo");
    undo.changed = false;
    undo.death = death;
    history.push_back(std::move(undo));
    pending = std::move(history);
}

std::optional<Folded> fold(const std::vector<JournalStep>& chronicle, QString* error)
{
    Folded folded;
    for (std::size_t i = 0; i < chronicle.size(); ++i) {
        const JournalStep& step = chronicle[i];
        // A step that is not an undo takes everything pending as its `before`, and pending is
        // cleared.
        if (!step.isUndo()) {
            folded.live.push_back(step);
            folded.live.back().before = std::exchange(folded.pending, {});
            continue;
        }
        std::vector<JournalStep> taken = takeBack(folded.live);
        // An undo with nothing left to take back, or one that would take back the character's
        // start, makes the whole fold fail.
        if (taken.empty() || taken.front().startsCharacter()) {
            if (error != nullptr)
                *error = QStringLiteral("step %1 takes back %2")
                             .arg(i + 1)
                             .arg(taken.empty() ? QStringLiteral("nothing") : QStringLiteral("the Roll"));
            return std::nullopt;
        }
        recordUndo(folded.pending, std::move(taken), step.death);
    }
    return folded;
}

long long replayWork(const std::vector<JournalStep>& chronicle)
{
    long long work = 0;
    std::vector<JournalStep> live;
    for (const JournalStep& step : chronicle) {
        // "roll, press, undo" costs 4: one for each step, plus 1 for the roll still standing after
        // the undo, which is replayed again.
        ++work;
        if (!step.isUndo()) {
            live.push_back(step);
            continue;
        }
        takeBack(live);
        work += static_cast<long long>(live.size());
    }
    return work;
}

JournalTally tally(const std::vector<JournalStep>& chronicle)
{
    JournalTally tally;
    std::vector<JournalStep> live;
    // The dice of the steps taken back, in the order they would be served
    // again: a later die that differs from the next of them was rolled anew.
    std::deque<int> kept;
    for (const JournalStep& step : chronicle) {
        if (step.isUndo()) {
            ++tally.takenBack;
            tally.deaths += step.death ? 1 : 0;
            std::vector<int> faces;
            for (const JournalStep& taken : takeBack(live))
                for (int face : taken.dice())
                    faces.push_back(face);
            // Dice from later undos go in front of those kept from earlier ones.
            kept.insert(kept.begin(), faces.begin(), faces.end());
            continue;
        }
        for (int face : step.dice()) {
            // Every drawn die is counted, including dice of steps that are later taken back.
            ++tally.dice;
            if (kept.empty())
                continue;
            // If a step drew 3 5 and was undone, the kept dice are [3, 5]. A redo that draws 3
            // then 6 matches the 3, then sets rolledAgain at the 6 and drops the rest.
            if (kept.front() == face) {
                kept.pop_front();
            } else {
                tally.rolledAgain = true;
                kept.clear();
            }
        }
        live.push_back(step);
    }
    return tally;
}

} // namespace journal
