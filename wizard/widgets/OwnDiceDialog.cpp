/*
 * A window-modal dialog that asks for the dice the user rolled by hand, one digit a die. Each edit
 * reruns facesEdited, which asks faces for a complete set. With a complete set it previews the
 * question's outcome and enables Use; otherwise it prompts for the faces and keeps Use disabled.
 * Accepting means the typed dice are used, and rejecting leaves the roll to the program.
 */
#include "wizard/widgets/OwnDiceDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

OwnDiceDialog::OwnDiceDialog(const Host::DiceQuestion& question, QWidget* parent) : QDialog(parent), question_(question)
{
    setWindowTitle(QStringLiteral("Your Own Dice"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);

    auto* roll = new QLabel(question.roll, this);
    roll->setObjectName(QStringLiteral("DiceRollLabel"));
    roll->setTextFormat(Qt::PlainText);
    roll->setWordWrap(true);
    QFont bold = roll->font();
    bold.setBold(true);
    roll->setFont(bold);
    layout->addWidget(roll);

    auto* form = new QFormLayout;
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("DiceEntry"));
    // A digit a die, and only the faces of a die.
    entry_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-6]{0,%1}").arg(question.dice)), entry_));
    // Together with the validator's pattern, this lets only partial or complete entries through:
    // for two dice, "3" and "35" are allowed, but "357" and "0" are not.
    entry_->setMaxLength(question.dice);
    entry_->setPlaceholderText(question.dice == 1 ? QStringLiteral("one digit, 1 to 6")
                                                  : QStringLiteral("%1 digits, 1 to 6: 35 is a 3 and a 5").arg(question.dice));
    form->addRow(question.dice == 1 ? QStringLiteral("&Die:") : QStringLiteral("&Dice:"), entry_);
    layout->addLayout(form);

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("DicePreview"));
    preview_->setTextFormat(Qt::PlainText);
    preview_->setWordWrap(true);
    preview_->setMinimumWidth(360);
    layout->addWidget(preview_);

    auto* buttons = new QDialogButtonBox(this);
    use_ = buttons->addButton(QStringLiteral("&Use These Dice"), QDialogButtonBox::AcceptRole);
    use_->setObjectName(QStringLiteral("UseDiceButton"));
    // Use is the default button but stays disabled until every die is typed, so Enter accepts only
    // a complete entry. The program button is kept from taking the default.
    use_->setDefault(true);
    QPushButton* program = buttons->addButton(QStringLiteral("&Let the Program Roll"), QDialogButtonBox::RejectRole);
    program->setObjectName(QStringLiteral("ProgramRollsButton"));
    program->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(entry_, &QLineEdit::textChanged, this, &OwnDiceDialog::facesEdited);
    // Sets the first prompt and disables Use before anything is typed.
    facesEdited();
    entry_->setFocus();
}

void OwnDiceDialog::facesEdited()
{
    const auto given = faces();
    use_->setEnabled(given.has_value());
    preview_->setText(given ? question_.outcome(*given)
                            : QStringLiteral("Type the %1 the dice show.")
                                  .arg(question_.dice == 1 ? QStringLiteral("face") : QStringLiteral("faces")));
}

std::optional<std::vector<int>> OwnDiceDialog::faces() const
{
    const QString text = entry_->text();
    // Only a complete entry counts: for two dice, "3" gives nothing, while "35" gives {3, 5},
    // which the preview turns into question_.outcome.
    if (text.size() != question_.dice)
        return std::nullopt;
    std::vector<int> faces;
    // The validator lets only the digits 1 to 6 through, so each digitValue is a face.
    for (QChar digit : text)
        faces.push_back(digit.digitValue());
    return faces;
}
