// Page 17: benefit rolls on the material and cash tables, the retirement
// pay, and the weapon dialog for a blade.
#include "wizard/Controls.h"
#include "wizard/Host.h"
#include "wizard/Main.h"

void Main::registerMusteringOut()
{
    entryLogic_[pageNumber(Page::Muster)] = [this] { EnterMuster(); };
    enablingGroup(ctl::MusterRadioButton, ctl::MusterButton, 2);
    pressHandlers_.insert(ctl::MusterButton, [this] { MusterButton_Action(); });
}

void Main::EnterMuster()
{
    // Reopens the cash button and its label, which an earlier muster may have closed.
    form_.at(ctl::MusterRadioButton, 1).setEnabled(true);
    form_.at(ctl::MusterCLabel).setEnabled(true);
    const int term = store_.GetInt(Number::Term);
    if (store_.GetBool(Flag::Retired)) {
        // The retirement pay is 4000 for term 5, 6000 for term 6, 8000 for term 7 and 10000 for
        // term 8, and 0 for any other term.
        const int pension = term == 5 ? 4000 : term == 6 ? 6000 : term == 7 ? 8000 : term == 8 ? 10000 : 0;
        store_.SaveInt(Number::Pension, pension);
        engine_.AddToLog(QStringLiteral("Annual retirement pay is CR") + QString::number(pension));
    }
    const bool officer = store_.GetBool(Flag::Officer);
    const int rank = store_.GetInt(Number::Rank);
    // The check box passed to the material table is open only to officers of rank 6 or higher.
    form_.at(ctl::MusterCheckbox).setEnabled(officer && rank >= 6);
    // Example: an officer of rank 5 in term 4 gets 4 + 2 = 6 rolls, of which at most 3 are cash.
    // An enlisted character in term 2 gets 2 rolls, both of which may be cash.
    TotalRolls = term + (officer ? (rank >= 4 ? 2 : 1) : 0);
    CashRolls = std::min(TotalRolls, 3);
    form_.at(ctl::MusterTotalLabel).setCaption(QString::number(TotalRolls));
    form_.at(ctl::MusterCashLabel).setCaption(QString::number(CashRolls));
}

void Main::MusterButton_Action()
{
    if (selected(ctl::MusterRadioButton, 0)) {
        DoMaterialBenefit();
    } else if (selected(ctl::MusterRadioButton, 1)) {
        const int amount = engine_.GetCashBenefit();
        engine_.AddToLog(QStringLiteral("Cash benefit: CR") + QString::number(amount));
        store_.SaveInt(Number::Cash, store_.GetInt(Number::Cash) + amount);
        // A cash roll spends one of each count. A material roll spends a total roll inside
        // DoMaterialBenefit.
        --CashRolls;
        --TotalRolls;
    }
    form_.at(ctl::MusterCashLabel).setCaption(QString::number(CashRolls));
    form_.at(ctl::MusterTotalLabel).setCaption(QString::number(TotalRolls));
    // Every remaining material roll is made here in one press, which leaves TotalRolls at 0 so the
    // page moves to Final.
    if (CashRolls <= 0) {
        // The cash table is spent: the rest go to the material table at once.
        form_.at(ctl::MusterRadioButton, 1).setEnabled(false);
        form_.at(ctl::MusterCLabel).setEnabled(false);
        while (TotalRolls > 0)
            DoMaterialBenefit();
    }
    if (TotalRolls <= 0)
        setPage(Page::Final);
}

void Main::DoMaterialBenefit()
{
    const QString benefit = engine_.GetMaterialBenefit(form_.at(ctl::MusterCheckbox).checked());
    // A benefit starting with '+' raises an attribute. When its second character is '2',
    // IncAttribute is called twice with the same string.
    if (benefit.startsWith(QLatin1Char('+'))) {
        engine_.IncAttribute(benefit);
        if (benefit.mid(1, 1) == QLatin1String("2"))
            engine_.IncAttribute(benefit);
    } else if (benefit != QLatin1String("Blade")) {
        engine_.AddToLog(QStringLiteral("Benefit: ") + benefit);
        engine_.AddBenefit(benefit);
    } else {
        // Blade asks the player to choose from the blade set. The predicate tells the dialog which
        // weapons are already held. An increase is learned as a skill entry; otherwise the weapon
        // is added as a benefit. An empty set only notifies the player, and the roll is still
        // spent.
        const QStringList blades = engine_.GetBladeSet();
        if (blades.isEmpty()) {
            notify(QStringLiteral("No blade weapon is available to choose from, so this benefit roll is spent without one."));
        } else {
            const Host::WeaponChoice choice = pickWeapon(blades,
                                                         [this](const QString& weapon) { return store_.HasBenefit(weapon); });
            if (!choice.increase) {
                engine_.AddBenefit(choice.weapon);
                engine_.AddToLog(QStringLiteral("Weapon: ") + choice.weapon);
            } else {
                engine_.LearnEntry(choice.weapon);
            }
        }
    }
    --TotalRolls;
    // Keeps CashRolls no larger than TotalRolls, so the cash count never offers more rolls than
    // remain.
    if (TotalRolls < CashRolls)
        CashRolls = TotalRolls;
}
