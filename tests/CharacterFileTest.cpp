// The character file on its own: what is written where, how values are
// encoded, and how the reader treats files it did not write.
#include "charfile/CharacterFile.h"
#include "charfile/SafeXml.h"
#include "engine/Hex.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using charfile::read;
using charfile::write;

// Sets every field to a value other than its default and puts two entries in most lists, so any
// value lost or reordered in a round trip shows.
CharacterRecord sample()
{
    CharacterRecord r;
    r.creationDate = r.modificationDate = "3/4/26";
    r.name = "Kira Vance";
    r.nobleTitle = "Baroness";
    // Characteristics are single hex digits, the same form that unhx reads back.
    r.characteristics = {"C", "7", "8", "9", "A", "B"};
    r.age = "34";
    r.collegeGrad = true;
    r.collegeHonors = true;
    r.cash = 25000;
    r.retired = true;
    r.pension = true;
    r.pensionAmount = 4000;
    r.homeTechLevel = 10;
    r.navy = "Imperial";
    r.branch = "Line";
    r.terms = "4";
    r.officer = true;
    r.rank = "Commander";
    r.rankNumber = 5;
    r.assignments = {{"Recruiting", 2}, {"Attache", 1}};
    r.awards = {{"MCUF", 1}};
    r.skills = {{"Pilot", 3}, {"Vacc Suit", 1}};
    // The apostrophe in a possession name must survive writing and reading inside a double-quoted
    // attribute.
    r.possessions = {{"Middle Passage", 2}, {"Rovanteers' Aid", 1}};
    r.log = "Age=18\nTerm 0 Assignment 0\n";
    return r;
}

// Writes the record and decodes the UTF-8 so that the tests can search the text. Each call writes
// afresh, so changes made to a copy of sample() show.
QString xml(const CharacterRecord& r = sample())
{
    return QString::fromUtf8(write(r));
}

// The value of one attribute of the first element with that name.
QString attributeOf(const QString& text, const QString& element, const QString& attribute)
{
    // The word boundary after the element name keeps "skill" from matching "<skills". The
    // whitespace required before the attribute keeps "rank_number" from matching the tail of
    // "rovanteer_rank_number". When there is no match, the function returns the marker "<absent>".
    const QRegularExpression re("<" + element + "\\b[^>]*\\s" + attribute + "=\"([^\"]*)\"");
    const auto match = re.match(text);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<absent>");
}

TEST(CharacterFileFormat, EncodesValuesAsTheFileCarriesThem)
{
    struct Case {
        int value;
        const char* hex;
    };
    // Hx gives a single uppercase hex digit and clamps its input: -1 gives "0" and 16 gives "F".
    for (const Case& c : {Case{-1, "0"}, Case{0, "0"}, Case{9, "9"}, Case{12, "C"}, Case{15, "F"}, Case{16, "F"}})
        EXPECT_EQ(Hx(c.value), c.hex) << c.value;

    struct Text {
        const char* text;
        int unhx;
        int decimal;
    };
    // unhx takes only one uppercase hex digit: "C" gives 12, while "c" and "10" give 0. leadingInt
    // reads a leading signed decimal: "42 years" gives 42 and "x5" gives 0. Out-of-range values
    // saturate, so "99999999999" gives 2147483647.
    for (const Text& t :
         {Text{"C", 12, 0}, Text{"c", 0, 0}, Text{"7", 7, 7}, Text{"", 0, 0}, Text{"10", 0, 10}, Text{"42 years", 0, 42},
          Text{"-7", 0, -7}, Text{"x5", 0, 0}, Text{"99999999999", 0, 2147483647}, Text{"-99999999999", 0, -2147483647 - 1}}) {
        EXPECT_EQ(charfile::unhx(t.text), t.unhx) << t.text;
        EXPECT_EQ(charfile::leadingInt(t.text), t.decimal) << t.text;
    }
}

