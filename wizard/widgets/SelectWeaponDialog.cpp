/*
 * A sheet for choosing a blade and then one of two options: take the weapon, or increase skill in
 * it. Changing the popup shows the weapon's description and asks the held callback whether the
 * character already has it; "increase" is enabled only for a held weapon. Either radio toggling
 * re-evaluates "Select", which stays disabled until one option is checked. choice() pairs the
 * popup's text with whether "increase" was chosen.
 */
#include "wizard/widgets/SelectWeaponDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

SelectWeaponDialog::SelectWeaponDialog(const QStringList& blades, std::function<QString(const QString&)> describe,
                                       std::function<bool(const QString&)> held, QWidget* parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint), describe_(std::move(describe)),
      held_(std::move(held))
{
    setWindowTitle(QStringLiteral("Select Weapon"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(401, 282);

    auto* heading = new QLabel(QStringLiteral("Select a weapon, then select an option"), this);
    heading->setObjectName(QStringLiteral("WeaponLabel"));
    heading->setGeometry(67, 14, 266, 20);
    heading->setAlignment(Qt::AlignCenter);

    // Neither radio starts checked, so the player must pick an option before "Select" becomes
    // enabled.
    take_ = new QRadioButton(QStringLiteral("Select a weapon:"), this);
    take_->setObjectName(QStringLiteral("WeaponRadioButton_0"));
    take_->setGeometry(20, 63, 128, 20);

    popup_ = new QComboBox(this);
    popup_->setObjectName(QStringLiteral("WeaponPopupMenu"));
    popup_->setGeometry(182, 63, 199, 20);
    popup_->addItems(blades);

    auto* descLabel = new QLabel(QStringLiteral("Weapon description:"), this);
    descLabel->setObjectName(QStringLiteral("WeaponDescLabel"));
    descLabel->setGeometry(34, 95, 136, 20);
    descLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("WeaponTextArea"));
    text_->setGeometry(182, 96, 199, 102);
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont small = text_->font();
    // A smaller font lets a description fit the 102-pixel box, which has no vertical scroll bar.
    small.setPixelSize(11);
    text_->setFont(small);

    increase_ = new QRadioButton(QStringLiteral("Increase skill in selected weapon"), this);
    increase_->setObjectName(QStringLiteral("WeaponRadioButton_1"));
    increase_->setGeometry(20, 210, 232, 20);

    select_ = new QPushButton(QStringLiteral("Select"), this);
    select_->setObjectName(QStringLiteral("WeaponButton"));
    select_->setGeometry(301, 242, 80, 20);
    select_->setDefault(true);
    select_->setEnabled(false); // until an option is chosen
    connect(select_, &QPushButton::clicked, this, &QDialog::accept);

    // Both radios feed one handler. As auto-exclusive siblings, one click can toggle both buttons;
    // the handler recomputes from both states, so the extra call changes nothing.
    connect(take_, &QRadioButton::toggled, this, &SelectWeaponDialog::radioChanged);
    connect(increase_, &QRadioButton::toggled, this, &SelectWeaponDialog::radioChanged);
    connect(popup_, &QComboBox::currentIndexChanged, this, &SelectWeaponDialog::WeaponPopupMenu_Change);
    // addItems already made index 0 current before the connect, so the direct call is what shows
    // the first weapon's description and sets "increase".
    popup_->setCurrentIndex(0);
    WeaponPopupMenu_Change();
}

Host::WeaponChoice SelectWeaponDialog::choice() const
{
    // The flag is true only when "increase" is checked; taking the weapon gives false.
    return {popup_->currentText(), increase_->isChecked()};
}

void SelectWeaponDialog::WeaponPopupMenu_Change()
{
    const QString weapon = popup_->currentText();
    text_->setPlainText(describe_ ? describe_(weapon) : QString());
    // With no held callback, every weapon counts as not held and "increase" stays disabled.
    const bool holds = held_ && held_(weapon);
    // Moving to a weapon the character doesn't hold while "increase" is checked shifts the check
    // to "take". This keeps "Select" enabled and its choice valid, and it happens before
    // "increase" is disabled.
    if (!holds && increase_->isChecked())
        take_->setChecked(true);
    increase_->setEnabled(holds);
}

void SelectWeaponDialog::radioChanged()
{
    select_->setEnabled(take_->isChecked() || increase_->isChecked());
}
