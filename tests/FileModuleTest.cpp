// Saving the character on screen and opening it again, on the real handlers
// and store: whole careers round-tripped, the counts re-added, the file that
// cannot be read, and the save that cannot be written.
#include "batch/PlayHost.h"
#include "charfile/CharacterFile.h"
#include "engine/Characteristics.h"
#include "play/AutoPlayer.h"
#include "tests/Fixtures.h"
#include "tests/MainInternals.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"
#include "wizard/Session.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// A file that cannot be opened reads as the marker "<unreadable>" rather than as empty bytes, so
// two missing files never compare as equal contents.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The ASSERT only leaves this helper when the open fails; the calling test then goes on with the
// file unwritten.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What an open restores, as one comparable text.
QString restored(Main& main)
{
    // Gathers numbers, flags, field texts, the tech level, the four lists, the log and its bold
    // line indexes into one JSON text, so a single EXPECT_EQ compares everything and a mismatch
    // prints as readable text.
    QJsonObject state;
    CharacterStore& store = storeOf(main);
    for (Number name : {Number::Strength, Number::Dexterity, Number::Endurance, Number::Intelligence, Number::Education,
                        Number::Social, Number::Age, Number::Cash, Number::Pension, Number::Rank})
        state.insert(QString("int ") + attributeName(name), store.GetInt(name));
    for (Flag name : {Flag::College, Flag::Honors, Flag::Retired, Flag::Pension, Flag::Officer, Flag::Academy})
        state.insert(QString("bool ") + attributeName(name), store.GetBool(name));
    for (const char* field : {"NameText", "NobilityText", "StrText", "DexText", "EndText", "IntText", "EduText", "SocText",
                              "AgeText", "NavyText", "BranchText", "TermText", "RankText"})
        state.insert(field, main.fieldText(field));
    state.insert("tl", main.homeTechLevelText());
    // Turns a list into "name=count" entries joined by commas; a Pilot skill at level 3 becomes
    // "Pilot=3".
    const auto rows = [](const std::vector<ListEntry>& list) {
        QStringList texts;
        for (const auto& [name, count] : list)
            texts << name + "=" + QString::number(count);
        return texts.join(",");
    };
    state.insert("skills", rows(store.SkillRows()));
    state.insert("awards", rows(store.DecorationRows()));
    state.insert("assignments", rows(store.SARows()));
    state.insert("benefits", rows(store.BenefitRows()));
    state.insert("log", main.log().text());
    QStringList bold;
    for (int line : main.log().boldLines())
        bold << QString::number(line);
    // Bold indexes come out of a set, so they are sorted (as strings) to make both sides list them
    // in the same order.
    bold.sort();
    state.insert("bold", bold.join(","));
    return QString::fromUtf8(QJsonDocument(state).toJson());
}

// Plays 40 careers from seed 500; for each one it saves, checks that saving changed nothing, opens
// the file again, checks the character, the final page and the creation date, then saves again and
// compares the bytes of both files.
TEST(FileRoundTrip, WholeCareersComeBackAsTheyWereSaved)
{
    TempCharacterDb db;
    QTemporaryDir dir;
    int officers = 0;
    int enlisted = 0;
    AutoOptions options;
    options.seed = 500;
    options.count = 40;
    options.quiet = true;
    options.inspect = [&](Main& main, int index, std::uint64_t seed) {
        // A fixed date makes the creation date known and lets the second save match the first byte
        // for byte.
        fileOf(main).today = [] { return QStringLiteral("12/11/26"); };
        // Counting officers and enlisted characters shows that both kinds of career were
        // round-tripped.
        officers += storeOf(main).GetBool(Flag::Officer);
        enlisted += !storeOf(main).GetBool(Flag::Officer) && !main.fieldText("NavyText").isEmpty();
        const QString first = dir.filePath(QString("first-%1.vcx2").arg(index));
        const QString second = dir.filePath(QString("second-%1.vcx2").arg(index));
        const QString before = restored(main);
        main.action([&] { EXPECT_TRUE(fileOf(main).DoSave(first)); });
        EXPECT_EQ(restored(main), before) << "saving changed the character, seed " << seed;
        main.action([&] { fileOf(main).DoOpen(first); });
        EXPECT_EQ(restored(main), before) << "seed " << seed;
        EXPECT_EQ(main.form().currentPage(), Page::Final);
        EXPECT_EQ(fileOf(main).creation_date, "12/11/26");
        main.action([&] { fileOf(main).DoSave(second); });
        EXPECT_EQ(readAll(second), readAll(first)) << "seed " << seed;
    };
    // playAuto must return false here for the run to pass.
    ASSERT_FALSE(playAuto(builtResources(), db.path(), options));
    EXPECT_GT(officers, 0);
    EXPECT_GT(enlisted, 0);
}

