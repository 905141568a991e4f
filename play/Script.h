#pragma once
// The driver's script language: one action a line, as a person would act on
// the main window. Blank lines and lines beginning with '#' are skipped.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <variant>

class Main;
class Shell;
class PlayHost;

struct ScriptError {
    int line; // counted from 1
    QString reason;
};

class Script {
public:
    using Output = std::function<void(const QByteArray&)>;
    Script(Main& main, Shell& shell, PlayHost& host, Output output);

    // Runs the lines in order and stops at the first error.
    std::optional<ScriptError> run(const QStringList& lines);

    // What a handler answers: nothing when the action was done, the reason
    // it was refused, or Misused when the words do not fit the action.
    struct Misused {};
    using Answer = std::variant<std::monostate, QString, Misused>;

    // One action of the language, found by the first word of its line.
    struct Action {
        const char* name;
        const char* arguments; // as its usage line shows them
        Answer (Script::*handler)(const QString& rest);
        // Answers a line whose words do not fit: "usage: select CONTROL INDEX".
        QString usage() const;
    };
    // Every action, in the order the README's table lists them.
    static std::span<const Action> actions();

private:
    // One action; an error's reason, or nothing.
    std::optional<QString> perform(const QString& name, const QString& rest);
    std::optional<QString> usableControl(const QString& name, int index, const char* what);

    // The handlers; each takes the rest of the line after the action's word.
    Answer typeName(const QString& rest);
    Answer typeEscapedName(const QString& rest);
    Answer chooseSex(const QString& rest);
    Answer chooseTechLevel(const QString& rest);
    Answer roll(const QString& rest);
    Answer selectMember(const QString& rest);
    Answer setCheckBox(const QString& rest);
    Answer pickPopupItem(const QString& rest);
    Answer pressButton(const QString& rest);
    Answer pressContinue(const QString& rest);
    Answer queueDice(const QString& rest);
    Answer queuePick(const QString& rest);
    Answer queueWeapon(const QString& rest);
    Answer runMenuCommand(const QString& rest);
    Answer save(const QString& rest);
    Answer open(const QString& rest);
    Answer print(const QString& rest);
    Answer exportCharacter(const QString& rest);
    Answer close(const QString& rest);
    Answer undo(const QString& rest);
    Answer redo(const QString& rest);
    Answer dump(const QString& rest);

    Main& main_;
    Shell& shell_;
    PlayHost& host_;
    Output output_;
};
