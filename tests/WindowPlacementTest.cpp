// Where the main window starts: centred, with room on the screen for the log
// drawer that widens it, whatever the screen.
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

constexpr int Drawer = 337;
const QSize MainFrame(870, 790); // the main window with a frame

TEST(WindowPlacement, TheMainWindowStartsWhereItFitsWithItsDrawer)
{
    const QRect screens[] = {{0, 0, 1280, 1024}, {0, 0, 1920, 1080}, {0, 28, 1366, 740}, {1920, 0, 1366, 768}};
    for (const QRect& screen : screens) {
        SCOPED_TRACE(testing::Message() << "screen " << screen.x() << "+" << screen.width() << "x" << screen.height());
        const QRect main(mainWindowPosition(MainFrame, Drawer, screen), MainFrame);
        EXPECT_TRUE(screen.contains(main.topLeft()));
        if (screen.width() >= MainFrame.width() + Drawer) {
            EXPECT_TRUE(screen.contains(main.adjusted(0, 0, Drawer, 0).topRight()));
            // Centred with its drawer.
            EXPECT_LE(std::abs((main.left() - screen.left()) - (screen.right() - main.right() - Drawer)), 1);
        } else {
            EXPECT_EQ(main.left(), screen.left());
        }
    }
}

} // namespace
