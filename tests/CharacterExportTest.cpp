// One character exported as text, Markdown and JSON: the stat block as
// players write it, markup in a name kept from becoming markup, and JSON
// that other tools read by its documented fields. The driver's export
// picks the format by the file's extension.
#include "wizard/CharacterExport.h"
#include "tests/PlayRunner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <optional>

namespace {

// Builds one retired character with every exported field set except the special assignments, so
// the text export has to print its "none" line. The name holds Markdown emphasis markers, and the
// cash is large enough to need a thousands separator.
CharacterSummary retired()
{
    CharacterSummary s;
    s.name = QStringLiteral("Kira *Ace* Vance");
    s.title = QStringLiteral("Baroness");
    // Characteristics are ordered name/value pairs, and the UPP is their values joined in this
    // order: 7, A, 8, B, 9, B gives "7A8B9B".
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
    // The fate is printed word for word as the last text line, so its "6000" keeps no separator
    // while the Money line groups the same figure as "6,000".
    s.fate = QStringLiteral("Retired after 6 terms as Commodore, pension Cr 6000 a year");
    return s;
}

TEST(CharacterExport, AStatBlockAsPlayersWriteIt)
{
    // The text export keeps the asterisks exactly as given. Only the Markdown export has to
    // neutralise them.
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
    // The first Markdown line is bold, with each name asterisk backslash-escaped so it stays
    // literal. It ends in two spaces before the newline, which CommonMark reads as a hard line
    // break.
    EXPECT_TRUE(markdown.startsWith(QLatin1String("**Kira \\*Ace\\* Vance, Baroness**  \n"))) << qPrintable(markdown);
    // Each later field is a list item with a bold label followed by the same value text as the
    // plain export.
    EXPECT_TRUE(markdown.contains(QLatin1String("- **Skills:** Pilot-2, Vacc Suit-1\n")));
}

// The Markdown as CommonMark's reference parser reads it: how many of each
// element, and the text a reader sees.
struct Rendered {
    // Counts every start element cmark emits except the document root and the text and code nodes,
    // whose contents go into text instead.
    std::map<QString, int> elements; // "paragraph", "strong", "html_inline", …
    QString text;
};

// Gives nullopt when cmark cannot start, runs longer than ten seconds, exits non-zero, or prints
// malformed XML. A caller's ASSERT then stops the test instead of comparing partial results.
std::optional<Rendered> renderedByCmark(const QString& markdown)
{
    QProcess cmark;
    cmark.start(QStringLiteral("cmark"), {"--to", "xml"});
    if (!cmark.waitForStarted())
        return std::nullopt;
    cmark.write(markdown.toUtf8());
    // Closing stdin tells cmark its input is complete. Without it cmark waits for more and the
    // ten-second wait times out.
    cmark.closeWriteChannel();
    if (!cmark.waitForFinished(10000) || cmark.exitCode() != 0)
        return std::nullopt;
    Rendered rendered;
    QXmlStreamReader xml(cmark.readAllStandardOutput());
    while (!xml.atEnd()) {
        xml.readNext();
        // End elements, whitespace tokens and the root that every output has are skipped, so only
        // real Markdown structure is counted.
        if (!xml.isStartElement() || xml.name() == QLatin1String("document"))
            continue;
        const QString name = xml.name().toString();
        // readElementText consumes up to the element's end tag, so a text or code node adds its
        // characters and is never counted as an element. Code is included so that text inside a
        // code span still shows up as read.
        if (name == QLatin1String("text") || name == QLatin1String("code"))
            rendered.text += xml.readElementText();
        else
            ++rendered.elements[name];
    }
    if (xml.hasError())
        return std::nullopt;
    return rendered;
}

// A character with the same text in every field that comes from its file.
CharacterSummary filledWith(const QString& text)
{
    // Starting from retired() keeps the numeric fields such as cash and pension, which never come
    // from free text.
    CharacterSummary s = retired();
    for (QString* field : {&s.name, &s.title, &s.age, &s.navy, &s.branch, &s.rank, &s.term, &s.fate})
        *field = text;
    // Only the first characteristic's value is replaced. The rest keep the sample's digits, so the
    // UPP mixes the text with them.
    s.characteristics[0].second = text;
    s.skills = {{text, 2}};
    s.decorations = {{text, 1}};
    s.specialAssignments = {{text, 1}};
    s.benefits = {{text, 1}};
    return s;
}

// Names from a hostile file: none of them may turn into HTML, a link, a
// picture or emphasis, and none may start a block of its own; each reads
// as it stands (its line breaks as spaces).
TEST(CharacterExport, MarkdownOfHostileTextsRendersAsTheirText)
{
    // Skipped rather than failed when no cmark executable is on PATH.
    if (QStandardPaths::findExecutable(QStringLiteral("cmark")).isEmpty())
        GTEST_SKIP() << "cmark is not installed (the Makefile's setup installs it)";
    // The all-"Plain" character sets the element counts a harmless text yields. Any extra
    // emphasis, html_inline, heading, list, block quote or code block from a hostile text then
    // shows up as a difference in the map.
    const auto plain = renderedByCmark(character_export::markdown(filledWith(QStringLiteral("Plain"))));
    ASSERT_TRUE(plain);
    // Each entry aims at a different construct: raw HTML, a new block after a blank line or a lone
    // CR, list and heading markers, block quotes, code spans and fences, links, images, emphasis,
    // entity references, comments, autolinks, a trailing backslash, table pipes and strikethrough.
    const char* hostile[] = {
        "<img src=x onerror=alert(1)>",
        "Kira\n\n<img src=x onerror=alert(1)>",
        "Kira\r\n# Heading",
        "Kira\r- item",
        "Kira\n    indented code",
        "- item",
        "+ item",
        "1. item",
        "7) item",
        "===",
        "---",
        "> quote",
        "   * starred",
        "`code` and ``` fence",
        "`<img src=x onerror=alert(1)>`",
        "[link](javascript:alert(1))",
        "![picture](/dev/zero)",
        "*emphasis* _under_ **strong**",
        "&lt;img src=x&gt; &amp; &#60;",
        "<!-- comment -->",
        "<https://example.org>",
        "ends in a backslash\\",
        "a | table | row",
        "~~struck~~",
    };
    for (const char* text : hostile) {
        SCOPED_TRACE(text);
        const QString markdown = character_export::markdown(filledWith(QString::fromUtf8(text)));
        const auto rendered = renderedByCmark(markdown);
        ASSERT_TRUE(rendered);
        EXPECT_EQ(rendered->elements, plain->elements) << qPrintable(markdown);
        // The text as a reader should see it: each CRLF, CR or LF becomes one space and runs of
        // whitespace collapse, so "Kira\r\n# Heading" becomes "Kira # Heading". The test checks
        // containment because the rendered text also holds every other field and the labels.
        const QString asRead = QString::fromUtf8(text).replace(QRegularExpression("\\r\\n|[\\r\\n]"), " ").simplified();
        // Because the comparison is against the literal input, "&lt;img src=x&gt;" passes only if
        // the reader sees those characters rather than decoded angle brackets.
        EXPECT_TRUE(rendered->text.simplified().contains(asRead)) << qPrintable(rendered->text);
    }
}

TEST(CharacterExport, JsonCarriesTheDocumentedFields)
{
    // If the bytes are not a JSON object, object() is empty and each field check below fails on
    // its own.
    const QJsonObject o = QJsonDocument::fromJson(character_export::json(retired())).object();
    EXPECT_EQ(o.value("schema").toString(), "corvantis-character/1");
    EXPECT_EQ(o.value("upp").toString(), "7A8B9B");
    EXPECT_EQ(o.value("characteristics").toObject().value("Social Standing").toString(), "B");
    // Age and terms are strings in the summary but numbers in the JSON: "42" becomes 42 and "6"
    // becomes 6.
    EXPECT_EQ(o.value("age").toInt(), 42);
    EXPECT_EQ(o.value("terms").toInt(), 6);
    EXPECT_EQ(o.value("skills").toArray().at(0).toObject(), (QJsonObject{{"name", "Pilot"}, {"level", 2}}));
    // Skills carry a "level" but decorations carry a "count", each as an array of objects in the
    // summary's order.
    EXPECT_EQ(o.value("decorations").toArray().at(0).toObject(), (QJsonObject{{"name", "MCUF"}, {"count", 2}}));
    EXPECT_EQ(o.value("pension").toInt(), 6000);
    EXPECT_EQ(o.value("state").toString(), "Retired");
}

TEST(CharacterExport, TheDriverExportsByExtension)
{
    const QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("k"));
    // The script names the character, rolls it, and then exports four times to the temporary base
    // path with different suffixes. The fixed seed makes the roll repeatable.
    const PlayRun run = playScript(QStringLiteral(
                                       "name Kira\nroll\nexport %1.txt\nexport %1.md\nexport %1.json\nexport %1.pdf\n")
                                       .arg(base)
                                       .toUtf8(),
                                   {"--seed", "4"});
    // The refused .pdf export on the script's sixth line makes the run exit with 3. The loop below
    // shows the three earlier exports still left their files.
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QLatin1String("line 6: export writes a .txt, .md or .json file"))) << qPrintable(run.err);
    // Each file is only checked to hold the name. The per-format content is covered by the tests
    // above.
    for (const char* suffix : {".txt", ".md", ".json"}) {
        QFile file(base + QLatin1String(suffix));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << suffix;
        EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QLatin1String("Kira"))) << suffix;
    }
}

} // namespace