TEST(CharacterFileFormat, WritesElementsAndAttributesInTheirOrder)
{
    const QString text = xml();
    // The output starts with the XML declaration, then the root, then file_info indented by two
    // spaces.
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<character_file>\n  <file_info "));
    // Each tag is searched for from one past the previous match, so repeated tags such as "<world
    // " must appear as often as listed and in sequence. The trailing space keeps "<world " apart
    // from "<worlds".
    const QStringList order = {"<file_info",   "<character ",  "<worlds",      "<world ",      "<world ",
                               "<career",      "<service",     "<assignments", "<assignment ", "<assignment ",
                               "<awards",      "<award ",      "<skills",      "<skill ",      "<skill ",
                               "<possessions", "<possession ", "<possession ", "<creation_log"};
    qsizetype at = 0;
    for (const QString& tag : order) {
        const qsizetype next = text.indexOf(tag, at);
        // indexOf returns -1 for a missing tag, which is below `at`, so a missing tag fails here
        // just as a misplaced one does.
        ASSERT_GE(next, at) << qPrintable(tag) << " out of order";
        at = next + 1;
    }
    QRegularExpression attributes("<character ([^>]*)>");
    QStringList names;
    // Collects the attribute names of the <character> start tag in the order they were written.
    for (const auto& m : QRegularExpression("(\\w+)=\"").globalMatch(attributes.match(text).captured(1)))
        names << m.captured(1);
    EXPECT_EQ(names, QStringList({"name", "noble_title", "str", "dex", "end", "int", "edu", "soc", "age", "apparent_age",
                                  "counter_ID", "college_grad", "college_honors", "cash", "retired", "pension",
                                  "pension_amount", "VLB_member", "psionics_trained"}));
    EXPECT_EQ(attributeOf(text, "character", "str"), "C");
    // sample() sets none of these attributes, so they show what is written by default:
    // apparent_age comes out as the age 34, counter_ID comes out empty, and psionics_trained comes
    // out as "No".
    EXPECT_EQ(attributeOf(text, "character", "apparent_age"), "34");
    EXPECT_EQ(attributeOf(text, "character", "counter_ID"), "");
    EXPECT_EQ(attributeOf(text, "character", "psionics_trained"), "No");
    // The first world carries the home tech level, 10, as its last hex digit A. The discharge
    // world has empty place attributes.
    EXPECT_EQ(attributeOf(text, "world", "UWP"), "0000000A");
    EXPECT_TRUE(text.contains("type=\"Discharge\" sector=\"\" subsector=\"\" hex_number=\"\" UWP=\"00000000\""));
    // attributeOf reads the first matching element, so "2" is Recruiting's number and "3" is
    // Pilot's level. This shows that list order is kept.
    EXPECT_EQ(attributeOf(text, "assignment", "number"), "2");
    EXPECT_EQ(attributeOf(text, "skill", "level"), "3");
}

TEST(CharacterFileFormat, EmptyListsAreStillWritten)
{
    // Empty lists are still written as self-closing elements, so a reader that finds children by
    // position does not shift.
    CharacterRecord r = sample();
    r.assignments.clear();
    r.awards.clear();
    r.skills.clear();
    r.possessions.clear();
    const QString text = xml(r);
    for (const char* empty : {"<assignments/>", "<awards/>", "<skills/>", "<possessions/>"})
        EXPECT_TRUE(text.contains(empty)) << empty;
    // The file name passed to read appears only in error messages.
    const auto back = read(text.toUtf8(), "x.vcx2");
    ASSERT_TRUE(back.record) << qPrintable(back.error);
    EXPECT_TRUE(back.record->awards.empty());
}

TEST(CharacterFileFormat, TheSecondRankNumberFollowsTheRank)
{
    struct Case {
        bool officer;
        int rank;
        const char* written;
    };
    // For officers, rank 1 or 2 is written as 1, ranks 3 to 7 as one less, and ranks 8 to 10 as 6.
    // Rank 0 or 11 leaves the attribute out. Non-officers always get "0", and rank_number itself
    // is always written unchanged.
    for (const Case& c : {Case{true, 1, "1"}, Case{true, 2, "1"}, Case{true, 3, "2"}, Case{true, 6, "5"}, Case{true, 7, "6"},
                          Case{true, 8, "6"}, Case{true, 10, "6"}, Case{true, 0, "<absent>"}, Case{true, 11, "<absent>"},
                          Case{false, 3, "0"}, Case{false, 0, "0"}}) {
        CharacterRecord r = sample();
        r.officer = c.officer;
        r.rankNumber = c.rank;
        const QString text = xml(r);
        EXPECT_EQ(attributeOf(text, "service", "rank_number"), QString::number(c.rank));
        EXPECT_EQ(attributeOf(text, "service", "rovanteer_rank_number"), c.written) << c.officer << " rank " << c.rank;
    }
}

