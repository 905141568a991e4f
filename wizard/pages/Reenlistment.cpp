// Page 10: reenlistment, mustering out or retirement at the end of a term.
#include "engine/RollBook.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"

void Main::registerReenlistment()
{
    entryLogic_[pageNumber(Page::Reenlist)] = [this] { EnterReenlist(); };
    enablingGroup(ctl::ReenlistRadioButton, ctl::ReenlistButton, 2);
    pressHandlers_.insert(ctl::ReenlistButton, [this] { ReenlistButton_Action(); });
}

void Main::EnterReenlist()
{
    const int term = store_.GetInt(Number::Term);
    Control& reenlist = form_.at(ctl::ReenlistRadioButton, 0);
    Control& leave = form_.at(ctl::ReenlistRadioButton, 1);
    // Term 8 or later forces retirement and goes straight to mustering out. Term 7 allows no
    // reenlistment. Earlier terms reopen reenlistment, and from term 5 on the leaving option reads
    // Retire.
    if (term >= 8) {
        engine_.AddToLog(QStringLiteral("Retired due to age"));
        store_.SaveBool(Flag::Retired, true);
        setPage(Page::Muster);
    } else if (term == 7) {
        reenlist.setEnabled(false);
        reenlist.setChecked(false);
    } else {
        reenlist.setEnabled(true);
        leave.setCaption(term >= 5 ? QStringLiteral("Retire") : QStringLiteral("Muster Out"));
    }
}

void Main::ReenlistButton_Action()
{
    const int term = store_.GetInt(Number::Term);
    // Leaving before term 5 is mustering out. From term 5 on it sets Retired, which EnterMuster
    // uses to grant the retirement pay. Both routes go to page 17.
    const auto leave = [&](const char* mustered, const char* retired) {
        if (term < 5) {
            engine_.AddToLog(QLatin1String(mustered));
        } else {
            store_.SaveBool(Flag::Retired, true);
            engine_.AddToLog(QLatin1String(retired));
        }
        setPage(Page::Muster);
    };
    if (selected(ctl::ReenlistRadioButton, 0)) {
        // A failed reenlistment roll does not keep the character: they are forced out, using the
        // same term rule as leaving.
        if (engine_.Passes(rolls::reenlistment(), QStringLiteral("reenlisted"), QStringLiteral("refused"))) {
            engine_.AddToLog(QStringLiteral("Reenlistment successful"));
            ContinueIntoNewTerm();
        } else {
            leave("Forced to muster out", "Forced to retire");
        }
    } else if (engine_.Passes(rolls::leavingRefused(), QStringLiteral("kept in service"), QStringLiteral("leaves"))) {
        // The navy keeps the character for another term.
        engine_.AddToLog(term < 5 ? QStringLiteral("Mustering out denied") : QStringLiteral("Retirement denied"));
        ContinueIntoNewTerm();
    } else {
        leave("Mustering out of service", "Retiring from service");
    }
}

void Main::ContinueIntoNewTerm()
{
    // Advances the term by one, with 1 as SetTerm's second argument. A character with two or more
    // cross-trained branches first chooses among them on page 12.
    engine_.SetTerm(store_.GetInt(Number::Term) + 1, 1);
    if (engine_.GetXTSet().size() >= 2)
        setPage(Page::BranchOCS);
    else
        setPage(engine_.flags.Aide ? Page::Aide : Page::Assignment);
}
