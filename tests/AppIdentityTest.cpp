// What the desktop knows the application by: the desktop entry's name, which
// Wayland takes as the window's app id, and the window icon, which the
// program carries in itself for a desktop whose icon theme lacks it (a run
// from the build tree).
#include "tests/AppTesting.h"
#include "wizard/widgets/MainWindow.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(AppIdentity, TheWindowCarriesTheDesktopEntrysNameAndTheEmblem)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), CORVANTIS_APP_ID);
    const QIcon icon = startedWindow().windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.availableSizes().isEmpty());

    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage emblem(QStringLiteral(":/icons/%1x%1/apps/" CORVANTIS_APP_ID ".png").arg(size));
        ASSERT_EQ(emblem.size(), QSize(size, size));
        // Drawn on a transparent ground, so that it sits on any panel.
        EXPECT_EQ(emblem.pixelColor(0, size - 1).alpha(), 0);
        EXPECT_EQ(emblem.pixelColor(size / 2, size / 2).alpha(), 255);
    }
}

} // namespace