class FileModuleTest : public ::testing::Test {
protected:
    FileModuleTest()
    {
        // Reseeding with 9 makes the session's rolls repeat on every run; today returns the fixed
        // "today" that later tests read back as the sheet date.
        dice.reseed(9);
        fileOf(main).today = [] { return QStringLiteral("today"); };
    }

    QString path(const char* name) const { return dir.filePath(name); }

    // A file of the sample character, with text replaced as given.
    QString sampleFile(const char* name, std::initializer_list<std::pair<const char*, const char*>> edits = {})
    {
        // Builds the record, serialises it with charfile::write and then replaces exact substrings
        // in the text, so a test can change the schema, UWP or noble title; an edit that matches
        // nothing leaves the file as it was.
        CharacterRecord r;
        r.creationDate = "1/2/25";
        r.modificationDate = "3/4/25";
        r.name = "Kira Vance";
        // Characteristics are written as Hx digits: "A" is Dexterity 10, which the open turns back
        // into the number 10.
        r.characteristics = {"7", "A", "8", "9", "9", "6"};
        r.age = "30";
        r.homeTechLevel = 12;
        r.navy = "Imperial";
        r.skills = {{"Pilot", 3}};
        r.possessions = {{"Middle Passage", 2}, {"Rovanteers' Aid", 3}};
        r.log = "Age=18\nTerm 1 Assignment 1\nend\n";
        QString text = QString::fromUtf8(charfile::write(r));
        for (const auto& [from, to] : edits)
            text.replace(from, to);
        writeAll(path(name), text.toUtf8());
        return path(name);
    }

    void open(const QString& file)
    {
        main.action([&] { fileOf(main).DoOpen(file); });
    }

    TempCharacterDb db;
    QTemporaryDir dir;
    // session must be built before dice and main, which are references into it; member order
    // guarantees that.
    PlayHost host;
    Session session{{builtResources(), db.path()}, host};
    Dice& dice = session.dice();
    Main& main = session.main();
};

TEST_F(FileModuleTest, CountsAreReAddedOneByOne)
{
    // A level of 3 and counts of 2 come back whole, but the second and third Rovanteers' Aid are
    // refused as they are re-added, so its count ends at 1.
    open(sampleFile("kira.vcx2"));
    ASSERT_TRUE(host.messages.isEmpty()) << qPrintable(host.messages.join("\n"));
    EXPECT_EQ(storeOf(main).SkillLevel("Pilot"), 3);
    EXPECT_EQ(storeOf(main).BenefitRows(), (std::vector<ListEntry>{{"Middle Passage", 2}, {"Rovanteers' Aid", 1}}));
    EXPECT_EQ(storeOf(main).GetInt(Number::Intelligence), 9);
    EXPECT_EQ(main.fieldText("DexText"), "A");
    EXPECT_EQ(storeOf(main).GetInt(Number::Dexterity), 10);
    EXPECT_EQ(storeOf(main).GetInt(Number::Age), 30);
    // The lines the additions logged are replaced by the file's log, whose
    // yearly headings are bold again.
    EXPECT_EQ(main.log().lines(), QStringList({"Age=18", "Term 1 Assignment 1", "end"}));
    EXPECT_EQ(main.log().boldLines(), QSet<int>({1}));
    EXPECT_EQ(main.sheetData().date, "1/2/25");
}

