/*
 * Builds the table of hostile character files that the driver, window and benchmark tests open,
 * and writes each entry to disk. Most entries start from the bytes charfile::write gives for one
 * plain character and swap the first occurrence of a known snippet for something hostile. Others
 * are built whole, such as the attribute flood, the CR-only file and the non-XML garbage.
 * makeHostileFile then turns one entry into a real file, a folder or a FIFO.
 */
#include "tests/HostileFiles.h"

#include "charfile/CharacterFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

// Every field is filled so that the written file holds each snippet that with() and logOf() search
// for: the name, the rank, the Pilot skill row, the two-line log and the schema.
CharacterRecord plainCharacter()
{
    CharacterRecord r;
    r.creationDate = r.modificationDate = QStringLiteral("3/4/26");
    r.name = QStringLiteral("Kira Vance");
    r.characteristics = {QStringLiteral("C"), QStringLiteral("7"), QStringLiteral("8"),
                         QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("B")};
    r.age = QStringLiteral("34");
    r.cash = 25000;
    r.homeTechLevel = 10;
    r.navy = QStringLiteral("Imperial");
    r.branch = QStringLiteral("Line");
    r.terms = QStringLiteral("4");
    r.rank = QStringLiteral("Lieutenant");
    r.rankNumber = 2;
    r.skills = {{QStringLiteral("Pilot"), 3}, {QStringLiteral("Vacc Suit"), 1}};
    r.possessions = {{QStringLiteral("Middle Passage"), 2}};
    r.log = QStringLiteral("Age=18\nTerm 1 Assignment 1\n");
    return r;
}

// The good file with its first occurrence of from replaced.
QByteArray with(const QByteArray& from, const QByteArray& to)
{
    // Each call starts from the same cached good bytes, so edits never pile up from one entry to
    // the next.
    QByteArray bytes = goodCharacterFile();
    const qsizetype at = bytes.indexOf(from);
    // A snippet missing from the written file stops a debug build here, so a change to the
    // writer's output shows at once.
    Q_ASSERT(at >= 0);
    // Only the first occurrence is replaced, so an edit to the name attribute leaves any later
    // name attribute as it was.
    return bytes.replace(at, from.size(), to);
}

QByteArray repeated(const char* pattern, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray(pattern).replace("N", QByteArray::number(i));
    return bytes;
}

QByteArray logOf(const QByteArray& text)
{
    // The log is stored as one attribute with newlines written as &#10;, so swapping the whole
    // attribute value replaces the log text.
    return with("text=\"Age=18&#10;Term 1 Assignment 1&#10;\"", "text=\"" + text + "\"");
}

// The text as UTF-16 or UTF-32 little-endian, without a byte order mark.
QByteArray widened(const QByteArray& ascii, int width)
{
    QByteArray wide;
    for (const char c : ascii) {
        wide += c;
        wide += QByteArray(width - 1, '\0');
    }
    return wide;
}

// A file that opens, with markup in the texts the window shows and in its
// journal, which then no longer replays: were any of them read as markup,
// the pictures they name would be loaded (these two harmlessly).
QByteArray markedUpCharacter()
{
    CharacterRecord r = plainCharacter();
    r.name = QStringLiteral("<img src=\"/dev/null\" width=\"900\">Kira");
    r.rank = QStringLiteral("<h1>Admiral</h1>");
    r.skills.front().first = QStringLiteral("<a href=\"file:///etc/passwd\">Pilot</a>");
    // The journal also carries markup, which is what makes the file's journal no longer replay.
    r.journal = QStringLiteral("<img src=\"/dev/null\">\n");
    return charfile::write(r);
}

} // namespace

QByteArray goodCharacterFile()
{
    // A function-local static, built once on first use and shared by every later call.
    static const QByteArray good = charfile::write(plainCharacter());
    return good;
}

