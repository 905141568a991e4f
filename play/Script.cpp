/*
 * Runs a driver script line by line against Main. Each line goes to a handler found by name in the
 * actions table. run trims a trailing carriage return, skips blank and comment lines, and splits
 * off the action word. It stops at the first refusal and reports that line, counted from 1.
 * perform turns a handler's Answer into an error message or nothing, with Misused becoming the
 * action's usage line. usableControl is the check handlers share before they act on a control.
 */
#include "play/Script.h"

#include "batch/PlayHost.h"
#include "wizard/Main.h"

#include <algorithm>

Script::Script(Main& main, Shell& shell, PlayHost& host, Output output)
    : main_(main), shell_(shell), host_(host), output_(std::move(output))
{
}

std::optional<ScriptError> Script::run(const QStringList& lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Text with CRLF endings split on newlines keeps a carriage return at the end of each
        // line. Chopping it lets the line match action names.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A line of only spaces counts as blank. '#' must be the very first character, so an
        // indented '#' line is read as an action.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The action is the first word; the rest of the line follows one space.
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString action = space < 0 ? line : line.left(space);
        // Only the first space splits: "popup X Some Text" gives the action "popup" and the rest
        // "X Some Text".
        const QString rest = space < 0 ? QString() : line.mid(space + 1);
        if (auto reason = perform(action, rest))
            return ScriptError{static_cast<int>(i + 1), *reason};
        // A dialog this line opened was given an answer it did not offer.
        if (!host_.dialogError.isEmpty())
            return ScriptError{static_cast<int>(i + 1), host_.dialogError};
    }
    return std::nullopt;
}

QString Script::Action::usage() const
{
    const QString usage = QStringLiteral("usage: ") + QLatin1String(name);
    // An action with an empty arguments string, such as roll, gives just "usage: roll".
    return *arguments ? usage + QLatin1Char(' ') + QLatin1String(arguments) : usage;
}

std::optional<QString> Script::perform(const QString& name, const QString& rest)
{
    const auto table = actions();
    // A linear search by exact, case-sensitive name over the table.
    const auto action = std::find_if(table.begin(), table.end(),
                                     [&](const Action& candidate) { return name == QLatin1String(candidate.name); });
    if (action == table.end())
        return QStringLiteral("unknown action \"%1\"").arg(name);
    const Answer answer = (this->*action->handler)(rest);
    if (std::holds_alternative<Misused>(answer))
        return action->usage();
    if (const QString* reason = std::get_if<QString>(&answer))
        return *reason;
    return std::nullopt;
}

std::optional<QString> Script::usableControl(const QString& name, int index, const char* what)
{
    Control* control = main_.form().find(name, index);
    // A negative index asks for a lone control, so a name that belongs to an indexed group is
    // reported as missing.
    if (control == nullptr || (index < 0 && control->index() >= 0))
        return QStringLiteral("no %1 named %2").arg(QLatin1String(what), name);
    // A control whose page is negative counts as being on every page.
    if (control->page() >= 0 && control->page() != pageNumber(main_.form().currentPage()))
        return QStringLiteral("%1 is not on the shown page").arg(control->key());
    if (!main_.usable(*control)) {
        // A control that cannot be used is called hidden when it or its page's placard is
        // invisible, and disabled otherwise.
        const Control* placard = control->page() >= 0 ? main_.form().placard(control->page()) : nullptr;
        const bool hidden = !control->visible() || (placard != nullptr && !placard->visible());
        return QStringLiteral("%1 is %2").arg(control->key(), hidden ? QStringLiteral("hidden") : QStringLiteral("disabled"));
    }
    return std::nullopt;
}
