#pragma once
// File › Export As (plain text, Markdown, JSON) and Edit › Copy Character as
// Text: the character on screen for a chat, a forum or another tool.

class MainWindow;
class QAction;
class QMenu;
class QString;

// Adds the Export As submenu to `file` before `fileBefore` and the copy item
// to `edit` before `editBefore`; the save dialog starts in `folder`.
void addExportCommands(MainWindow& window, QMenu* file, QAction* fileBefore, QMenu* edit, QAction* editBefore,
                       const QString& folder);