TEST(CharacterFileFormat, ReadsBackWhatItWrote)
{
    CharacterRecord r = sample();
    // The quote, angle brackets and ampersand all need escaping in an attribute. A raw tab would
    // also be read back as a space under XML attribute-value normalisation, so it must be written
    // as a character reference.
    r.name = "Kira \"Ace\" <Vance> & Co\ttab";
    // The leading spaces, the CRLF and the blank line must come back exactly. An XML parser turns
    // a raw CRLF into LF, so the CR has to be escaped to survive.
    r.log = "Age=18\n  indented line\r\nquote \" amp & lt < gt >\n\nafter a blank line\n";
    const auto back = read(write(r), "x.vcx2");
    ASSERT_TRUE(back.record) << qPrintable(back.error);
    const CharacterRecord& b = *back.record;
    EXPECT_EQ(b.name, r.name);
    EXPECT_EQ(b.log, r.log);
    EXPECT_EQ(b.characteristics, r.characteristics);
    EXPECT_EQ(b.creationDate, "3/4/26");
    EXPECT_EQ(b.homeTechLevel, 10);
    EXPECT_EQ(b.skills, r.skills);
    EXPECT_EQ(b.possessions, r.possessions);
    EXPECT_EQ(b.assignments, r.assignments);
    EXPECT_EQ(b.awards, r.awards);
    EXPECT_TRUE(b.collegeHonors && b.pension && b.officer && b.retired);
    EXPECT_EQ(b.rankNumber, 5);
    EXPECT_EQ(b.cash, 25000);
    EXPECT_EQ(b.pensionAmount, 4000);
    // Saving what was read gives the same file again.
    EXPECT_EQ(write(b), write(r));
}

// The journal is the character's sixth child, after the five a reader finds
// by position, and <character> stays the root's last child. One the reader
// will not trust is dropped with the reason, and the character still opens.
TEST(CharacterFileFormat, TheJournalFollowsWhatReadersFindByPosition)
{
    CharacterRecord r = sample();
    r.journal = "name Kira\nsex Female\ntl 10\ndice 3 4 5 6 1 2 3 4 5 6 1 2\nroll";
    const QByteArray bytes = write(r);
    // Parsing without limits gives the element tree, so the journal's position can be checked
    // directly rather than through read.
    const XmlParse parsed = parseXmlSafely(bytes, {});
    ASSERT_TRUE(parsed.root);
    // <character> is the root's last child, and within it the journal comes after the five
    // children read by position.
    const XmlElement& character = parsed.root->children.back();
    EXPECT_EQ(character.name, "character");
    ASSERT_EQ(character.children.size(), 6U);
    EXPECT_EQ(character.children[4].name, "creation_log");
    EXPECT_EQ(character.children[5].name, "journal");
    const auto back = read(bytes, "x.vcx2");
    ASSERT_TRUE(back.record) << qPrintable(back.error);
    EXPECT_EQ(back.record->journal, r.journal);
    // Rewriting the record that was read gives the identical bytes, so the journal round-trips
    // unchanged.
    EXPECT_EQ(write(*back.record), bytes);

    struct Case {
        QString journal;
        const char* reason;
    };
    // The three refused journals have one line more than the maximum, one line longer than the
    // maximum length because of its "name " prefix, and a raw CR.
    const Case refused[] = {
        {QString("press X\n").repeated(charfile::MaxJournalLines + 1), "lines"},
        {QString("name ") + QString(charfile::MaxJournalLineLength, 'k'), "a line of"},
        // A name's line break is written as an escape, never as it is.
        {QString("name Kira") + QChar(u'\r') + "Vance", "characters no journal writes"},
    };
    for (const Case& c : refused) {
        r.journal = c.journal;
        // A refused journal does not refuse the file: the record still opens with its name, and
        // journalDropped carries the reason.
        const auto dropped = read(write(r), "x.vcx2");
        ASSERT_TRUE(dropped.record) << qPrintable(dropped.error);
        EXPECT_TRUE(dropped.record->journal.isEmpty());
        EXPECT_TRUE(dropped.record->journalDropped.contains(QLatin1String(c.reason)))
            << qPrintable(dropped.record->journalDropped);
        EXPECT_EQ(dropped.record->name, "Kira Vance");
    }
}

