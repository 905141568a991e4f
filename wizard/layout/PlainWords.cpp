/*
 * Turns terse text from the wizard's captions, controls and log into plain explanations, one short
 * form a line. A fixed table of short forms is compiled once into whole-word regular expressions.
 * A separate pattern catches forms built around a number (dice, targets, rank codes), and their
 * explanation is put together from the matched pieces. plainWordsIn gathers both kinds, drops
 * repeats and orders the lines by where each form first appears. plainWordsFor puts a control's
 * own note ahead of those lines, and plainWordsForLogLine answers term header lines itself;
 * isExplainedShortForm tests one word against the same two sources.
 */
#include "wizard/layout/PlainWords.h"

#include <QRegularExpression>

#include <vector>

namespace {

// A short form as the pages write it and what it stands for. The
// decorations are told apart by their place among the three, never by
// spelling out their letters.
struct ShortForm {
    // Matched exactly and case-sensitively, and only where no letter, digit, underscore or
    // apostrophe sits just before it and no letter, digit or underscore just after it; that is why
    // "Cr" and "CR", and "DM" and "DMs", each need their own row.
    const char* shortForm;
    // Printed after the short form and ": ", so a line reads "Cbt: Combat".
    const char* plain;
};

// Besides the text, the order of rows matters only for ties: two forms first found at the same
// position keep this order in the output.
const ShortForm shortForms[] = {
    // The characteristics, as the captions and the skill tables clip them.
    {"Str", "Strength"},
    {"Dex", "Dexterity"},
    {"End", "Endurance"},
    {"Int", "Intelligence"},
    {"Edu", "Education"},
    {"Soc", "Social Standing"},
    {"UPP", "the character's six characteristics written as one row of characters, one each (A stands for 10, "
            "B for 11, C for 12)"},
    {"TL", "tech level: how advanced the character's home world is; it decides which weapons and vehicles the "
           "skill picker offers"},
    {"DM", "dice modifier: a number added to the dice, or taken from them, before the total is compared"},
    {"DMs", "dice modifiers: numbers added to the dice, or taken from them, before the total is compared"},
    {"NOTC", "Naval Officer Training Corps: a college graduate who is accepted enters the navy as an officer"},
    {"OCS", "Officer Candidate School: the way an enlisted character earns a commission"},
    {"MCUF", "the lowest of the three gallantry decorations; it adds 1 to every later promotion roll of the term"},
    {"MCG", "the middle of the three gallantry decorations; it adds 2 to every later promotion roll of the term"},
    {"SEH", "the highest of the three gallantry decorations; it adds 3 to every later promotion roll of the term"},
    {"Cr", "credits, the money of the setting"},
    {"CR", "credits, the money of the setting"},
    // The skill tables' clipped entries.
    {"Cbt", "Combat"},
    {"Commo", "Communications"},
    {"Admin", "Administration"},
    {"Instruct", "Instruction: teaching others"},
    {"Electronic", "Electronics"},
    {"Ship Tactic", "Ship Tactics: handling one ship in a fight"},
    {"Fleet Tactic", "Fleet Tactics: handling many ships in a fight"},
    {"Fwd Obs", "Forward Observer: calling in fire from ships or guns onto a target"},
    {"BattleDress", "Battle Dress: fighting in powered armour"},
    {"Jack-o-T", "Jack of all trades: a knack for trying skills the character never trained"},
    {"Vacc Suit", "working in a vacuum suit"},
    {"Zero-G", "weightlessness"},
    {"Shipbrd Life", "Shipboard Life"},
    {"Cmd Officer", "Command Officer"},
    {"Line/Crew", "one branch, called Line for officers and Crew for enlisted characters"},
    {"Rovanteers'", "Rovanteers' Aid: a benefit a character holds at most once; the saved file and the printed "
                    "sheet record it"},
    {"VLB Form 2", "the character sheet: the character on one printed page"},
};

// Notes on what a control offers, by its object name. The skill tables say
// where they lean, so that the choice is made knowing it.
struct ControlNote {
    // Compared whole against the control's object name; plainWordsFor takes every row whose key
    // matches, not just the first.
    const char* key;
    const char* plain;
};

// Each skill table note is shared by that table's radio button and its column label, so both
// explain the table in the same words.
const char* const navyLife =
    "Navy Life: open to everyone. It leans to brawling, carousing and gambling and to raising Strength, Dexterity, "
    "Endurance or Education; an officer adds 4 and reaches Education, carousing and Vacc Suit.";
const char* const shipboardLife =
    "Shipboard Life: open after a patrol, siege, strike or battle. It leans to the trades of a ship's crew: "
    "Mechanical, Ship's Boat, Vacc Suit, Zero-G Combat, Communications, Administration; an officer adds 4.";
const char* const shoreDutyLife =
    "Shore Duty Life: open after training or shore duty. It leans to work on the ground: Vehicle, Forward "
    "Observer, Liaison, Survival, Vacc Suit, and Battle Dress at the top; an officer adds 4.";
const char* const pettyOfficer =
    "Petty Officer: open to enlisted characters of rank 4 or more; higher ranks roll higher. It leans to leading "
    "and hands-on work: Leader, Mechanical, Medical, Instruction, Administration, Blade and Gun Combat.";
const char* const commandOfficer =
    "Command Officer: open to an officer holding a command this assignment; senior ranks roll higher. It leans to "
    "Leader and Ship Tactics, Pilot and Ship's Boat, or a point of Social Standing.";
const char* const staffOfficer =
    "Staff Officer: open to an officer in a staff post; senior ranks roll higher. It leans to Computer, "
    "Electronics, Administration, Bribery, Ship and Fleet Tactics, or a point of Intelligence.";
const char* const branchSkills =
    "Branch Skills: the table of the branch the character serves in, listed beside it. It gives that branch's "
    "own skills; the navy adds to the roll (Imperial 2, Subsector 1).";

// A control with no row here gets only the explanations of its caption's short forms.
const ControlNote controlNotes[] = {
    {"SkillRadioButton_0", navyLife},
    {"SkillNavLabel", navyLife},
    {"SkillRadioButton_1", shipboardLife},
    {"SkillShipLabel", shipboardLife},
    {"SkillRadioButton_2", shoreDutyLife},
    {"SkillShoreLabel", shoreDutyLife},
    {"SkillRadioButton_3", pettyOfficer},
    {"SkillPOLabel", pettyOfficer},
    {"SkillRadioButton_4", commandOfficer},
    {"SkillCOLabel", commandOfficer},
    {"SkillRadioButton_5", staffOfficer},
    {"SkillSOLabel", staffOfficer},
    {"SkillRadioButton_6", branchSkills},
    {"SkillBranchLabel", branchSkills},
    {"SurvivalPopupMenu",
     "The survival and decoration DM: each point makes death or injury likelier this assignment and a decoration "
     "likelier too. The odds below show what it does."},
    {"SpecialistPopupMenu",
     "The DM added to the specialist school's die: a higher number moves the roll down the list of skills."},
    {"OfficerRadioButton_1",
     "Staff Officer: the staff officer's table, rows 1 to 6 for a new officer: Computer, Electronics, Gun Combat, "
     "Administration, Bribery, Ship Tactics."},
};

// Short forms with a number in them: targets ("9+"), dice ("2D") and rank
// codes ("O4+", "E5+").
QString patterned(const QRegularExpressionMatch& match)
{
    // The whole match is kept for the rank case, whose trailing "+" lies outside the named groups.
    const QString text = match.captured(0);
    // Only one of the four named groups takes part in a match, so the first non-empty group picks
    // the wording: "1D" gives "one six-sided die", "3D" gives "3 six-sided dice added together".
    if (!match.captured(QStringLiteral("dice")).isEmpty())
        return match.captured(QStringLiteral("dice")) == QLatin1String("1")
                   ? QStringLiteral("one six-sided die")
                   : QStringLiteral("%1 six-sided dice added together").arg(match.captured(QStringLiteral("dice")));
    // "O4+" reads "officer rank 4 or higher" and "E5" reads "enlisted rank 5"; the ladder letter
    // can only be O or E, so anything but O is enlisted.
    if (!match.captured(QStringLiteral("ladder")).isEmpty()) {
        const QString ladder = match.captured(QStringLiteral("ladder")) == QLatin1String("O") ? QStringLiteral("officer")
                                                                                              : QStringLiteral("enlisted");
        const QString rank = match.captured(QStringLiteral("rank"));
        return text.endsWith(QLatin1Char('+')) ? QStringLiteral("%1 rank %2 or higher").arg(ladder, rank)
                                               : QStringLiteral("%1 rank %2").arg(ladder, rank);
    }
    // "3-" reads "3 or less"; whatever is left, such as "9+", reads "9 or more".
    if (!match.captured(QStringLiteral("most")).isEmpty())
        return QStringLiteral("%1 or less").arg(match.captured(QStringLiteral("most")));
    // A roll's target or a characteristic's threshold alike.
    return QStringLiteral("%1 or more").arg(match.captured(QStringLiteral("target")));
}

const QRegularExpression& numberedForms()
{
    // Built on the first call. A lone digit before "D" is dice, "O" or "E" with digits is a rank,
    // digits before "+" are a target and digits before "-" an upper limit. The guards on both
    // sides stop a match inside a longer word, so "+1" on its own, "2D6" or "XO4" yield nothing.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w'])(?:(?<dice>\d)D|(?<ladder>[OE])(?<rank>\d+)\+?|(?<target>\d+)\+|(?<most>\d+)-)(?![\w]))"));
    return pattern;
}

// One compiled row of the short-form table, kept with its text so that matches can be reported and
// deduplicated by their short form.
struct Entry {
    QRegularExpression pattern;
    QString shortForm;
    QString plain;
};

const std::vector<Entry>& entries()
{
    // Compiled once, on the first call, in table order; every later call returns the same vector.
    static const std::vector<Entry> all = [] {
        std::vector<Entry> list;
        for (const ShortForm& form : shortForms) {
            // The text is escaped so that characters such as "-" and "/" in "Jack-o-T" or
            // "Line/Crew" are matched literally.
            const QString text = QString::fromUtf8(form.shortForm);
            // A whole word or words: "End" in "+1 End", never in "Endurance".
            list.push_back({QRegularExpression(QStringLiteral(R"((?<![\w'])%1(?![\w]))").arg(QRegularExpression::escape(text))),
                            text, QString::fromUtf8(form.plain)});
        }
        return list;
    }();
    return all;
}

} // namespace

