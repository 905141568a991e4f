/*
 * Builds a two-column table of keys and their meaning from three sources, in this order. First
 * come the menu items reachable from the main window's menu bar that have a shortcut. Next come
 * the window's direct QShortcut children whose keys no menu item already shows. Last comes a fixed
 * list of keys every page obeys. A list of the key sequences already seen carries the menu keys
 * into the shortcut pass, so duplicates drop out. Each row is also kept as text for rows().
 */
#include "app/widgets/ShortcutsDialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Row = std::pair<QString, QString>; // the keys, what they do

// What the window's own shortcuts (those without a menu item) do, by key.
QString windowShortcutMeaning(const QKeySequence& keys)
{
    // Only Ctrl+R has its own wording; every other window shortcut gets a general description.
    if (keys == QKeySequence(Qt::CTRL | Qt::Key_R))
        return QStringLiteral("Roll a new character");
    return QStringLiteral("A shortcut of the main window");
}

// The keys every page obeys without a shortcut of its own.
const Row everyPage[] = {
    {QStringLiteral("Return"), QStringLiteral("Continue: presses the page's highlighted button, unless an open list "
                                              "takes the key to choose its item")},
    {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("The next or previous control of the page")},
    {QStringLiteral("Arrow keys"), QStringLiteral("The next or previous option of a row of choices")},
    {QStringLiteral("Space"), QStringLiteral("Presses, ticks or opens the control with the keyboard focus")},
    {QStringLiteral("Escape"), QStringLiteral("Closes the guide, the roster or a dialog")},
};

QString keysText(const QKeySequence& keys)
{
    // NativeText writes the keys as the platform shows them, such as "Ctrl+Q" on Linux.
    return keys.toString(QKeySequence::NativeText);
}

// Every item of the menu and its submenus with a shortcut, as "File › Quit".
void menuRows(const QMenu* menu, const QString& path, std::vector<Row>& rows, QList<QKeySequence>& seen)
{
    for (const QAction* action : menu->actions()) {
        // Each level adds " › " and the item's text without its mnemonic ampersands, so "&File"
        // then "&Quit" gives "File › Quit".
        const QString name = path + QStringLiteral(" \u203a ") + QString(action->text()).remove(QLatin1Char('&'));
        if (const QMenu* sub = action->menu()) {
            // Submenus are walked depth first, and the shortcuts of the submenu's own item are not
            // listed.
            menuRows(sub, name, rows, seen);
            continue;
        }
        // An action with several shortcuts gives one row for each, and one with none, a separator
        // included, gives no row.
        for (const QKeySequence& keys : action->shortcuts()) {
            rows.emplace_back(keysText(keys), name);
            seen << keys;
        }
    }
}

} // namespace

ShortcutsDialog::ShortcutsDialog(QMainWindow& window) : QDialog(&window)
{
    setObjectName(QStringLiteral("ShortcutsDialog"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    std::vector<Row> rows;
    QList<QKeySequence> seen;
    // Menu-bar entries without a menu are skipped; each menu's path starts with its title.
    for (const QAction* menu : window.menuBar()->actions())
        if (menu->menu() != nullptr)
            menuRows(menu->menu(), QString(menu->text()).remove(QLatin1Char('&')), rows, seen);
    // The window's own shortcuts, unless a menu item shows the same keys.
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        const QKeySequence keys = shortcut->key();
        // An empty key, or one a menu row already lists, is skipped. Adding the key to seen also
        // drops a second QShortcut with the same keys.
        if (keys.isEmpty() || seen.contains(keys))
            continue;
        seen << keys;
        rows.emplace_back(keysText(keys), windowShortcutMeaning(keys));
    }
    for (const Row& row : everyPage)
        rows.push_back(row);

    // The row count is fixed before filling, since rows already holds every entry.
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, this);
    table->setObjectName(QStringLiteral("ShortcutsTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("Keys"), QStringLiteral("Does")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setShowGrid(false);
    table->setWordWrap(false);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto& [keys, does] = rows.at(static_cast<size_t>(i));
        table->setItem(i, 0, new QTableWidgetItem(keys));
        table->setItem(i, 1, new QTableWidgetItem(does));
        rows_ << keys + QStringLiteral(": ") + does;
    }
    // Rows as tall as a line of text, so that the whole list shows at once.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->resizeColumnsToContents();
    // The extra 16 pixels leave a gap between the keys and their meaning.
    table->setColumnWidth(0, table->columnWidth(0) + 16);
    // Wide enough for every row without a scroll bar across.
    const int width = table->columnWidth(0) + table->columnWidth(1) + table->frameWidth() * 2 + 4;
    // The height sums every row, the header and both frame edges. With rows 22 pixels tall, 20
    // rows give 440 before the header is added.
    const int height = table->verticalHeader()->length() + table->horizontalHeader()->height() + table->frameWidth() * 2;
    // Stretching is turned on only after the widths are measured, so the sum above uses the
    // content widths.
    table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // The minimum is at least 420 pixels wide and at most 640 tall, so a long list scrolls instead
    // of growing past that.
    table->setMinimumSize(std::max(width + 16, 420), std::min(height + 4, 640));
    // Focus starts on Close rather than on the table, so Return or Space presses it at once.
    buttons->button(QDialogButtonBox::Close)->setFocus();
}
