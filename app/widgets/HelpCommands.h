#pragma once
// Help › How a Career Works (F1: the guide opened at the page shown) and
// Help › Keyboard Shortcuts.

class MainWindow;
class QMenu;

void addHelpCommands(MainWindow& window, QMenu* help);
