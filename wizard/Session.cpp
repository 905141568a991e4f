/*
 * Opens the wizard on the chosen files and routes its questions through a relay whose host can be
 * set after construction. Until a host is set, each question gets a fixed default answer and each
 * notice is dropped.
 */
#include "wizard/Session.h"

// present runs only after the delegated constructor has opened the files, so anything the wizard
// asks while opening gets the headless answers.
Session::Session(const SessionFiles& files, Host& host) : Session(files)
{
    present(host);
}

// main_ takes dice_ and relay_, which are declared before it in Session and so are already built
// here; declaring main_ first would hand it unbuilt members.
Session::Session(const SessionFiles& files) : main_(dice_, relay_)
{
    main_.Event_Open(files.resources);
    // Without a database of its own, the character lives in the bundle's.
    if (!files.characterDatabase.isEmpty())
        main_.useCharacterDatabase(files.characterDatabase, files.scratch);
}

void Session::Relay::showMessages(const QStringList& texts)
{
    if (host != nullptr)
        host->showMessages(texts);
}

bool Session::Relay::confirmDiscard()
{
    // With no host, discarding goes ahead unasked.
    return host == nullptr || host->confirmDiscard();
}

void Session::Relay::actionEnded()
{
    if (host != nullptr)
        host->actionEnded();
}

void Session::Relay::viewsRefreshed()
{
    if (host != nullptr)
        host->viewsRefreshed();
}

QString Session::Relay::pickSkill(const QString& label, const QStringList& offered,
                                  const std::function<QString(const QString&)>& describe)
{
    // With no host the first offered skill is taken; an empty list gives an empty string.
    return host != nullptr ? host->pickSkill(label, offered, describe) : offered.value(0);
}

Host::WeaponChoice Session::Relay::pickWeapon(const QStringList& weapons,
                                              const std::function<QString(const QString&)>& describe,
                                              const std::function<bool(const QString&)>& held)
{
    return host != nullptr ? host->pickWeapon(weapons, describe, held) : WeaponChoice{weapons.value(0), false};
}

std::optional<std::vector<int>> Session::Relay::askDice(const DiceQuestion& question)
{
    return host != nullptr ? host->askDice(question) : std::nullopt;
}

void Session::Relay::replayProgress(long long done, long long total)
{
    if (host != nullptr)
        host->replayProgress(done, total);
}
