/*
 * Watches every Show event in the application and, for the skill picker, the weapon dialog and
 * message boxes, schedules an answer that runs once the dialog's own modal loop is going. answer
 * clicks what a person would: the first skill, the first weapon, "Discard" or OK. It photographs
 * the first picker and weapon dialog under the page that opened them. The counts it keeps back
 * sawSkillPicker and sawWeaponDialog. Every other message box is logged, photographed and kept in
 * messages for the caller to check.
 */
#include "tools/screenshots/DialogAnswerer.h"

#include "tools/screenshots/Camera.h"
#include "wizard/widgets/SelectSkillDialog.h"
#include "wizard/widgets/SelectWeaponDialog.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>

DialogAnswerer::DialogAnswerer(Camera& camera, std::function<int()> page, QObject* parent)
    : QObject(parent), camera_(camera), page_(std::move(page))
{
}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only top-level windows of these three types are answered; any other shown widget passes
        // through untouched.
        if (widget != nullptr && widget->isWindow() &&
            (qobject_cast<SelectSkillDialog*>(widget) || qobject_cast<SelectWeaponDialog*>(widget) ||
             qobject_cast<QMessageBox*>(widget))) {
            // Answered from the dialog's own event loop, once it is shown.
            QPointer<QWidget> dialog(widget);
            // The zero-delay timer fires inside the modal dialog's event loop, so the click ends
            // that loop; QPointer skips a dialog already destroyed by then.
            QTimer::singleShot(0, this, [this, dialog] {
                if (dialog)
                    answer(dialog);
            });
        }
    }
    // The event is never consumed, so the dialog still shows normally.
    return QObject::eventFilter(watched, event);
}

void DialogAnswerer::answer(QWidget* dialog)
{
    // Zero-padded to two digits, so page 7 gives "page-07-", matching CareerWalk's shot names.
    const QString page = QStringLiteral("page-%1-").arg(page_(), 2, 10, QLatin1Char('0'));
    if (qobject_cast<SelectSkillDialog*>(dialog)) {
        // Post-increment: only the first picker sees 0 and is photographed.
        if (skillPickers_++ == 0)
            camera_.shoot(dialog, page + QStringLiteral("skill-picker"));
        // The first skill offered, as shown.
        if (auto* select = dialog->findChild<QPushButton*>(QStringLiteral("SelectSkillButton")))
            select->click();
    } else if (qobject_cast<SelectWeaponDialog*>(dialog)) {
        // "Select" waits for an option: take the weapon shown.
        if (auto* take = dialog->findChild<QRadioButton*>(QStringLiteral("WeaponRadioButton_0")))
            take->click();
        // The radio is clicked before the shot, so the picture shows a weapon chosen and Select
        // enabled.
        if (weaponDialogs_++ == 0)
            camera_.shoot(dialog, page + QStringLiteral("weapon-dialog"));
        if (auto* select = dialog->findChild<QPushButton*>(QStringLiteral("WeaponButton")))
            select->click();
    } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        // The walk rolls one character after another: the question before
        // a character in progress is lost is answered "Discard".
        if (QAbstractButton* discard = box->button(QMessageBox::Discard)) {
            // This shot has no page prefix, and the early return keeps the question out of
            // messages.
            if (discardQuestions_++ == 0)
                camera_.shoot(box, QStringLiteral("discard-question"));
            discard->click();
            return;
        }
        messages_ << box->text();
        std::fprintf(stderr, "screenshots: message box on page %d: %s\n", page_(), qPrintable(box->text()));
        // Numbered after appending, so the first box is message-1.
        camera_.shoot(box, page + QStringLiteral("message-%1").arg(messages_.size()));
        box->accept();
    }
}
