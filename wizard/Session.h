#pragma once
// One sitting at the generator: the dice and the wizard with both databases
// open. The window application, the headless driver, batch generation, the
// benchmark, the screenshot tool and the tests all start from one, so the
// set-up is written once.

#include "engine/Dice.h"
#include "wizard/Host.h"
#include "wizard/Main.h"

#include <QString>

struct SessionFiles {
    // The bundle's Resources folder: the rule database and the emblem.
    QString resources;
    // The character database: the per-user copy, or a throwaway one; empty
    // for the bundle's own.
    QString characterDatabase;
    // A throwaway copy need not survive a crash: its commits skip the disk flush.
    bool scratch = false;
};

class Session {
public:
    // Presented by `host` from the start (the driver, the random player).
    Session(const SessionFiles& files, Host& host);
    // Presented later: the window is built on the session, then presents it.
    explicit Session(const SessionFiles& files);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void present(Host& host) { relay_.host = &host; }

    Main& main() { return main_; }
    Dice& dice() { return dice_; }

private:
    // Hands the wizard's modal questions to whoever presents it; until
    // someone does, they get the headless answers.
    struct Relay : Host {
        Host* host = nullptr;
        void showMessages(const QStringList& texts) override;
        bool confirmDiscard() override;
        void actionEnded() override;
        void viewsRefreshed() override;
        QString pickSkill(const QString& label, const QStringList& offered,
                          const std::function<QString(const QString&)>& describe) override;
        WeaponChoice pickWeapon(const QStringList& weapons, const std::function<QString(const QString&)>& describe,
                                const std::function<bool(const QString&)>& held) override;
        std::optional<std::vector<int>> askDice(const DiceQuestion& question) override;
        void replayProgress(long long done, long long total) override;
    };

    Dice dice_;
    Relay relay_;
    Main main_;
};
