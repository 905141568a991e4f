// The single-instance tests run inside the application object itself, on
// Qt's offscreen platform, so that a file handed to the running window can
// be watched from within. Its resource folder is a private copy: the rule
// database and a pristine character database.
#include "app/widgets/App.h"
#include "tests/Fixtures.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir resources;
    QFile::copy(QDir(builtResources()).filePath("staticdata.rsd"), resources.filePath("staticdata.rsd"));
    QFile::copy(QStringLiteral(CORVANTIS_TEST_PRISTINE_CHARDATA), resources.filePath("chardata.rsd"));
    QFile(resources.filePath("chardata.rsd")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    App app(argc, argv, resources.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
