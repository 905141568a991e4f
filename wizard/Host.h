#pragma once
// What the wizard needs from whoever presents it: the window application or
// the headless driver. Modal things live here; everything else is mirrored
// from the Form and the LogModel.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Host {
public:
    virtual ~Host() = default;
    // The message boxes of one user action: a single beep, then one modal
    // box per text, in order.
    virtual void showMessages(const QStringList& texts) = 0;

    // Asked before a character in progress is replaced or the window closes:
    // true to go on (the character was saved, or may be discarded), false
    // to keep it. The window asks the player; the driver never asks.
    virtual bool confirmDiscard() = 0;

    // A user action has run to its end (its message boxes closed): the
    // window puts the keyboard focus where the page now wants it.
    virtual void actionEnded() {}

    // The odds and the summary were counted afresh in the middle of an
    // action, just before one of its dialogs opens: the window shows the
    // character being made behind the dialog, not the one before the action.
    virtual void viewsRefreshed() {}

    // The skill picker, modal over the main window; its only way out is
    // "Select". Returns one of the offered skills.
    virtual QString pickSkill(const QString& label, const QStringList& offered,
                              const std::function<QString(const QString&)>& describe) = 0;

    // The weapon dialog: a blade to take as a benefit, or (only for a blade
    // already held, `held` says which) one more level of its skill.
    struct WeaponChoice {
        QString weapon;
        bool increase = false;
    };
    // A roll whose dice the player rolls at the table: "Survival: 2D, 5+,
    // +1 Pilot-1, -2 chosen", its number of dice, and what faces would give.
    // The faces (1 to 6, one a die), or nothing to let the program roll.
    struct DiceQuestion {
        QString roll;
        int dice = 2;
        std::function<QString(const std::vector<int>&)> outcome;
    };
    virtual std::optional<std::vector<int>> askDice(const DiceQuestion& question)
    {
        (void)question;
        return std::nullopt;
    }

    // A replay (an undo, or an opened file's journal being checked) has
    // replayed `done` of about `total` steps: the window keeps itself drawn
    // and, once it takes a while, shows how far it has come. Called with 0
    // as the replay starts and with done equal to total as it ends.
    virtual void replayProgress(long long done, long long total)
    {
        (void)done;
        (void)total;
    }

    virtual WeaponChoice pickWeapon(const QStringList& weapons, const std::function<QString(const QString&)>& describe,
                                    const std::function<bool(const QString&)>& held) = 0;
};
