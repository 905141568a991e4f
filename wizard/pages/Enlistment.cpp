// Page 0: enlistment in one of the three navies.
#include "engine/RollBook.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"

namespace {

// One radio button's navy: its name for the header and log, the button index selected after a
// failed roll, and the label dimmed along with the button.
struct Navy {
    const char* name;
    int afterFailure; // the member selected after a failed attempt
    ControlName label;
};

// In radio button order. A failed Planetary attempt selects Subsector even
// when Subsector is closed: a closed navy that is selected is still tried.
const Navy Navies[3] = {
    {"Imperial", 1, ctl::ServiceImperialLabel},
    {"Subsector", 2, ctl::ServiceSubsectorLabel},
    {"Planetary", 1, ctl::ServicePlanetaryLabel},
};

} // namespace

// Three radio buttons, one per entry of Navies, share the Continue button.
void Main::registerEnlistment()
{
    entryLogic_[pageNumber(Page::Service)] = [this] { EnterEnlistment(); };
    enablingGroup(ctl::ServiceRadioButton, ctl::ServiceButton, 3);
    pressHandlers_.insert(ctl::ServiceButton, [this] { ServiceButton_Action(); });
}

void Main::EnterEnlistment()
{
    // Continue is enabled only if a navy is already checked, for example the fallback that a
    // failed attempt selected.
    form_.at(ctl::ServiceButton).setEnabled(form_.selectedIndex(ctl::ServiceRadioButton) >= 0);
}

void Main::ServiceButton_Action()
{
    const int chosen = form_.selectedIndex(ctl::ServiceRadioButton);
    if (chosen >= 0) {
        const Navy& navy = Navies[chosen];
        const QString name = QLatin1String(navy.name);
        // The enlistment roll is chosen by the navy's index.
        if (!engine_.Passes(rolls::enlistment(chosen), QStringLiteral("enlisted"), QStringLiteral("refused"))) {
            engine_.AddToLog(name + QStringLiteral(" Navy enlistment attempt failed"));
            // Example: a failed Imperial roll (0) disables and unchecks Imperial and its label,
            // then checks Subsector (1). A failed Subsector roll checks Planetary (2).
            Control& button = form_.at(ctl::ServiceRadioButton, chosen);
            button.setEnabled(false);
            button.setChecked(false);
            form_.at(navy.label).setEnabled(false);
            form_.at(ctl::ServiceRadioButton, navy.afterFailure).setChecked(true);
        } else {
            setHeaderText(HeaderField::Navy, name);
            store_.SaveStr(Text::NavyType, name);
            engine_.AddToLog(QStringLiteral("Successfully enlisted in ") + name + QStringLiteral(" Navy"));
            engine_.AddToLog(QStringLiteral("Adjust tech level to match naval service"));
            // Reopens all three navies so the page is fresh for the next character.
            for (int i = 0; i < 3; ++i) {
                form_.at(ctl::ServiceRadioButton, i).setEnabled(true);
                form_.at(Navies[i].label).setEnabled(true);
            }
            setPage(Page::NA);
        }
    }

    // This runs after either outcome. After a success every button was just re-enabled, so the
    // test fails. Only when all three navies have failed are the placard hidden, the buttons
    // reopened, and the player told to roll again.
    bool allClosed = true;
    for (int i = 0; i < 3; ++i)
        allClosed = allClosed && !form_.at(ctl::ServiceRadioButton, i).enabled();
    if (allClosed) {
        form_.at(ctl::NavyPlacard).setVisible(false);
        for (int i = 0; i < 3; ++i) {
            form_.at(ctl::ServiceRadioButton, i).setEnabled(true);
            form_.at(Navies[i].label).setEnabled(true);
        }
        engine_.AddToLog(QStringLiteral("Failed all enlistment attempts"));
        engine_.AddToLog(QStringLiteral("Press Roll to start over"));
    }
}
