#include "wizard/Journal.h"

namespace {

// The lines an action needs given before it, by their first word.
bool isGiven(const QString& word)
{
    return word == QLatin1String("dice") || word == QLatin1String("pick") || word == QLatin1String("weapon") ||
           word == QLatin1String("sex") || word == QLatin1String("tl");
}

bool isAction(const QString& word)
{
    return word == QLatin1String("roll") || word == QLatin1String("press") || word == QLatin1String("select") ||
           word == QLatin1String("check") || word == QLatin1String("popup") || word == QLatin1String("name");
}

} // namespace

QStringList JournalStep::lines() const
{
    return given + QStringList{action};
}

QString JournalCheck::verdict() const
{
    switch (result) {
    case Result::Verified:
        return QStringLiteral("Rolled by the rules, %1 dice").arg(dice);
    case Result::Differs:
        return QStringLiteral("Edited outside the program");
    case Result::NoJournal:
        break;
    }
    return {};
}

namespace journal {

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
        const bool header = word == QLatin1String("name") && number < lines.size() &&
                            lines[number].startsWith(QLatin1String("sex "));
        if (isGiven(word) || header) {
            next.given << line;
        } else if (isAction(word)) {
            next.action = line;
            // Of the choices, only the header's sex and tech level change
            // the character.
            const QString control = line.section(QLatin1Char(' '), 1, 1);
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
    if (!next.given.isEmpty()) {
        if (error != nullptr)
            *error = QStringLiteral("the journal ends before the action its last lines were for");
        return std::nullopt;
    }
    return steps;
}

std::size_t characterStart(const std::vector<JournalStep>& steps)
{
    for (std::size_t i = steps.size(); i > 0; --i)
        if (steps[i - 1].startsCharacter())
            return i - 1;
    return 0;
}

} // namespace journal
