// The driver's actions: the table the script is read by, and one handler
// for each action, acting as a person would on the main window.
#include "play/Script.h"
#include "wizard/Journal.h"

#include "app/Shell.h"
#include "batch/PlayHost.h"
#include "charfile/AtomicFile.h"
#include "play/Dump.h"
#include "print/CharacterSheet.h"
#include "wizard/CharacterExport.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"

namespace {

QStringList wordsOf(const QString& rest)
{
    // Runs of spaces separate words like a single space, because empty parts are dropped.
    return rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// "CONTROL TEXT": the first word, and all after it.
std::pair<QString, QString> firstWordAndRest(const QString& rest)
{
    // With no space, left(-1) gives the whole text: "Foo" gives {"Foo", ""}.
    const qsizetype space = rest.indexOf(QLatin1Char(' '));
    return {rest.left(space), space < 0 ? QString() : rest.mid(space + 1)};
}

} // namespace

std::span<const Script::Action> Script::actions()
{
    // The table is static, so the span returned keeps pointing at live data after the call.
    static const Action table[] = {
        {"name", "TEXT", &Script::typeName},
        {"name-escaped", "TEXT", &Script::typeEscapedName},
        {"sex", "Male|Female", &Script::chooseSex},
        {"tl", "N", &Script::chooseTechLevel},
        {"roll", "", &Script::roll},
        {"select", "CONTROL INDEX", &Script::selectMember},
        {"check", "CONTROL on|off", &Script::setCheckBox},
        {"popup", "CONTROL TEXT", &Script::pickPopupItem},
        {"press", "CONTROL", &Script::pressButton},
        {"continue", "", &Script::pressContinue},
        {"dice", "N N ...", &Script::queueDice},
        {"pick", "SKILL", &Script::queuePick},
        {"weapon", "select|increase NAME", &Script::queueWeapon},
        {"menu", "ITEM", &Script::runMenuCommand},
        {"save", "FILE", &Script::save},
        {"open", "FILE", &Script::open},
        {"print", "FILE", &Script::print},
        {"export", "FILE", &Script::exportCharacter},
        {"close", "", &Script::close},
        {"undo", "", &Script::undo},
        {"redo", "", &Script::redo},
        {"dump", "", &Script::dump},
    };
    return table;
}

Script::Answer Script::typeName(const QString& rest)
{
    // The rest of the line is typed exactly as written, spaces included. Nothing checks first that
    // the field can be used.
    main_.type(ctl::NameText, rest);
    return {};
}

// A name with a line break in it, as the journal writes one: "\n" and "\r"
// for the breaks, "\\" for a backslash.
Script::Answer Script::typeEscapedName(const QString& rest)
{
    // journal::typedName parses a whole journal line, so the action word is put back in front of
    // the text.
    const auto name = journal::typedName(QStringLiteral("name-escaped ") + rest);
    if (!name)
        return QStringLiteral("a backslash in the name is not \\n, \\r or \\\\");
    main_.type(ctl::NameText, *name);
    return {};
}

Script::Answer Script::chooseSex(const QString& rest)
{
    // Male is radio member 0 and Female is member 1; the text must match exactly.
    const int index = rest == QLatin1String("Male") ? 0 : rest == QLatin1String("Female") ? 1 : -1;
    if (index < 0)
        return QStringLiteral("sex must be Male or Female");
    main_.select(ctl::SexRadioButton, index);
    return {};
}

Script::Answer Script::chooseTechLevel(const QString& rest)
{
    // The text must equal one of the popup's item texts exactly. Nothing checks first that the
    // popup can be used.
    const int item = static_cast<int>(main_.form().at(ctl::HomeTLPopupMenu).items().indexOf(rest));
    if (item < 0)
        return QStringLiteral("no tech level %1 (7 to 15)").arg(rest);
    main_.popup(ctl::HomeTLPopupMenu, item);
    return {};
}

Script::Answer Script::roll(const QString&)
{
    // Index -1 asks for the lone UPP button.
    if (auto error = usableControl(ctl::UPPButton, -1, "button"))
        return *error;
    main_.press(ctl::UPPButton);
    return {};
}

Script::Answer Script::selectMember(const QString& rest)
{
    const QStringList words = wordsOf(rest);
    bool ok = false;
    const int index = words.value(1).toInt(&ok);
    // "select X 2" fits. Any other word count, a non-number or a negative index is Misused.
    if (words.size() != 2 || !ok || index < 0)
        return Misused{};
    Control* member = main_.form().find(words[0], index);
    // The kind is checked before usableControl, so a control of the wrong kind gets its own
    // message.
    if (member == nullptr || member->kind() != ControlKind::RadioButton)
        return QStringLiteral("no radio button %1 (%2)").arg(words[0]).arg(index);
    if (auto error = usableControl(words[0], index, "radio button"))
        return *error;
    main_.select(words[0], index);
    return {};
}

Script::Answer Script::setCheckBox(const QString& rest)
{
    const QStringList words = wordsOf(rest);
    // Exactly two words, the second being on or off; any other shape is Misused.
    if (words.size() != 2 || (words[1] != QLatin1String("on") && words[1] != QLatin1String("off")))
        return Misused{};
    Control* box = main_.form().find(words[0]);
    if (box == nullptr || box->kind() != ControlKind::CheckBox)
        return QStringLiteral("no check box named %1").arg(words[0]);
    if (auto error = usableControl(words[0], -1, "check box"))
        return *error;
    main_.check(words[0], words[1] == QLatin1String("on"));
    return {};
}

Script::Answer Script::pickPopupItem(const QString& rest)
{
    const auto [name, text] = firstWordAndRest(rest);
    Control* menu = main_.form().find(name);
    if (menu == nullptr || menu->kind() != ControlKind::PopupMenu)
        return QStringLiteral("no popup menu named %1").arg(name);
    if (auto error = usableControl(name, -1, "popup menu"))
        return *error;
    const int item = static_cast<int>(menu->items().indexOf(text));
    // Item text is everything after the control's name, so an item may contain spaces.
    if (item < 0)
        return QStringLiteral("%1 has no item \"%2\"").arg(name, text);
    main_.popup(name, item);
    return {};
}

Script::Answer Script::pressButton(const QString& rest)
{
    Control* button = main_.form().find(rest);
    if (button == nullptr || button->kind() != ControlKind::PushButton)
        return QStringLiteral("no push button named %1").arg(rest);
    if (auto error = usableControl(rest, -1, "push button"))
        return *error;
    main_.press(rest);
    return {};
}

Script::Answer Script::pressContinue(const QString&)
{
    // Pages without a Continue button give a null pointer.
    Control* button = main_.continueButton();
    if (button == nullptr)
        return QStringLiteral("page %1 has no Continue button").arg(pageNumber(main_.form().currentPage()));
    if (auto error = usableControl(button->name(), -1, "push button"))
        return *error;
    main_.press(button->name());
    return {};
}

Script::Answer Script::queueDice(const QString& rest)
{
    const QStringList words = wordsOf(rest);
    if (words.isEmpty())
        return Misused{};
    std::vector<int> faces;
    // Every word is checked before any die is queued, so "3 4 9" queues nothing.
    for (const QString& word : words) {
        bool ok = false;
        const int face = word.toInt(&ok);
        if (!ok || face < 1 || face > 6)
            return QStringLiteral("a die shows 1 to 6, not %1").arg(word);
        faces.push_back(face);
    }
    for (int face : faces)
        main_.queueDie(face);
    return {};
}

Script::Answer Script::queuePick(const QString& rest)
{
    if (rest.isEmpty())
        return Misused{};
    // Picks and weapons wait on the host for the dialogs that later actions open; nothing here
    // checks the names.
    host_.picks.push_back(rest);
    return {};
}

Script::Answer Script::queueWeapon(const QString& rest)
{
    const auto [mode, weapon] = firstWordAndRest(rest);
    if ((mode != QLatin1String("select") && mode != QLatin1String("increase")) || weapon.isEmpty())
        return Misused{};
    // The flag is true for increase and false for select.
    host_.weapons.push_back({weapon, mode == QLatin1String("increase")});
    return {};
}

Script::Answer Script::runMenuCommand(const QString& rest)
{
    if (rest == QLatin1String("ShowLogMenuItem"))
        main_.action([&] { shell_._ShowLogMenuItem_Action(); });
    else if (rest == QLatin1String("ShowSkillsMenuItem"))
        main_.action([&] { shell_._ShowSkillsMenuItem_Action(); });
    else if (rest == QLatin1String("AboutMenuItem"))
        main_.action([&] { shell_._AboutMenuItem_Action(); });
    else if (rest == QLatin1String("UndoKeepsDiceMenuItem"))
        main_.setUndoKeepsDice(!main_.undoKeepsDice()); // a checkable item: each use turns it over
    else
        return QStringLiteral("no menu command %1 (ShowLogMenuItem, ShowSkillsMenuItem, AboutMenuItem, "
                              "UndoKeepsDiceMenuItem)")
            .arg(rest);
    return {};
}

// In the file commands FILE stands for what the file dialog would have
// returned.

Script::Answer Script::save(const QString& rest)
{
    if (rest.isEmpty())
        return Misused{};
    // The handler always answers done; whatever saveTo finds wrong is left to Main to report.
    main_.action([&] { main_.saveTo(rest); });
    return {};
}

Script::Answer Script::open(const QString& rest)
{
    if (rest.isEmpty())
        return Misused{};
    main_.action([&] { main_.openFrom(rest); });
    return {};
}

Script::Answer Script::print(const QString& rest)
{
    if (rest.isEmpty())
        return Misused{};
    // A failed write becomes a notice shown by Main, not a script error, so the script goes on.
    if (auto reason = writeFileAtomically(rest, characterSheetPdf(main_.sheetData())))
        main_.notify(QStringLiteral("Could not print to \u201C%1\u201D: %2.").arg(rest, *reason));
    return {};
}

Script::Answer Script::exportCharacter(const QString& rest)
{
    // The format is chosen from the file name; an unknown one is refused before anything is
    // written.
    const auto format = character_export::formatOf(rest);
    if (!format)
        return QStringLiteral("export writes a .txt, .md or .json file, not %1").arg(rest);
    if (auto reason = writeFileAtomically(rest, character_export::exported(main_.characterSummary(), *format)))
        main_.notify(QStringLiteral("Could not export to \u201C%1\u201D: %2.").arg(rest, *reason));
    return {};
}

Script::Answer Script::close(const QString&)
{
    // Closing always answers done; what the close does is left to Main.
    main_.Event_Close();
    return {};
}

Script::Answer Script::undo(const QString&)
{
    // undo answers false when there is no step, which becomes the error.
    if (!main_.undo())
        return QStringLiteral("there is no step to undo");
    return {};
}

Script::Answer Script::redo(const QString&)
{
    if (!main_.redo())
        return QStringLiteral("there is no undone step to take again");
    return {};
}

Script::Answer Script::dump(const QString&)
{
    // The dump includes the host's messages gathered so far.
    output_(dumpState(main_, shell_, host_.messages));
    return {};
}
