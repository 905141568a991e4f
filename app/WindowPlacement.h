#pragma once
// Where the secondary windows go on the screen, as plain geometry so that it
// can be checked for any screen without showing a window.

#include <QRect>

// The log window (of `size`, frame included) beside the main window's frame:
// on its right, or on its left when the right lacks room, always wholly on
// the available area. Where neither side has room it keeps to the side with
// more, and starts below `headerBottom` (a screen y) so that the header
// stays readable; it is shortened to fit.
QRect besideMainWindow(const QRect& mainFrame, int headerBottom, const QSize& size, const QRect& available);

// Where the main window's frame (of `frameSize`) starts, so that it and a
// window of `besideWidth` fit side by side, centred on the available area
// where they can.
QPoint mainWindowPosition(const QSize& frameSize, int besideWidth, const QRect& available);
