#include "app/WindowPlacement.h"

#include <algorithm>

namespace {
constexpr int Gap = 8;
} // namespace

QRect besideMainWindow(const QRect& mainFrame, int headerBottom, const QSize& size, const QRect& available)
{
    const int height = std::min(size.height(), available.height());
    const int top = std::clamp(mainFrame.top(), available.top(), available.bottom() + 1 - height);
    const QRect right(mainFrame.right() + 1 + Gap, top, size.width(), height);
    if (available.contains(right))
        return right;
    const QRect left(mainFrame.left() - Gap - size.width(), top, size.width(), height);
    if (available.contains(left))
        return left;

    // No room on either side: the side with more, pulled onto the screen,
    // below the header.
    const int roomRight = available.right() - mainFrame.right();
    const int roomLeft = mainFrame.left() - available.left();
    const int width = std::min(size.width(), available.width());
    const int x = roomRight >= roomLeft ? available.right() + 1 - width : available.left();
    const int below = std::clamp(headerBottom, available.top(), available.bottom());
    const int shortened = std::min(height, available.bottom() + 1 - below);
    return QRect(x, below, width, shortened);
}

QPoint mainWindowPosition(const QSize& frameSize, int besideWidth, const QRect& available)
{
    const int pairWidth = frameSize.width() + Gap + besideWidth;
    const int x = available.left() + std::max(0, (available.width() - pairWidth) / 2);
    const int y = available.top() + std::max(0, (available.height() - frameSize.height()) / 3);
    return {x, y};
}
