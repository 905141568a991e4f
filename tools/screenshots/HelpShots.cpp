/*
 * Opens the guide and the Keyboard Shortcuts dialog through their menu actions, photographs each
 * and closes it. Each shot name gets the given suffix. Every step that fails adds a description to
 * the returned list, so an empty list means both pictures were taken.
 */
#include "tools/screenshots/HelpShots.h"

#include "app/widgets/GuideWindow.h"
#include "app/widgets/ShortcutsDialog.h"
#include "tools/screenshots/Camera.h"
#include "wizard/widgets/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

QStringList photographHelp(MainWindow& window, Camera& camera, const QString& suffix)
{
    QStringList failures;
    // Looks the action up by object name and processes events after triggering, so an opened
    // window exists and is visible before it is searched for.
    const auto choose = [&window](const char* item) {
        auto* action = window.menuBar()->findChild<QAction*>(QLatin1String(item));
        if (action != nullptr)
            action->trigger();
        QApplication::processEvents();
        return action != nullptr;
    };
    if (!choose("GuideMenuItem")) {
        failures << QStringLiteral("no GuideMenuItem");
    } else if (auto* guide = window.findChild<GuideWindow*>(); guide == nullptr || !guide->isVisible()) {
        failures << QStringLiteral("the guide did not open");
    } else {
        // The section with the most at stake: the survival modifier.
        guide->showSection(QStringLiteral("page-15"));
        camera.shoot(guide, QStringLiteral("guide") + suffix);
        guide->close();
    }
    if (!choose("ShortcutsMenuItem")) {
        failures << QStringLiteral("no ShortcutsMenuItem");
    } else if (auto* dialog = window.findChild<ShortcutsDialog*>(); dialog == nullptr || !dialog->isVisible()) {
        failures << QStringLiteral("the Keyboard Shortcuts dialog did not open");
    } else {
        camera.shoot(dialog, QStringLiteral("shortcuts") + suffix);
        dialog->close();
        QApplication::processEvents();
    }
    return failures;
}
