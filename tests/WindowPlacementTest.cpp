// Where the log window goes: beside the main window, wholly on the screen,
// and never over the header, whatever the screen and wherever the main
// window stands.
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

const QSize Log(347, 430);       // the log window with a frame
const QSize MainFrame(610, 580); // the main window with a frame
constexpr int Header = 230;      // from the frame's top to the page panel

TEST(WindowPlacement, RightOfTheMainWindowThenLeftThenBelowTheHeader)
{
    const QRect screen(0, 0, 1280, 1024);
    // Room on the right.
    EXPECT_EQ(besideMainWindow(QRect(QPoint(0, 40), MainFrame), 40 + Header, Log, screen), QRect(618, 40, 347, 430));
    // None on the right: the left.
    EXPECT_EQ(besideMainWindow(QRect(QPoint(670, 40), MainFrame), 40 + Header, Log, screen), QRect(315, 40, 347, 430));
    // None on either side (a centred window on a 1280-pixel screen): on the
    // screen's edge, below the header.
    EXPECT_EQ(besideMainWindow(QRect(QPoint(335, 40), MainFrame), 40 + Header, Log, screen), QRect(933, 270, 347, 430));
}

TEST(WindowPlacement, AlwaysOnTheScreenAndClearOfTheHeader)
{
    const QRect screens[] = {{0, 0, 1280, 1024}, {0, 0, 800, 600}, {0, 28, 1024, 740}, {1920, 0, 1366, 768}};
    for (const QRect& screen : screens) {
        for (int x = screen.left(); x + MainFrame.width() <= screen.right() + 1; x += 29) {
            for (int y : {screen.top(), screen.top() + 100}) {
                const QRect main(QPoint(x, y), MainFrame);
                const QRect log = besideMainWindow(main, y + Header, Log, screen);
                SCOPED_TRACE(testing::Message()
                             << "screen " << screen.width() << "x" << screen.height() << " main at " << x << "," << y);
                EXPECT_TRUE(screen.contains(log));
                const QRect header(main.left(), main.top(), main.width(), Header);
                EXPECT_FALSE(log.intersects(header));
                EXPECT_GE(log.height(), 100);
            }
        }
    }
}

TEST(WindowPlacement, TheMainWindowStartsWhereBothFit)
{
    const QRect screen(0, 0, 1280, 1024);
    const QPoint at = mainWindowPosition(MainFrame, Log.width(), screen);
    const QRect main(at, MainFrame);
    EXPECT_TRUE(screen.contains(main));
    EXPECT_EQ(besideMainWindow(main, main.top() + Header, Log, screen).left(), main.right() + 1 + 8);
    // A screen too narrow for both keeps the main window on it.
    EXPECT_TRUE(
        QRect(0, 0, 800, 600).contains(QRect(mainWindowPosition(MainFrame, Log.width(), QRect(0, 0, 800, 600)), MainFrame)));
}

} // namespace