std::vector<HostileFile> hostileFiles()
{
    using Kind = HostileFile::Kind;
    const QByteArray good = goodCharacterFile();
    // Each attribute is named after the array's size when it is added, so no two names clash. The
    // loop adds attributes until the element passes 1,000,700 bytes.
    QByteArray manyAttributes = "<character_file><file_info schema=\"1\"";
    while (manyAttributes.size() < 1'000'700)
        manyAttributes += " a" + QByteArray::number(manyAttributes.size()) + "=\"\"";
    manyAttributes += "/></character_file>";
    // The file's other rows (Vacc Suit 1, Middle Passage 2) add three.
    QByteArray mostAdditions;
    // Splits MaxAdditions - 3 into skill rows of at most MaxCount each. If MaxAdditions were 100
    // and MaxCount 15, left starts at 97 and gives six rows of 15 and one of 7.
    for (int left = charfile::MaxAdditions - 3, i = 0; left > 0; left -= std::min(left, charfile::MaxCount), ++i)
        mostAdditions += "<skill name=\"Skill " + QByteArray::number(i) + "\" level=\"" +
                         QByteArray::number(std::min(left, charfile::MaxCount)) + "\"/>";
    // After repeated() puts an index of up to four digits in place of N, each decoded line is the
    // w run, a space and the digits, at most MaxLogLineLength - 5 characters.
    const QByteArray longestLine = QByteArray(charfile::MaxLogLineLength - 10, 'w') + " N&#10;";
    // Each entry holds a label, a kind, the bytes for Kind::Bytes and a part of the message
    // expected. An empty message means the file must open.
    return {
        {"markup as the document type", Kind::Bytes, with("schema=\"1\"", "schema=\"&lt;img src='/dev/zero'&gt;\""),
         QStringLiteral("Expected document type: 1, got type: <img src='/dev/zero'>")},
        {"a heading as a skill's name", Kind::Bytes,
         with("<skill name=\"Pilot\" level=\"3\"",
              "<skill name=\"&lt;h1 style='color:red'&gt;Your character database is corrupt&lt;/h1&gt;\" level=\"100\""),
         QStringLiteral("the skill \"<h1 style='color:red'>Your character dat\u2026\" has a level of 100")},
        {"a megabyte as the document type", Kind::Bytes, with("schema=\"1\"", "schema=\"" + QByteArray(1'000'000, 'x') + "\""),
         QStringLiteral("got type: ") + QString(40, QLatin1Char('x')) + QStringLiteral("\u2026")},
        {"143,000 attributes on one element", Kind::Bytes, manyAttributes,
         QStringLiteral("its <file_info> element has more than 32 attributes")},
        {"60,000 attributes on the character", Kind::Bytes,
         with("<character name=", "<character " + repeated("aN=\"\" ", 60'000) + "name="),
         QStringLiteral("its <character> element has more than 32 attributes")},
        {"30,000 namespace declarations", Kind::Bytes,
         with("<file_info schema=\"1\"", "<file_info schema=\"1\" " + repeated("xmlns:nN=\"u\" ", 30'000)),
         QStringLiteral("it declares an XML namespace")},
        {"a log of 160,000 lines", Kind::Bytes, logOf(repeated("x&#10;", 160'000)), QStringLiteral("its log has 160000 lines")},
        {"a log of 40,000 headings", Kind::Bytes, logOf(repeated("Term 1 Assignment 1&#10;", 40'000)),
         QStringLiteral("its log has 40000 lines")},
        {"a log of one million-character line", Kind::Bytes, logOf(QByteArray(1'000'000, 'a')),
         QStringLiteral("its log has a line of 1000000 characters")},
        {"markup in its texts and its journal", Kind::Bytes, markedUpCharacter(), QString()},
        {"the most log a file may hold", Kind::Bytes, logOf(repeated("Term N Assignment 1&#10;", 5'000)), QString()},
        {"the longest lines a log may hold", Kind::Bytes, logOf(repeated(longestLine.constData(), 2'000)), QString()},
        {"a megabyte as the name", Kind::Bytes, with("name=\"Kira Vance\"", "name=\"" + QByteArray(1'000'000, 'k') + "\""),
         QString()},
        {"a megabyte as the rank", Kind::Bytes, with("rank=\"Lieutenant\"", "rank=\"" + repeated("r ", 500'000) + "\""),
         QString()},
        {"the most a file may add", Kind::Bytes, with("<skill name=\"Pilot\" level=\"3\"/>", mostAdditions), QString()},
        {"UTF-16 without a byte order mark", Kind::Bytes, widened(good, 2),
         QStringLiteral("it holds a zero byte at line 1, column 2")},
        {"UTF-32 without a byte order mark", Kind::Bytes, widened(good, 4),
         QStringLiteral("it holds a zero byte at line 1, column 2")},
        {"lines ended by CR alone", Kind::Bytes, QByteArray("<?xml version=\"1.0\"?>\r<character_file>\r<x>\xff</x>\r"),
         QStringLiteral("the byte at line 3, column 4 is not valid UTF-8")},
        {"another schema", Kind::Bytes, with("schema=\"1\"", "schema=\"2\""),
         QStringLiteral("Expected document type: 1, got type: 2")},
        {"garbage", Kind::Bytes, QByteArray("\x89PNG\r\n\x1a\n", 8), QStringLiteral("is not valid UTF-8")},
        {"larger than the limit", Kind::Bytes, with("name=\"Kira Vance\"", "name=\"" + QByteArray(1 << 20, 'k') + "\""),
         QStringLiteral("larger than any character file")},
        {"a folder", Kind::Folder, {}, QStringLiteral("it is a folder.")},
        {"a FIFO", Kind::Fifo, {}, QStringLiteral("it is not a regular file.")},
    };
}

QString makeHostileFile(const HostileFile& file, const QString& folder)
{
    // The running counter prefixes every name, so two labels that collapse to the same text after
    // the replace below still get separate paths.
    static int made = 0;
    QString name = QString::fromLatin1(file.what);
    // Every run of characters other than ASCII letters and digits becomes one dash, so a label
    // like "a FIFO" yields "a-FIFO".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.vcx2").arg(++made).arg(name));
    switch (file.kind) {
    case HostileFile::Kind::Bytes: {
        QFile out(path);
        // A failed open or a short write gives an empty path, which callers treat as a file they
        // could not make.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size())
            return {};
        return path;
    }
    case HostileFile::Kind::Folder:
        return QDir().mkpath(path) ? path : QString();
    case HostileFile::Kind::Fifo:
        // POSIX mkfifo with owner-only read and write. Opening such a path for reading blocks
        // until a writer appears, which is what this entry tests.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    }
    // Reached only for a kind value outside the three enumerators.
    return {};
}