TEST(CharacterFileFormat, CharactersXmlCannotHoldAreLeftOut)
{
    CharacterRecord r = sample();
    // U+0001 is not allowed in XML 1.0 and a lone high surrogate cannot be encoded in UTF-8. Both
    // are left out, leaving "Kira".
    r.name = QString("Ki") + QChar(0x01) + "ra" + QChar(0xD800);
    const auto back = read(write(r), "x.vcx2");
    ASSERT_TRUE(back.record) << qPrintable(back.error);
    EXPECT_EQ(back.record->name, "Kira");
}

TEST(CharacterFileFormat, LayoutBetweenElementsDoesNotMatter)
{
    const QString indented = xml();
    QString flat = indented;
    // One variant removes all whitespace between tags and the other turns each two-space indent
    // into a tab.
    flat.replace(QRegularExpression(">\\s+<"), "><");
    QString tabs = indented;
    tabs.replace("  ", "\t");
    const auto reference = read(indented.toUtf8(), "x.vcx2");
    ASSERT_TRUE(reference.record);
    for (const QString& variant : {flat, tabs}) {
        const auto other = read(variant.toUtf8(), "x.vcx2");
        ASSERT_TRUE(other.record) << qPrintable(other.error);
        // Both records are compared through write, because equal output bytes show that the layout
        // changed nothing that was read.
        EXPECT_EQ(write(*other.record), write(*reference.record));
    }
}

TEST(CharacterFileFormat, AnotherSchemaIsRefused)
{
    QString text = xml();
    // Only the schema value in file_info changes, so the refusal comes from the version check
    // alone.
    text.replace("schema=\"1\"", "schema=\"2\"");
    const auto result = read(text.toUtf8(), "x.vcx2");
    EXPECT_FALSE(result.record);
    EXPECT_EQ(result.error, "Expected document type: 1, got type: 2");
}

// `what` names the case in failure output, and `message` need only appear somewhere within the
// error.
struct Hostile {
    const char* what;
    QByteArray bytes;
    const char* message; // a part of the message shown
};

// QString::replace changes every occurrence in the written sample, not just the first.
QByteArray replaced(const char* from, const char* to)
{
    return xml().replace(from, to).toUtf8();
}

