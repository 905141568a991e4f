/*
 * Turns the main window's visible state and the character database's contents into one compact
 * JSON document for the script's dump action. header and controls read the current form: captions
 * by name, and each control on the shown page by kind. counted, oddsOf, rollsOf and flagValue
 * convert the model's list rows, page odds, roll records and flag values into JSON. dumpState
 * reads the database through its own store and gathers every part into one object, keyed by
 * section.
 */
#include "play/Dump.h"

#include "app/Shell.h"
#include "store/CharacterStore.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Each listed caption goes under its control's name, together with the home tech level popup's
// chosen text. Sex is the empty string when neither Male nor Female is selected.
QJsonObject header(Main& main)
{
    Form& form = main.form();
    QJsonObject header;
    for (ControlName name : {ctl::NameText, ctl::StrText, ctl::DexText, ctl::EndText, ctl::IntText, ctl::EduText, ctl::SocText,
                             ctl::NobilityText, ctl::AgeText, ctl::NavyText, ctl::BranchText, ctl::RankText, ctl::TermText})
        header.insert(name, form.at(name).caption());
    header.insert(ctl::HomeTLPopupMenu, form.at(ctl::HomeTLPopupMenu).currentText());
    const Sex sex = main.selectedSex();
    header.insert(QStringLiteral("Sex"), sex == Sex::Male     ? QStringLiteral("Male")
                                         : sex == Sex::Female ? QStringLiteral("Female")
                                                              : QString());
    return header;
}

QJsonObject controls(Main& main)
{
    QJsonObject result;
    // Only controls on the current page are listed, so what other pages hold is absent.
    for (Control* c : main.form().controlsOnPage(main.form().currentPage())) {
        switch (c->kind()) {
        case ControlKind::Placard:
        case ControlKind::Line:
        case ControlKind::ImageWell:
            break; // containers and decoration are not controls one reads
        case ControlKind::RadioButton: {
            // Radio buttons sharing a name form one array under that name, in the form's order.
            // Each member is added by reading out the array built so far, appending, and inserting
            // it again, because QJsonObject hands back a copy, not a reference.
            QJsonArray members = result.value(c->name()).toArray();
            members.append(QJsonObject{{QStringLiteral("caption"), c->caption()},
                                       {QStringLiteral("enabled"), c->enabled()},
                                       {QStringLiteral("selected"), c->checked()}});
            result.insert(c->name(), members);
            break;
        }
        case ControlKind::CheckBox:
            result.insert(c->name(), QJsonObject{{QStringLiteral("caption"), c->caption()},
                                                 {QStringLiteral("enabled"), c->enabled()},
                                                 {QStringLiteral("checked"), c->checked()}});
            break;
        case ControlKind::PopupMenu:
            result.insert(c->name(), QJsonObject{{QStringLiteral("enabled"), c->enabled()},
                                                 {QStringLiteral("items"), QJsonArray::fromStringList(c->items())},
                                                 {QStringLiteral("selected"), c->currentText()}});
            break;
        // Every other kind, push buttons among them, records just its caption and whether it is
        // enabled.
        default:
            result.insert(c->name(),
                          QJsonObject{{QStringLiteral("caption"), c->caption()}, {QStringLiteral("enabled"), c->enabled()}});
            break;
        }
    }
    return result;
}

QJsonArray counted(const std::vector<ListEntry>& rows)
{
    QJsonArray list;
    // Each row becomes a two-element array, [name, count].
    for (const auto& [name, count] : rows)
        list.append(QJsonArray{name, count});
    return list;
}

QJsonArray oddsOf(const PageOdds& odds)
{
    QJsonArray rows;
    for (const OddsRow& row : odds) {
        // A chance is given twice: as its fraction and as its value.
        QJsonObject entry{{QStringLiteral("choice"), row.choice},
                          {QStringLiteral("outcome"), row.outcome},
                          {QStringLiteral("chance"), row.chance.fraction()},
                          {QStringLiteral("value"), row.chance.value()}};
        // held, chosen and warning keys appear only when true, so a missing key means false.
        if (row.held)
            entry.insert(QStringLiteral("held"), true);
        if (row.chosen)
            entry.insert(QStringLiteral("chosen"), true);
        if (row.warning)
            entry.insert(QStringLiteral("warning"), true);
        rows.append(entry);
    }
    return rows;
}