TEST_F(FileModuleTest, TheHomeTechLevelTakesTheNearestRow)
{
    struct Case {
        const char* uwp;
        const char* row;
    };
    // C and F give rows 12 and 15, 7 gives 7, and 3, Z and a UWP too short for the digit all end
    // on row 7; none of these cases raises a message.
    for (const Case& c : {Case{"0000000C", "12"}, Case{"0000000F", "15"}, Case{"00000007", "7"}, Case{"00000003", "7"},
                          Case{"0000000Z", "7"}, Case{"000", "7"}}) {
        open(sampleFile("tl.vcx2", {{"UWP=\"0000000C\"", (QString("UWP=\"") + c.uwp + "\"").toUtf8().constData()}}));
        EXPECT_EQ(main.homeTechLevelText(), c.row) << c.uwp;
    }
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(FileModuleTest, AFileThatCannotBeReadLeavesTheCharacterOnScreenAsItWas)
{
    struct Case {
        QString file;
        QString message;
    };
    // The first 300 bytes of a good file make an XML document that ends early.
    const QString truncated = path("truncated.vcx2");
    writeAll(truncated, readAll(sampleFile("whole.vcx2")).left(300));
    // A good character is opened first, so each failure below can be checked against it.
    open(sampleFile("good.vcx2"));
    ASSERT_EQ(storeOf(main).SkillLevel("Pilot"), 3);
    const QString before = restored(main);
    const Page page = main.form().currentPage();
    // Four failures: an unknown schema, truncated XML, an absent file and a folder; each must
    // raise exactly one message and leave the character, the page and the creation date unchanged.
    for (const Case& c :
         {Case{sampleFile("schema.vcx2", {{"schema=\"1\"", "schema=\"2\""}}), "Expected document type: 1, got type: 2"},
          Case{truncated, "\u201Ctruncated.vcx2\u201D is not well-formed XML: Premature end of document"},
          Case{path("absent.vcx2"), "Could not open \u201C"
                                    "absent.vcx2\u201D: No such file or directory."},
          Case{dir.path() + "/", "Could not open \u201C" + dir.path() + "/\u201D: it is a folder."}}) {
        host.messages.clear();
        open(c.file);
        ASSERT_EQ(host.messages.size(), 1) << qPrintable(c.file);
        EXPECT_TRUE(host.messages[0].startsWith(c.message)) << qPrintable(host.messages[0]);
        EXPECT_EQ(restored(main), before);
        EXPECT_EQ(main.form().currentPage(), page);
        EXPECT_EQ(fileOf(main).creation_date, "1/2/25");
    }
}

TEST_F(FileModuleTest, OpeningASecondFileReplacesEverything)
{
    open(sampleFile("first.vcx2"));
    // The second file differs in both dates and the skill, so any leftover from the first would
    // show.
    open(sampleFile("second.vcx2", {{"1/2/25", "5/6/27"}, {"3/4/25", "7/8/27"}, {"Pilot", "Navigation"}}));
    EXPECT_EQ(fileOf(main).creation_date, "5/6/27");
    EXPECT_EQ(fileOf(main).modification_date, "7/8/27");
    EXPECT_EQ(storeOf(main).SkillRows(), (std::vector<ListEntry>{{"Navigation", 3}}));
    // Pressing UPPButton starts a new character: the creation date is cleared and the sheet takes
    // its date from the today stub.
    main.press(ctl::UPPButton);
    EXPECT_EQ(fileOf(main).creation_date, "");
    EXPECT_EQ(main.sheetData().date, "today");
}

// The file keeps no sex; its noble title tells it, and a file without a
// title leaves the sex the player chose.
TEST_F(FileModuleTest, TheNobleTitleSelectsTheSex)
{
    struct Case {
        int before; // SexRadioButton selected before the open
        const char* title;
        int after;
    };
    // A female title selects index 1 and a male title index 0; an empty title or "Admiral", which
    // is not a noble title, leaves the earlier selection as it was.
    for (const Case& c : {Case{0, "Dame", 1}, Case{1, "Baron", 0}, Case{0, "Duchess", 1}, Case{1, "", 1}, Case{0, "", 0},
                          Case{1, "Admiral", 1}}) {
        SCOPED_TRACE(c.title);
        main.select(ctl::SexRadioButton, c.before);
        open(sampleFile("titled.vcx2",
                        {{"noble_title=\"\"", QStringLiteral("noble_title=\"%1\"").arg(c.title).toUtf8().constData()}}));
        // The title appears in the field verbatim, including "Admiral".
        EXPECT_EQ(main.form().at(ctl::NobilityText).caption(), c.title);
        EXPECT_EQ(main.form().selectedIndex(ctl::SexRadioButton), c.after);
    }
}

TEST_F(FileModuleTest, TheSuggestedNameFollowsNameThenNavy)
{
    // Characteristics 7, 10, 8, 9, 9, 6 show as "7A8996" in the names suggested without a
    // character name.
    const int upp[6] = {7, 10, 8, 9, 9, 6};
    for (int i = 0; i < 6; ++i)
        storeOf(main).SaveInt(Characteristics[i].attribute, upp[i]);
    struct Case {
        const char* name;
        const char* navy;
        const char* suggested;
    };
    // The name wins; without it the navy prefixes "Navy Character" and the UPP. A slash, newline,
    // carriage return and tab each become "-", so "Kira\nVance\r\tII" gives "Kira-Vance--II".
    for (const Case& c :
         {Case{"Kira Vance", "Imperial", "Kira Vance.vcx2"}, Case{"", "Imperial", "Imperial Navy Character 7A8996.vcx2"},
          Case{"", "", "Navy Character 7A8996.vcx2"}, Case{"A/B", "", "A-B.vcx2"},
          Case{"Kira\nVance\r\tII", "", "Kira-Vance--II.vcx2"}}) {
        main.setFieldText("NameText", c.name);
        main.setFieldText("NavyText", c.navy);
        EXPECT_EQ(fileOf(main).suggestedFileName(), c.suggested);
    }
}

TEST_F(FileModuleTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    main.press(ctl::UPPButton);
    // 2000 long lines push the character file well past the 65536-byte limit set below.
    for (int i = 0; i < 2000; ++i)
        main.appendLog(QString("a long log line %1 to make the file larger than the limit below").arg(i));
    const QString target = path("kept.vcx2");
    writeAll(target, "the old file");

    // A disk that fills up part-way through: the file size limit fails the
    // write as a full disk would. It is set above what the database's
    // shared-memory file needs, below the character file's size.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 65536;
    setrlimit(RLIMIT_FSIZE, &small);
    bool saveResult = true;
    main.action([&] { saveResult = fileOf(main).DoSave(target); });
    // The old limit is restored right after the save, so the later saves and reads in this test
    // are not capped.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(saveResult);
    EXPECT_EQ(readAll(target), "the old file");
    ASSERT_EQ(host.messages.size(), 1) << qPrintable(host.messages.join("\n"));
    EXPECT_TRUE(
        host.messages[0].startsWith("Could not save \u201Ckept.vcx2\u201D in " + QDir::toNativeSeparators(dir.path()) + ": "))
        << qPrintable(host.messages[0]);
    EXPECT_TRUE(host.messages[0].endsWith("Any file of that name there is unchanged.")) << qPrintable(host.messages[0]);
    // Only kept.vcx2 may remain in the folder, so no partial or temporary file may be left after
    // the failure.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"kept.vcx2"})) << "a temporary file was left behind";

    host.messages.clear();
    // A path inside a folder that does not exist also fails with one message naming the file and
    // its folder.
    main.action([&] { saveResult = fileOf(main).DoSave(path("no such folder/x.vcx2")); });
    EXPECT_FALSE(saveResult);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith("Could not save \u201Cx.vcx2\u201D in ")) << qPrintable(host.messages[0]);

    host.messages.clear();
    // Once the limit is back, the same save succeeds and replaces the old text with an XML file.
    main.action([&] { saveResult = fileOf(main).DoSave(target); });
    EXPECT_TRUE(saveResult);
    EXPECT_TRUE(readAll(target).startsWith("<?xml"));
}

