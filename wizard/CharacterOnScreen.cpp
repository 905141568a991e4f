// The character on screen as the character file and the printed sheet see
// it: the header fields, the log, and the reset onto the final page.
#include "wizard/Main.h"

#include "engine/Characteristics.h"
#include "wizard/Controls.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

// A control's caption is its text, so a field's value is read and written through the form's
// control of that name.
QString Main::fieldText(const QString& control) const
{
    return form_.atName(control).caption();
}

void Main::setFieldText(const QString& control, const QString& text)
{
    form_.atName(control).setCaption(text);
}

QString Main::homeTechLevelText() const
{
    return form_.at(ctl::HomeTLPopupMenu).currentText();
}

void Main::selectHomeTechLevel(int level)
{
    Control& menu = form_.at(ctl::HomeTLPopupMenu);
    // The menu's items are tech levels as decimal text. A level not among them gives -1 from
    // indexOf, which leaves the current choice unchanged.
    const auto row = menu.items().indexOf(QString::number(level));
    if (row >= 0)
        menu.setCurrentItem(static_cast<int>(row));
}

void Main::selectSexOfTitle(const QString& title)
{
    // Member 0 of the group is checked for a male title and member 1 for a female one. Checking
    // one clears the other, and a title of neither sex leaves the current choice as it was.
    switch (engine_.SexOfTitle(title)) {
    case Sex::Male:
        form_.at(ctl::SexRadioButton, 0).setChecked(true);
        break;
    case Sex::Female:
        form_.at(ctl::SexRadioButton, 1).setChecked(true);
        break;
    case Sex::None:
        break;
    }
}

QString Main::logText() const
{
    return log_.text();
}

void Main::setLogText(const QString& text)
{
    // The file keeps no styling; the yearly headings are bold on screen, so
    // they are made bold again.
    static const QRegularExpression heading(QStringLiteral("^Term \\d+ Assignment \\d+$"));
    log_.setText(text, [](const QString& line) { return heading.match(line).hasMatch(); });
}

void Main::resetToFinalPage()
{
    // ResetData runs first so that what it clears or hides cannot undo the final placard being
    // shown before the page switches.
    ResetData();
    form_.at(ctl::FinalPlacard).setVisible(true);
    setPage(Page::Final);
}

SheetData Main::sheetData()
{
    SheetData data;
    // A character file's own creation date is kept. Only a character without one gets today's
    // date.
    data.date = file_.creation_date.isEmpty() ? file_.today() : file_.creation_date;
    data.name = fieldText(ctl::NameText);
    data.nobleTitle = fieldText(ctl::NobilityText);
    for (const Characteristic& c : Characteristics)
        data.upp += fieldText(QLatin1String(c.fieldName));
    data.age = fieldText(ctl::AgeText);
    data.techLevel = homeTechLevelText();
    data.rank = fieldText(ctl::RankText);
    data.academy = store_.GetBool(Flag::Academy);
    data.college = store_.GetBool(Flag::College);
    data.honors = store_.GetBool(Flag::Honors);
    data.notc = store_.GetBool(Flag::NOTC);
    data.navy = fieldText(ctl::NavyText);
    data.branch = fieldText(ctl::BranchText);
    data.terms = fieldText(ctl::TermText);
    data.retired = store_.GetBool(Flag::Retired);
    data.pension = store_.GetInt(Number::Pension);
    data.cash = store_.GetInt(Number::Cash);
    data.specialAssignments = store_.GetSAs();
    data.decorations = store_.GetDecorations();
    data.skills = store_.GetSkills();
    data.benefits = store_.GetBenefits();
    return data;
}
