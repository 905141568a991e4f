// One character exported as text, Markdown and JSON: the stat block as
// players write it, markup in a name kept from becoming markup, and JSON
// that other tools read by its documented fields. The driver's export
// picks the format by the file's extension.
#include "wizard/CharacterExport.h"
#include "tests/PlayRunner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

CharacterSummary retired()
{
    CharacterSummary s;
    s.name = QStringLiteral("Kira *Ace* Vance");
    s.title = QStringLiteral("Baroness");
    s.characteristics = {{"Strength", "7"},     {"Dexterity", "A"}, {"Endurance", "8"},
                         {"Intelligence", "B"}, {"Education", "9"}, {"Social Standing", "B"}};
    s.age = QStringLiteral("42");
    s.navy = QStringLiteral("Imperial");
    s.branch = QStringLiteral("Line");
    s.rank = QStringLiteral("Commodore");
    s.term = QStringLiteral("6");
    s.skills = {{"Pilot", 2}, {"Vacc Suit", 1}};
    s.decorations = {{"MCUF", 2}};
    s.benefits = {{"Low Passage", 1}};
    s.cash = 25000;
    s.pension = 6000;
    s.state = QStringLiteral("Retired");
    s.fate = QStringLiteral("Retired after 6 terms as Commodore, pension Cr 6000 a year");
    return s;
}

TEST(CharacterExport, AStatBlockAsPlayersWriteIt)
{
    EXPECT_EQ(character_export::text(retired()).toStdString(), "Kira *Ace* Vance, Baroness\n"
                                                               "UPP 7A8B9B, age 42\n"
                                                               "Imperial Navy, Line, Commodore, 6 terms\n"
                                                               "Skills: Pilot-2, Vacc Suit-1\n"
                                                               "Decorations: MCUF-2\n"
                                                               "Special assignments: none\n"
                                                               "Benefits: Low Passage\n"
                                                               "Money: Cr 25,000; pension Cr 6,000 a year\n"
                                                               "Retired after 6 terms as Commodore, pension Cr 6000 a year\n");
    const QString markdown = character_export::markdown(retired());
    EXPECT_TRUE(markdown.startsWith(QLatin1String("**Kira \\*Ace\\* Vance, Baroness**  \n"))) << qPrintable(markdown);
    EXPECT_TRUE(markdown.contains(QLatin1String("- **Skills:** Pilot-2, Vacc Suit-1\n")));
}

TEST(CharacterExport, JsonCarriesTheDocumentedFields)
{
    const QJsonObject o = QJsonDocument::fromJson(character_export::json(retired())).object();
    EXPECT_EQ(o.value("schema").toString(), "corvantis-character/1");
    EXPECT_EQ(o.value("upp").toString(), "7A8B9B");
    EXPECT_EQ(o.value("characteristics").toObject().value("Social Standing").toString(), "B");
    EXPECT_EQ(o.value("age").toInt(), 42);
    EXPECT_EQ(o.value("terms").toInt(), 6);
    EXPECT_EQ(o.value("skills").toArray().at(0).toObject(), (QJsonObject{{"name", "Pilot"}, {"level", 2}}));
    EXPECT_EQ(o.value("decorations").toArray().at(0).toObject(), (QJsonObject{{"name", "MCUF"}, {"count", 2}}));
    EXPECT_EQ(o.value("pension").toInt(), 6000);
    EXPECT_EQ(o.value("state").toString(), "Retired");
}

TEST(CharacterExport, TheDriverExportsByExtension)
{
    const QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("k"));
    const PlayRun run = playScript(QStringLiteral(
                                       "name Kira\nroll\nexport %1.txt\nexport %1.md\nexport %1.json\nexport %1.pdf\n")
                                       .arg(base)
                                       .toUtf8(),
                                   {"--seed", "4"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QLatin1String("line 6: export writes a .txt, .md or .json file"))) << qPrintable(run.err);
    for (const char* suffix : {".txt", ".md", ".json"}) {
        QFile file(base + QLatin1String(suffix));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << suffix;
        EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QLatin1String("Kira"))) << suffix;
    }
}

} // namespace