// A save that the reader would refuse, or a path that names no file, writes
// nothing and says why; the old file stays.
TEST_F(FileModuleTest, ASaveThatCouldNotBeOpenedAgainIsNotWritten)
{
    main.press(ctl::UPPButton);
    const QString target = path("kept.vcx2");
    writeAll(target, "the old file");
    struct Case {
        QString name;
        QString path;
        QString message;
    };
    // A name of 600000 "é" characters makes a file that the save reads back and refuses; a path
    // ending in "/" names a folder. Each case must fail with one message and leave the old file's
    // bytes as they were.
    for (const Case& c :
         {Case{QString(600'000, QChar(0x00E9)), target,
               "Could not save \u201Ckept.vcx2\u201D in " + QDir::toNativeSeparators(dir.path()) +
                   ": the file could not be opened again, since at 120"},
          Case{"Kira", dir.path() + "/", "Could not save \u201C" + dir.path() + "/\u201D: that names a folder, not a file."}}) {
        main.setFieldText("NameText", c.name);
        host.messages.clear();
        bool saved = true;
        main.action([&] { saved = fileOf(main).DoSave(c.path); });
        EXPECT_FALSE(saved);
        ASSERT_EQ(host.messages.size(), 1);
        EXPECT_TRUE(host.messages[0].startsWith(c.message)) << qPrintable(host.messages[0]);
        EXPECT_EQ(readAll(target), "the old file");
    }
    // Neither refused save may leave any other file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"kept.vcx2"}));
}

} // namespace
