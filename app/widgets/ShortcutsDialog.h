#pragma once
// Help › Keyboard Shortcuts: every key the main window answers. The menus'
// shortcuts are read from their actions and the window's own shortcuts
// from the window, so the list follows them; the keys every page obeys
// (Tab, the arrows, Space) are added from a table.

#include <QDialog>

class QMainWindow;

class ShortcutsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShortcutsDialog(QMainWindow& window);

    // Each row as "keys: what they do", in the order shown.
    QStringList rows() const { return rows_; }

private:
    QStringList rows_;
};
