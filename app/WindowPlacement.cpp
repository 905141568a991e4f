#include "app/WindowPlacement.h"

#include <algorithm>

QPoint mainWindowPosition(const QSize& frameSize, int drawerWidth, const QRect& available)
{
    const int grownWidth = frameSize.width() + drawerWidth;
    const int x = available.left() + std::max(0, (available.width() - grownWidth) / 2);
    const int y = available.top() + std::max(0, (available.height() - frameSize.height()) / 3);
    return {x, y};
}
