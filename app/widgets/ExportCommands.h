#pragma once
// File › Export As (plain text, Markdown, JSON) and Edit › Copy Character as
// Text: the character on screen for a chat, a forum or another tool.

#include <functional>

class MainWindow;
class QAction;
class QMenu;
class QString;

// Adds the Export As submenu to `file` before `fileBefore` and the copy item
// to `edit` before `editBefore`. The save dialog starts in the folder that
// `folder` gives, and `chosen` hears of the file picked there.
void addExportCommands(MainWindow& window, QMenu* file, QAction* fileBefore, QMenu* edit, QAction* editBefore,
                       const std::function<QString()>& folder, const std::function<void(const QString&)>& chosen);
