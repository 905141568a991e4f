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

// The window goes back where the player left it, as far as the screens of
// today allow.
TEST(WindowPlacement, TheMainWindowReturnsWhereItWasWhileThatIsOnAScreen)
{
    const QList<QRect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const struct {
        const char* what;
        QPoint remembered;
        int drawer;
        QList<QRect> screens;
        std::optional<QPoint> expected;
    } cases[] = {
        {"whole on the first screen", {100, 50}, Drawer, two, QPoint(100, 50)},
        {"whole on the second screen", {2000, 100}, 0, two, QPoint(2000, 100)},
        {"its drawer would leave the screen", {1900, 100}, Drawer, {{0, 0, 1920, 1080}}, QPoint(1920 - 870 - Drawer, 100)},
        {"hanging below the screen", {10, 900}, 0, two, QPoint(10, 1080 - 790)},
        {"mostly on the second screen", {1800, 0}, 0, two, QPoint(1920, 0)},
        {"its screen unplugged", {2000, 100}, 0, {{0, 0, 1920, 1080}}, std::nullopt},
        {"larger than the screen: the title bar shows", {-50, -20}, 0, {{0, 0, 800, 600}}, QPoint(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rememberedWindowPosition(c.remembered, MainFrame, c.drawer, c.screens), c.expected);
    }
}

} // namespace