// Empty text, or text with no known form, yields an empty string. Example: "Cbt 9+ and Dex" finds
// Dex at 11, Cbt at 0 and 9+ at 4 in search order, and prints Cbt, 9+, Dex once sorted by
// position.
QString plainWordsIn(const QString& text)
{
    // Each found short form with where it first appears, so that the lines
    // read in the caption's order.
    std::vector<std::pair<qsizetype, QString>> found;
    QStringList seen;
    // The first sighting of a short form wins, whichever source found it, so each form gives at
    // most one line.
    const auto add = [&](qsizetype at, const QString& shortForm, const QString& plain) {
        if (seen.contains(shortForm))
            return;
        seen << shortForm;
        found.emplace_back(at, shortForm + QStringLiteral(": ") + plain);
    };
    // Each table form is looked for only once, at its first position. Table forms are added before
    // numbered ones, so on a tie in position the table line comes first.
    for (const Entry& entry : entries()) {
        const QRegularExpressionMatch match = entry.pattern.match(text);
        if (match.hasMatch())
            add(match.capturedStart(), entry.shortForm, entry.plain);
    }
    // Numbered forms are found everywhere but keyed by their matched text, so "9+" and "8+" give
    // two lines while two "9+" give one.
    QRegularExpressionMatchIterator it = numberedForms().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        add(match.capturedStart(), match.captured(0), patterned(match));
    }
    // stable_sort keeps the insertion order among equal positions, which makes the output the same
    // on every call.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList lines;
    for (const auto& line : found)
        lines << line.second;
    return lines.join(QLatin1Char('\n'));
}

