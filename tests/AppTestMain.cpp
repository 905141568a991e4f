// The application's own tests run inside the application object, on Qt's
// offscreen platform, as the program runs: its window, its dialogs, a file
// handed to it by a later start. Its resource folder is a private copy (the
// rule database, the emblem and a pristine character database), so that the
// bundle's working copy is never touched; its settings are a fresh folder's.
#include "tests/AppTesting.h"
#include "tests/Fixtures.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"
#include "wizard/widgets/MainWindow.h"

#include <QPushButton>

#include <gtest/gtest.h>

App& testApp()
{
    return static_cast<App&>(*QCoreApplication::instance());
}

MainWindow& startedWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<MainWindow*>(widget))
            return *window;
    testApp().start();
    return startedWindow();
}

namespace app_testing {

Main& main()
{
    return window().main();
}

void rollCharacter(int face)
{
    for (int i = 0; i < 12; ++i)
        testApp().session().dice().queue(face);
    window().findChild<QPushButton*>(QStringLiteral("UPPButton"))->click();
}

void enlist()
{
    main().action([] { main().ResetData(); });
    rollCharacter(4);
    main().select(ctl::ServiceRadioButton, 2);
    testApp().session().dice().queue(6);
    testApp().session().dice().queue(6);
    main().press(ctl::ServiceButton);
}

} // namespace app_testing

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program remembers goes to a folder of the run's own, never to
    // the user's: the programs the tests start inherit it.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QTemporaryDir resources;
    for (const char* file : {"staticdata.rsd", "Imperial Sunburst_shadow_64.jpg"})
        QFile::copy(QDir(builtResources()).filePath(QLatin1String(file)), resources.filePath(QLatin1String(file)));
    const QString chardata = resources.filePath(QStringLiteral("chardata.rsd"));
    QFile::copy(QStringLiteral(CORVANTIS_TEST_PRISTINE_CHARDATA), chardata);
    QFile(chardata).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    App app(argc, argv, resources.path());
    // Closing the window is a case under test, not the end of the run.
    App::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
