#pragma once
// The dice of one roll, as the player rolled them at the table: a digit a
// die, 1 to 6 ("35" is a 3 and a 5), what they give shown before they are
// used, or "Let the Program Roll" for this one roll.

#include "wizard/Host.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class OwnDiceDialog : public QDialog {
    Q_OBJECT
public:
    OwnDiceDialog(const Host::DiceQuestion& question, QWidget* parent);

    // The faces given, or nothing when the program is to roll.
    std::optional<std::vector<int>> faces() const;

private:
    void facesEdited();

    Host::DiceQuestion question_;
    QLineEdit* entry_;
    QLabel* preview_;
    QPushButton* use_;
};
