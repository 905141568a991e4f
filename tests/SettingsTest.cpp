// What the program remembers between runs: kept in a file and read back, the
// recent files newest first, and a file that cannot be read or written
// leaving the program on its defaults, said once.
#include "app/Settings.h"
#include "app/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A settings file in a folder of its own, and what it complained of.
struct SettingsFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Corvantis/corvantis.conf"));
    QStringList complaints;

    Settings open()
    {
        return Settings(path, [this](const QString& what) { complaints << what; });
    }
};

TEST(Settings, WhatIsSetIsThereInTheNextRun)
{
    SettingsFile file;
    {
        Settings settings = file.open();
        EXPECT_EQ(settings.value(QStringLiteral("Drawer/Open"), true).toBool(), true) << "the default";
        settings.setValue(QStringLiteral("Drawer/Open"), false);
        settings.setValue(QStringLiteral("MainWindow/Position"), QPoint(40, 60));
        settings.setValue(QStringLiteral("Folders/Open"), file.dir.path());
    }
    Settings again = file.open();
    EXPECT_FALSE(again.value(QStringLiteral("Drawer/Open"), true).toBool());
    EXPECT_EQ(again.value(QStringLiteral("MainWindow/Position")).toPoint(), QPoint(40, 60));
    EXPECT_EQ(again.folder(QStringLiteral("Folders/Open"), QStringLiteral("/fallback")), file.dir.path());
    // A folder since removed is no place to start a dialog.
    again.setValue(QStringLiteral("Folders/Save"), file.dir.filePath(QStringLiteral("gone")));
    EXPECT_EQ(again.folder(QStringLiteral("Folders/Save"), QStringLiteral("/fallback")), "/fallback");
    EXPECT_TRUE(file.complaints.isEmpty()) << qPrintable(file.complaints.join('\n'));
}

enum class Fault { Damaged, Unreadable, Unwritable };

TEST(Settings, AFileThatCannotBeReadOrWrittenLeavesTheDefaultsAndIsSaidOnce)
{
    for (Fault fault : {Fault::Damaged, Fault::Unreadable, Fault::Unwritable}) {
        SCOPED_TRACE(static_cast<int>(fault));
        SettingsFile file;
        QDir().mkpath(QFileInfo(file.path).absolutePath());
        const QByteArray damaged = "[Drawer\nOpen=false\n";
        switch (fault) {
        case Fault::Damaged: {
            QFile out(file.path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(damaged);
            break;
        }
        case Fault::Unreadable:
            // A folder where the file should be: unreadable as a file even
            // to root, who reads any file.
            ASSERT_TRUE(QDir().mkpath(file.path));
            break;
        case Fault::Unwritable: {
            // A file where its folder should be.
            file.path = file.dir.filePath(QStringLiteral("plain/corvantis.conf"));
            QFile plain(file.dir.filePath(QStringLiteral("plain")));
            ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
            break;
        }
        }
        Settings settings = file.open();
        EXPECT_TRUE(settings.value(QStringLiteral("Drawer/Open"), true).toBool()) << "the default";
        for (int i = 0; i < 3; ++i)
            settings.setValue(QStringLiteral("Edit/OwnDice"), i % 2 == 0);
        // What was set holds for the run, whatever became of the file.
        EXPECT_TRUE(settings.value(QStringLiteral("Edit/OwnDice")).toBool());
        ASSERT_EQ(file.complaints.size(), 1) << qPrintable(file.complaints.join('\n'));
        EXPECT_TRUE(file.complaints.front().contains(QDir::toNativeSeparators(file.path)))
            << qPrintable(file.complaints.front());

        switch (fault) {
        case Fault::Damaged: {
            // Set aside as it was, and a sound file in its place.
            QFile aside(file.path + QStringLiteral(".damaged"));
            ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
            EXPECT_EQ(aside.readAll(), damaged);
            file.complaints.clear();
            EXPECT_TRUE(file.open().value(QStringLiteral("Edit/OwnDice")).toBool());
            EXPECT_TRUE(file.complaints.isEmpty());
            break;
        }
        case Fault::Unreadable:
            EXPECT_TRUE(QFileInfo(file.path).isDir()) << "left as it was";
            break;
        case Fault::Unwritable:
            break;
        }
    }
}

QStringList numbered(const QTemporaryDir& dir, int first, int last)
{
    QStringList paths;
    for (int i = last; i >= first; --i)
        paths << dir.filePath(QStringLiteral("c%1.vcx2").arg(i));
    return paths;
}

TEST(RecentFiles, NewestFirstEachOnceTheLastTenKeptForTheNextRun)
{
    SettingsFile file;
    Settings settings = file.open();
    RecentFiles recent(settings);
    int changes = 0;
    QObject::connect(&recent, &RecentFiles::changed, [&] { ++changes; });
    for (int i = 1; i <= 12; ++i)
        recent.add(file.dir.filePath(QStringLiteral("c%1.vcx2").arg(i)));
    EXPECT_EQ(recent.paths(), numbered(file.dir, 3, 12));
    // Opened again, by another spelling of its path: to the top, once.
    recent.add(file.dir.path() + QStringLiteral("/sub/../c5.vcx2"));
    QStringList expected = numbered(file.dir, 3, 12);
    expected.removeAll(file.dir.filePath(QStringLiteral("c5.vcx2")));
    expected.prepend(file.dir.filePath(QStringLiteral("c5.vcx2")));
    EXPECT_EQ(recent.paths(), expected);
    recent.add(file.dir.filePath(QStringLiteral("c5.vcx2")));
    EXPECT_EQ(changes, 13) << "the same file on top again is no change";

    Settings next = file.open();
    EXPECT_EQ(RecentFiles(next).paths(), expected);

    recent.remove(file.dir.filePath(QStringLiteral("c5.vcx2")));
    expected.removeFirst();
    EXPECT_EQ(recent.paths(), expected);
    recent.clear();
    EXPECT_TRUE(recent.paths().isEmpty());
    Settings cleared = file.open();
    EXPECT_TRUE(RecentFiles(cleared).paths().isEmpty());
}

TEST(RecentFiles, AHandEditedListLosesItsBlanksAndRepeats)
{
    SettingsFile file;
    Settings settings = file.open();
    const QString a = file.dir.filePath(QStringLiteral("a.vcx2"));
    const QString b = file.dir.filePath(QStringLiteral("b.vcx2"));
    settings.setValue(QStringLiteral("RecentFiles"), QStringList{a, QStringLiteral(" "), a, b, QString()});
    EXPECT_EQ(RecentFiles(settings).paths(), QStringList({a, b}));
}

TEST(RecentFiles, LabelsNameTheFolderWhereTwoFilesShareAName)
{
    const QStringList labels = RecentFiles::labels(
        {"/home/u/Crew/Kira.vcx2", "/home/u/Old/Kira.vcx2", "/home/u/Jon & Ann.vcx2"});
    EXPECT_EQ(labels, QStringList({"Kira.vcx2 (Crew)", "Kira.vcx2 (Old)", "Jon & Ann.vcx2"}));
}

} // namespace
