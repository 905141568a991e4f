#pragma once
// File › Open Recent: the recent files, newest first, then Clear Recent.
// The menu follows the list whenever it changes.

#include <functional>

class QAction;
class QMenu;
class QString;
class RecentFiles;

// Adds the submenu to `file` before `before`; choosing a file runs `open`.
QMenu* addRecentMenu(QMenu* file, QAction* before, RecentFiles& recent, const std::function<void(const QString&)>& open);
