/*
 * Shows a batch's roster in a sortable, read-only table and hands the chosen character's path to
 * the open callback. showRoster rebuilds the model from each RosterRow's cells. It drops the
 * file-name column from view but keeps the name on the row's first item under Qt::UserRole.
 * openRow reads that name back and joins it to the folder stored by the last showRoster. Sorting
 * reads a separate role, so numbers and ranks order by value rather than by their text.
 */
#include "app/widgets/RosterWindow.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace {

// The roster's columns without the file's name, which opening uses.
constexpr int FileColumn = 1;
constexpr int RankColumn = 6; // once the file's column is out
// Sort keys live in their own role, so the text a cell shows can differ from the value that orders
// its column.
constexpr int SortRole = Qt::UserRole + 1;

} // namespace

RosterWindow::RosterWindow(OpenFile open, QWidget* parent) : QWidget(parent, Qt::Window), open_(std::move(open))
{
    setObjectName(QStringLiteral("RosterWindow"));
    setWindowTitle(QStringLiteral("Roster"));
    about_ = new QLabel;
    about_->setTextFormat(Qt::PlainText); // it names the folder, which may be called anything
    about_->setWordWrap(true);
    about_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    model_ = new QStandardItemModel(this);
    model_->setSortRole(SortRole);
    table_ = new QTableView;
    table_->setModel(model_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(QStringLiteral("Roster"));
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) { openRow(index.row()); });
    auto* hint = new QLabel(QStringLiteral("Double-click a character, or press Return on it, to open it in the main "
                                           "window. Click a heading to sort by it."));
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about_);
    layout->addWidget(table_, 1);
    layout->addWidget(hint);
    resize(980, 460);
}

void RosterWindow::showRoster(const std::vector<RosterRow>& rows, const QString& folder, const QString& about)
{
    folder_ = folder;
    about_->setText(about);
    // The title counts the rows: 20 rows give "Roster — 20 Characters".
    setWindowTitle(QStringLiteral("Roster \u2014 %1 Characters").arg(rows.size()));
    // clear() drops the header labels as well as the rows, so the headings are set again below.
    model_->clear();
    QStringList headings = rosterHeadings();
    headings.removeAt(FileColumn);
    model_->setHorizontalHeaderLabels(headings);
    for (const RosterRow& row : rows) {
        QList<QStandardItem*> items;
        QStringList cells = rosterCells(row);
        // takeAt removes the file name from the cells, so the remaining cells line up with the
        // headings that lost the same column.
        const QString file = cells.takeAt(FileColumn);
        for (const QString& cell : cells)
            items << new QStandardItem(cell);
        // Numbers sort as numbers (the number, the terms and the age), and
        // ranks by seniority, not by their names.
        for (QStandardItem* item : std::as_const(items))
            item->setData(item->text(), SortRole);
        // Columns 0, 7 and 8 are positions counted after the removal; their text key, set just
        // above, is replaced here by a numeric one.
        items[0]->setData(row.number, SortRole);
        items[RankColumn]->setData(row.rankOrder, SortRole);
        items[7]->setData(row.terms, SortRole);
        items[8]->setData(row.age, SortRole);
        // The file name rides on the row's own first item, so it moves with the row when the table
        // is sorted.
        items[0]->setData(file, Qt::UserRole);
        model_->appendRow(items);
    }
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->resizeColumnsToContents();
    // On an empty roster no row exists, and nothing is selected.
    table_->selectRow(0);
}

void RosterWindow::openRow(int row)
{
    // The view sorts the model itself, so the view's row number is also the model's. An empty file
    // name or a missing callback opens nothing.
    const QString file = model_->data(model_->index(row, 0), Qt::UserRole).toString();
    if (!file.isEmpty() && open_)
        open_(QDir(folder_).filePath(file));
}

void RosterWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes the window; with any modifier the key goes on to QWidget's
    // handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