std::vector<Hostile> hostileFiles()
{
    const QByteArray good = xml().toUtf8();
    QByteArray latin1 = good;
    // A single Latin-1 byte followed by ASCII is not valid UTF-8. The error places it by line and
    // character within the written file.
    latin1.replace("Kira Vance", "K\xe9ra Vance");
    // One hundred nested elements that are never closed: the depth limit of 16 is reported, not
    // the unfinished document.
    QByteArray deep = "<?xml version=\"1.0\"?>";
    for (int i = 0; i < 100; ++i)
        deep += "<a>";
    // Twenty thousand empty children, twice the limit of 10000 elements named in the message.
    QByteArray many = "<character_file>";
    for (int i = 0; i < 20000; ++i)
        many += "<x/>";
    many += "</character_file>";
    // The cases cover malformed XML, byte and encoding errors, wrong structure, oversized values
    // and counts, and both entity forms. Both entity forms are refused for their document type
    // declaration itself. A CR inside the encoding name is shown as U+FFFD, and a very long
    // element name is cut short with an ellipsis, so the message stays on one short line.
    return {
        {"empty", "", "is not well-formed XML"},
        {"truncated", good.left(good.size() / 2), "is not well-formed XML: Premature end of document (line"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not valid UTF-8"},
        {"not UTF-8", latin1, "the byte at line 4, column 21 is not valid UTF-8"},
        {"another encoding", replaced("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""), "declares the encoding ISO-8859-1"},
        {"wrong root", "<?xml version=\"1.0\"?><html><body/></html>", "its root element is <html>, not <character_file>"},
        {"no file_info", replaced("<file_info", "<file_data"), "it does not begin with <file_info>"},
        {"no character", "<character_file><file_info schema=\"1\"/></character_file>", "it does not end with <character>"},
        {"missing children", replaced("<possessions>", "<possessions_gone>").replace("</possessions>", "</possessions_gone>"),
         "<character> holds <possessions_gone> where <possessions> belongs"},
        {"children out of order",
         QString(xml())
             .replace("<skills>", "<skillsX>")
             .replace("</skills>", "</skillsX>")
             .replace("<career>", "<skills>")
             .replace("</career>", "</skills>")
             .replace("<skillsX>", "<career>")
             .replace("</skillsX>", "</career>")
             .toUtf8(),
         "<character> holds <skills> where <career> belongs"},
        {"awards not last", replaced("<awards>", "<awards_x>").replace("</awards>", "</awards_x>"),
         "<service> does not hold <assignments> first and <awards> last"},
        {"a stranger in a list", replaced("<skill name=\"Pilot\"", "<weapon name=\"Pilot\""), "<skills> holds <weapon>"},
        {"huge attribute", replaced("name=\"Kira Vance\"", ("name=\"" + QByteArray(2 << 20, 'x') + "\"").constData()),
         "larger than any character file"},
        {"absurd count", replaced("level=\"3\"", "level=\"2000000000\""), "the skill \"Pilot\" has a level of 2000000000"},
        {"too many elements", many, "it has more than 10000 elements"},
        {"too deep", deep, "nested more than 16 deep"},
        {"entity bomb",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;&lol;\">]>\n"
         "<character_file><file_info schema=\"&lol2;\"/></character_file>",
         "document type declaration"},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE c [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><character_file>&x;</character_file>",
         "document type declaration"},
        {"undeclared entity", replaced("name=\"Kira Vance\"", "name=\"&x;\""), "is not well-formed XML"},
        {"the parser quoting a line break", "<?xml version=\"1.0\" encoding=\"UTF\r8\"?>\n<character_file/>",
         "UTF\uFFFD"
         "8 is an invalid encoding name"},
        {"a long name quoted",
         replaced("<skills>", ("<" + QByteArray(1000, 's') + ">").constData())
             .replace("</skills>", "</" + QByteArray(1000, 's') + ">"),
         "<character> holds <ssssssssssssssssssssssssssssssssssssssss\u2026> where <skills> belongs"},
    };
}

TEST(CharacterFileFormat, HostileAndMalformedFilesAreRefusedWithAReason)
{
    for (const Hostile& h : hostileFiles()) {
        const auto result = read(h.bytes, "bad.vcx2");
        EXPECT_FALSE(result.record) << h.what;
        // Every refusal opens with the file name in curly quotes followed by "is not".
        EXPECT_TRUE(result.error.startsWith("\u201C"
                                            "bad.vcx2\u201D is not "))
            << h.what << ": " << qPrintable(result.error);
        EXPECT_TRUE(result.error.contains(QString::fromUtf8(h.message))) << h.what << ": " << qPrintable(result.error);
        // One short line, whatever the file quotes.
        EXPECT_LT(result.error.size(), 400) << h.what;
        EXPECT_FALSE(result.error.contains('\n') || result.error.contains('\r')) << h.what;
    }
}

TEST(CharacterFileFormat, InvalidUtf8IsPlacedByLineAndCharacter)
{
    struct Case {
        QByteArray bytes;
        std::optional<std::pair<int, int>> at;
    };
    for (const Case& c :
         {Case{"plain\ntext", std::nullopt}, Case{"\xc3\xa9t\xc3\xa9", std::nullopt}, Case{"ab\ncd\xff", std::pair{2, 3}},
          Case{"\xc3\xa9\xc0\x80", std::pair{1, 2}}, Case{"\xed\xa0\x80", std::pair{1, 1}}, Case{"ok\xe2\x82", std::pair{1, 3}},
          Case{"\xf4\x90\x80\x80", std::pair{1, 1}}, Case{"a\rb\r\nc\rd\xff", std::pair{4, 2}},
          Case{QByteArray("<\0x\0", 4), std::pair{1, 2}}})
        EXPECT_EQ(firstInvalidUtf8(c.bytes), c.at) << c.bytes.toHex().constData();
}

} // namespace
