/*
 * A sheet that offers skills in a popup. Each change of the popup's selection shows the describe
 * callback's text for that skill in the read-only box below it. "Select" accepts the sheet, and
 * choice() then reads the popup's current text. The constructor fills the first description
 * itself.
 */
#include "wizard/widgets/SelectSkillDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

SelectSkillDialog::SelectSkillDialog(const QString& label, const QStringList& offered,
                                     std::function<QString(const QString&)> describe, QWidget* parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint), describe_(std::move(describe))
{
    setWindowTitle(QStringLiteral("Select Skill"));
    setWindowModality(Qt::WindowModal);
    // Every child is placed at fixed coordinates, so the size is fixed to match those coordinates.
    setFixedSize(401, 288);

    auto* heading = new QLabel(label, this);
    heading->setObjectName(QStringLiteral("SkillsLabel"));
    heading->setTextFormat(Qt::PlainText);
    heading->setGeometry(20, 14, 361, 20);

    auto* selectLabel = new QLabel(QStringLiteral("Select an available skill:"), this);
    selectLabel->setObjectName(QStringLiteral("SkillsSelectLabel"));
    selectLabel->setGeometry(20, 63, 150, 20);
    // Both labels end at x 170, beside what they name.
    selectLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    popup_ = new QComboBox(this);
    popup_->setObjectName(QStringLiteral("SkillsPopupMenu"));
    popup_->setGeometry(182, 63, 199, 20);
    // An empty list leaves the popup blank: choice() then returns an empty string, and describe is
    // called with an empty name.
    popup_->addItems(offered);

    auto* descLabel = new QLabel(QStringLiteral("Skill description:"), this);
    descLabel->setObjectName(QStringLiteral("SkillsDescLabel"));
    descLabel->setGeometry(59, 95, 111, 20);
    descLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("SkillsTextArea"));
    text_->setGeometry(182, 96, 199, 140);
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The labels name the popup and the description for a screen reader.
    selectLabel->setBuddy(popup_);
    descLabel->setBuddy(text_);

    auto* select = new QPushButton(QStringLiteral("Select"), this);
    select->setObjectName(QStringLiteral("SelectSkillButton"));
    select->setGeometry(301, 248, 80, 20);
    select->setDefault(true);
    // The sheet is modal to its window, and accept() ends it; Escape reaches the empty reject()
    // and does nothing.
    connect(select, &QPushButton::clicked, this, &QDialog::accept);

    connect(popup_, &QComboBox::currentIndexChanged, this, &SelectSkillDialog::SkillsPopupMenu_Change);
    // addItems has already made index 0 current before the connect, so this emits nothing; the
    // direct call below is what fills the first description.
    popup_->setCurrentIndex(0);
    SkillsPopupMenu_Change();
}

QString SelectSkillDialog::choice() const
{
    return popup_->currentText();
}

void SelectSkillDialog::SkillsPopupMenu_Change()
{
    // Without a describe callback, the box is simply cleared.
    text_->setPlainText(describe_ ? describe_(popup_->currentText()) : QString());
}
