#include "app/widgets/RecentMenu.h"

#include "app/RecentFiles.h"
#include "wizard/widgets/DisplayText.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

void fill(QMenu* menu, RecentFiles& recent, const std::function<void(const QString&)>& open)
{
    menu->clear();
    const QStringList& paths = recent.paths();
    const QStringList labels = RecentFiles::labels(paths);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // "&1" to "&9", then "1&0": each entry has its key.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        QString label = labels[i];
        QAction* item = menu->addAction(number + QLatin1Char(' ') + label.replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setObjectName(QStringLiteral("RecentFileMenuItem_%1").arg(i));
        item->setToolTip(display_text::toolTip(QDir::toNativeSeparators(paths[i])));
        const QString& path = paths[i];
        QObject::connect(item, &QAction::triggered, menu, [open, path] { open(path); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(QStringLiteral("&Clear Recent"));
    clear->setObjectName(QStringLiteral("ClearRecentMenuItem"));
    QObject::connect(clear, &QAction::triggered, &recent, &RecentFiles::clear);
    // Nothing to open, nothing to clear.
    menu->menuAction()->setEnabled(!paths.isEmpty());
}

} // namespace

QMenu* addRecentMenu(QMenu* file, QAction* before, RecentFiles& recent, const std::function<void(const QString&)>& open)
{
    auto* menu = new QMenu(QStringLiteral("Open Re&cent"), file);
    menu->setObjectName(QStringLiteral("RecentMenu"));
    menu->setToolTipsVisible(true);
    file->insertMenu(before, menu);
    fill(menu, recent, open);
    // Later, not at once: the list changes under an item of the menu that
    // is still being triggered (Clear Recent, a file found missing).
    QObject::connect(
        &recent, &RecentFiles::changed, menu, [menu, &recent, open] { fill(menu, recent, open); }, Qt::QueuedConnection);
    return menu;
}
