#pragma once
// Where the main window goes on the screen, as plain geometry so that it can
// be checked for any screen without showing a window.

#include <QList>
#include <QRect>

#include <optional>

// Where the main window's frame (of `frameSize`) starts, so that it still
// fits when the log drawer widens it by `drawerWidth`, centred on the
// available area where it can.
QPoint mainWindowPosition(const QSize& frameSize, int drawerWidth, const QRect& available);

// Where the main window goes that stood at `remembered` when the program
// last ran: there, moved just enough to lie whole (with its drawer's
// `drawerWidth`, where open) on the screen it overlaps most; nothing when it
// overlaps none of the available areas, as after a screen was unplugged.
std::optional<QPoint> rememberedWindowPosition(QPoint remembered, const QSize& frameSize, int drawerWidth,
                                               const QList<QRect>& available);