// The control's notes come first, then its caption's short forms, each on its own line. Example:
// key "SkillRadioButton_3" with caption "Cbt" gives the Petty Officer note, then "Cbt: Combat".
// The result is empty when there are neither.
QString plainWordsFor(const QString& controlKey, const QString& caption)
{
    QStringList parts;
    for (const ControlNote& note : controlNotes)
        if (controlKey == QLatin1String(note.key))
            parts << QString::fromUtf8(note.plain);
    // An empty explanation is left out so that the join adds no trailing blank line.
    if (const QString words = plainWordsIn(caption); !words.isEmpty())
        parts << words;
    return parts.join(QLatin1Char('\n'));
}

QString plainWordsForLogLine(const QString& line)
{
    // The whole line must match: "Term 2 Assignment 3" qualifies, but "Term 2 Assignment 3 Patrol"
    // does not and falls through to the short-form scan.
    static const QRegularExpression term(QStringLiteral(R"(^Term (\d+) Assignment (\d+)$)"));
    QStringList parts;
    if (const QRegularExpressionMatch match = term.match(line); match.hasMatch()) {
        // Term 0 means before service whatever its assignment number; other terms name the year,
        // so "Term 2 Assignment 3" becomes "Year 3 of term 2." followed by the sentence on terms.
        if (match.captured(1) == QLatin1String("0"))
            parts << QStringLiteral("Before service: the character is rolled and has not yet served a year.");
        else
            parts << QStringLiteral("Year %1 of term %2. A term is four assignments of one year each.")
                         .arg(match.captured(2), match.captured(1));
        // A term header is answered without the short-form scan.
        return parts.join(QLatin1Char('\n'));
    }
    if (const QString words = plainWordsIn(line); !words.isEmpty())
        parts << words;
    return parts.join(QLatin1Char('\n'));
}

// True for a table form spelled exactly, case included, or for a word that is a single numbered
// form from first character to last: "9+" and "O4+" pass, while "9+," fails because its match
// covers only two of its three characters.
bool isExplainedShortForm(const QString& word)
{
    for (const Entry& entry : entries())
        if (entry.shortForm == word)
            return true;
    const QRegularExpressionMatch match = numberedForms().match(word);
    // The match cannot start past the lookbehind guard, so a length equal to the word's means it
    // spans the whole word.
    return match.hasMatch() && match.capturedLength() == word.size();
}