QJsonArray rollsOf(const std::deque<RollRecord>& rolls)
{
    QJsonArray list;
    for (const RollRecord& roll : rolls) {
        QJsonArray modifiers;
        for (const Modifier& m : roll.modifiers)
            modifiers.append(QJsonObject{{QStringLiteral("value"), m.value}, {QStringLiteral("reason"), m.reason}});
        QJsonArray faces;
        for (int face : roll.faces)
            faces.append(face);
        QJsonObject entry{{QStringLiteral("name"), roll.name},
                          {QStringLiteral("dice"), faces},
                          {QStringLiteral("modifiers"), modifiers},
                          {QStringLiteral("total"), roll.total},
                          {QStringLiteral("target"), roll.target},
                          {QStringLiteral("outcome"), roll.outcome},
                          {QStringLiteral("explanation"), roll.explanation()}};
        // base is written only when it is nonzero.
        if (roll.base != 0)
            entry.insert(QStringLiteral("base"), roll.base);
        list.append(entry);
    }
    return list;
}

QJsonValue flagValue(const GenerationFlags::Value& value)
{
    // bool and int are tried first; any other value is taken as the QString.
    if (const bool* b = std::get_if<bool>(&value))
        return *b;
    if (const int* i = std::get_if<int>(&value))
        return *i;
    return std::get<QString>(value);
}

} // namespace

QByteArray dumpState(Main& main, const Shell& shell, const QStringList& messages)
{
    // Reading for the dump must not add message boxes: a silent store.
    CharacterStore store(nullptr);
    // The store reads the same database file Main is using.
    store.setFile(main.characterDatabase());

    QJsonObject characteristics, booleans, strings;
    // Characteristics become ints. A boolean is true for any nonzero number, so "2" gives true.
    // Strings are copied as they are.
    for (const auto& [name, value] : store.AttributeRows(QStringLiteral("Characteristics")))
        characteristics.insert(name, value.toInt());
    for (const auto& [name, value] : store.AttributeRows(QStringLiteral("Booleans")))
        booleans.insert(name, value.toInt() != 0);
    for (const auto& [name, value] : store.AttributeRows(QStringLiteral("Strings")))
        strings.insert(name, value);

    QJsonObject lists{{QStringLiteral("Skills"), counted(store.SkillRows())},
                      {QStringLiteral("Decorations"), counted(store.DecorationRows())},
                      {QStringLiteral("SpecialAssignments"), counted(store.SARows())},
                      {QStringLiteral("Benefits"), counted(store.BenefitRows())},
                      {QStringLiteral("CrossTraining"), QJsonArray::fromStringList(store.CrossTrainingRows())}};

    QJsonObject flags;
    for (const auto& [name, value] : main.flags().named())
        flags.insert(QLatin1String(name), flagValue(value));

    // The bold line numbers are sorted, so the same state always dumps the same order whatever
    // order the container gives them in.
    QList<int> bold = main.log().boldLines().values();
    std::sort(bold.begin(), bold.end());
    QJsonArray boldArray;
    for (int line : bold)
        boldArray.append(line);

    const int page = pageNumber(main.form().currentPage());
    // placard_visible is false when the shown page has no placard.
    const Control* placard = main.form().placard(page);

    QJsonObject state{
        {QStringLiteral("page"), page},
        {QStringLiteral("placard_visible"), placard != nullptr && placard->visible()},
        {QStringLiteral("header"), header(main)},
        {QStringLiteral("controls"), controls(main)},
        {QStringLiteral("characteristics"), characteristics},
        {QStringLiteral("booleans"), booleans},
        {QStringLiteral("strings"), strings},
        {QStringLiteral("lists"), lists},
        {QStringLiteral("flags"), flags},
        {QStringLiteral("log"), QJsonArray::fromStringList(main.log().lines())},
        {QStringLiteral("bold"), boldArray},
        {QStringLiteral("menu"), QJsonObject{{QStringLiteral("ShowLogMenuItem"), shell.showLogText()},
                                             {QStringLiteral("ShowSkillsMenuItem"), shell.showSkillsText()}}},
        {QStringLiteral("messages"), QJsonArray::fromStringList(messages)},
        {QStringLiteral("odds"), oddsOf(main.odds())},
        {QStringLiteral("rolls"), rollsOf(main.rolls())},
    };
    // The result is compact: one line with no indentation. QJsonObject sorts its keys, so the
    // sections come out in alphabetical order, not in the order written here.
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}
