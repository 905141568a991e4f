// "Roll": a new character's age, characteristics, noble title and term 0.
#include "wizard/Main.h"

#include "engine/Characteristics.h"
#include "engine/Hex.h"
#include "engine/RollBook.h"
#include "wizard/Controls.h"

void Main::UPPButton_Action()
{
    // Returns early if the player keeps the current character. Otherwise all data is reset before
    // the new rolls.
    if (!mayDiscardCharacter())
        return;
    ResetData();

    store_.SaveInt(Number::Age, 18);
    setHeaderText(HeaderField::Age, QStringLiteral("18"));
    engine_.AddToLog(QStringLiteral("Age=18"));

    // Each characteristic is rolled by its index, then stored and shown in hex through Hx. The hex
    // text is also recorded as the roll's outcome.
    for (std::size_t i = 0; i < Characteristics.size(); ++i) {
        const Characteristic& c = Characteristics[i];
        RollRecord& roll = engine_.Roll(rolls::characteristic(i));
        const int value = roll.total;
        store_.SaveInt(c.attribute, value);
        const QString shown = Hx(value);
        roll.outcome = shown;
        setHeaderText(c.field, shown);
        engine_.AddToLog(QLatin1String(c.rolledLabel) + shown);
    }

    // The title depends on the sex selected, and term 0 is set before enlistment.
    engine_.SetNobility(selectedSex());
    engine_.SetTerm(0, 0);

    setPage(Page::Service);
    // The placard is shown again, since EnlistmentButton_Action hides it after all three navies
    // fail.
    form_.at(ctl::NavyPlacard).setVisible(true);
}
