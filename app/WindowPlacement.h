#pragma once
// Where the main window goes on the screen, as plain geometry so that it can
// be checked for any screen without showing a window.

#include <QRect>

// Where the main window's frame (of `frameSize`) starts, so that it still
// fits when the log drawer widens it by `drawerWidth`, centred on the
// available area where it can.
QPoint mainWindowPosition(const QSize& frameSize, int drawerWidth, const QRect& available);
