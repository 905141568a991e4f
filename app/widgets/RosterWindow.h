#pragma once
// The roster of a generated batch: a sortable table of its characters;
// double-clicking one opens its file in the main window.

#include "batch/Roster.h"

#include <QWidget>

#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QStandardItemModel;
class QTableView;

class RosterWindow : public QWidget {
    Q_OBJECT
public:
    using OpenFile = std::function<void(const QString& path)>;
    RosterWindow(OpenFile open, QWidget* parent);

    // `about`: a line over the table, "20 characters, seed 1234, in …".
    void showRoster(const std::vector<RosterRow>& rows, const QString& folder, const QString& about);

    QTableView* table() const { return table_; }
    // Opens the character of the table's row (as sorted), as a double-click does.
    void openRow(int row);

protected:
    // Escape closes the roster, as it closes the other windows the player opens.
    void keyPressEvent(QKeyEvent* event) override;

private:
    OpenFile open_;
    QString folder_;
    QLabel* about_ = nullptr;
    QTableView* table_ = nullptr;
    QStandardItemModel* model_ = nullptr;
};
