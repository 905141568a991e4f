/*
 * Plain geometry for the main window's place: centred sideways and a third of the way down on a
 * first start, or a remembered spot pulled onto the screen it overlaps most.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

QPoint mainWindowPosition(const QSize& frameSize, int drawerWidth, const QRect& available)
{
    const int grownWidth = frameSize.width() + drawerWidth;
    // With an 800 frame and a 300 drawer on a 1920-wide area, x = 0 + (1920 − 1100) / 2 = 410; a
    // window wider than the area sits at its left edge.
    const int x = available.left() + std::max(0, (available.width() - grownWidth) / 2);
    const int y = available.top() + std::max(0, (available.height() - frameSize.height()) / 3);
    return {x, y};
}

std::optional<QPoint> rememberedWindowPosition(QPoint remembered, const QSize& frameSize, int drawerWidth,
                                               const QList<QRect>& available)
{
    const QRect frame(remembered, frameSize);
    const QRect* best = nullptr;
    long long bestArea = 0;
    for (const QRect& screen : available) {
        const QRect overlap = screen.intersected(frame);
        const long long area = static_cast<long long>(overlap.width()) * overlap.height();
        // Strictly greater, so ties go to the earlier screen in the list, and a screen with no
        // overlap is never picked.
        if (area > bestArea) {
            bestArea = area;
            best = &screen;
        }
    }
    if (best == nullptr)
        return std::nullopt;
    // The top left corner wins where the window is larger than the screen:
    // the title bar stays reachable.
    const int width = frameSize.width() + drawerWidth;
    // Example: on a screen from 0 to 1919 with width 1100, a remembered x of 1000 gives min(1000,
    // 820) = 820.
    const int x = std::max(best->left(), std::min(remembered.x(), best->right() + 1 - width));
    const int y = std::max(best->top(), std::min(remembered.y(), best->bottom() + 1 - frameSize.height()));
    return QPoint(x, y);
}
