/*
 * Gives a screen reader the radio-button role, the check state and a press action for radio
 * buttons whose groups are kept exclusive by hand. Qt's accessibility would otherwise present
 * these buttons as check boxes. Any other class, and any auto-exclusive button, gets null from the
 * factory and is left to Qt's default interface.
 */
#include "wizard/widgets/RadioAccessible.h"

#include <QAccessibleWidget>
#include <QRadioButton>

namespace {

class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        // An explicit accessible name wins; otherwise the button's text is read with its '&'
        // shortcut markers removed, so "&Male" is read as "Male".
        if (t == QAccessible::Name && radio()->accessibleName().isEmpty())
            return QString(radio()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Checkable is set every time, so the reader announces "not checked" as well as "checked".
        s.checkable = true;
        s.checked = radio()->isChecked();
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        // The press goes through click(), so the button's toggled and clicked signals fire as they
        // do for a mouse click; a disabled button is left alone.
        if (action == pressAction() && radio()->isEnabled())
            radio()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

} // namespace

QAccessibleInterface* radioButtonAccessible(const QString& className, QObject* object)
{
    auto* radio = qobject_cast<QRadioButton*>(object);
    if (className != QLatin1String("QRadioButton") || radio == nullptr || radio->autoExclusive())
        return nullptr;
    return new RadioAccessible(radio);
}
