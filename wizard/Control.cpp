/*
 * Holds one control's state. Each setter stores its value and calls changed() only when something
 * actually differs, and changed() passes the control to the owning Form's notifyChanged. A control
 * without a form changes silently. Radio buttons also clear the other checked members of the group
 * that Form::groupOf returns.
 */
#include "wizard/Control.h"

#include "wizard/Form.h"
#include "wizard/layout/PlainWords.h"

Control::Control(Form* form, QString name, int index, ControlKind kind, int page, QRect geometry)
    : form_(form), name_(std::move(name)), index_(index), kind_(kind), page_(page), geometry_(geometry)
{
}

QString Control::key() const
{
    // A grouped member carries its index, so "SexRadioButton" with index 1 is "SexRadioButton_1".
    return index_ < 0 ? name_ : name_ + QLatin1Char('_') + QString::number(index_);
}

QString Control::explanation() const
{
    // A popup menu speaks through its items.
    return plainWordsFor(key(), kind_ == ControlKind::PopupMenu ? items_.join(QLatin1Char(' ')) : caption_);
}

void Control::changed()
{
    if (form_)
        form_->notifyChanged(*this);
}

void Control::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    changed();
}

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    changed();
}

void Control::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed();
}

void Control::setChecked(bool checked)
{
    // The other members are cleared even when this one is already checked. Each cleared member
    // reports its own change.
    if (checked && kind_ == ControlKind::RadioButton && form_) {
        for (Control* member : form_->groupOf(*this))
            if (member != this && member->checked_) {
                member->checked_ = false;
                member->changed();
            }
    }
    if (checked_ == checked)
        return;
    checked_ = checked;
    changed();
}

void Control::setItems(const QStringList& items, int current)
{
    // Notifies even when nothing differs, and does not check current against the new items; an
    // out-of-range current makes currentText() empty.
    items_ = items;
    currentItem_ = current;
    changed();
}

void Control::setCurrentItem(int item)
{
    // -1 means no selection and is allowed. Any other index outside the items is ignored without
    // notice.
    if (currentItem_ == item || item < -1 || item >= items_.size())
        return;
    currentItem_ = item;
    changed();
}

void Control::setDefault(bool isDefault)
{
    if (default_ == isDefault)
        return;
    default_ = isDefault;
    changed();
}
