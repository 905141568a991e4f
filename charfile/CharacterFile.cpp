/*
 * Converts a character record to and from its XML file form. `write` builds the document through a
 * small `Writer` around `QXmlStreamWriter`, and each attribute passes through `storableText` on
 * the way. `read` parses with `parseXmlSafely` under a size limit and an element limit. It checks
 * the whole tree's shape with `shapeError` before taking any value, then copies attributes into a
 * `CharacterRecord` while bounding list counts, the log and the journal. Every refusal is a
 * `ReadResult` with no record, a full message naming the file and a shorter reason.
 */
#include "charfile/CharacterFile.h"

#include "charfile/SafeXml.h"
#include "engine/Hex.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

namespace charfile {

// One uppercase hex digit to its value; empty text, longer text, lowercase or any other character
// gives 0, so "C" gives 12 but "c" gives 0.
int unhx(const QString& text)
{
    if (text.size() != 1)
        return 0;
    const char16_t c = text.front().unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 0;
}

// An optional sign, then the digits up to the first non-digit; the rest is ignored, so "12abc"
// gives 12 while "abc", "-" and "" give 0.
int leadingInt(const QString& text)
{
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        i = 1;
    // Wider than int, and saturating, so that an absurd number stays a
    // large one instead of wrapping round to a different sign.
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = std::min<long long>(value * 10 + (text[i].unicode() - u'0'), 1LL << 40);
    value = negative ? -value : value;
    // The clamp pins the saturated value to int's range: "99999999999999" stops growing at 2^40 =
    // 1099511627776 and comes back as 2147483647, and with a minus sign as -2147483648.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Folds rank numbers 1 to 10 onto 1 to 6: 1 and 2 give 1, 3 to 6 give 2 to 5, 7 to 10 give 6;
// outside that range there is none, and `write` then leaves the attribute out.
std::optional<int> rovanteerRankNumber(int rank)
{
    if (rank >= 1 && rank <= 2)
        return 1;
    if (rank >= 3 && rank <= 6)
        return rank - 1;
    if (rank >= 7 && rank <= 10)
        return 6;
    return std::nullopt;
}

// `maxLength` counts kept code points, not UTF-16 units, and a negative value means no limit.
QString storableText(const QString& text, qsizetype maxLength)
{
    // Characters XML 1.0 cannot carry at all, not even as a reference
    // (control characters pasted into the name field, say), are left out:
    // written, they would make a file that no reader accepts.
    QString safe;
    safe.reserve(text.size());
    qsizetype codePoints = 0;
    for (qsizetype i = 0; i < text.size() && (maxLength < 0 || codePoints < maxLength); ++i) {
        const QChar c = text[i];
        // A proper surrogate pair is one code point and is kept whole; a lone surrogate falls
        // through to the check below, whose ranges exclude D800 to DFFF, so it is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            safe += c;
            safe += text[++i];
            ++codePoints;
            continue;
        }
        const char16_t u = c.unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD);
        if (allowed) {
            safe += c;
            ++codePoints;
        }
    }
    return safe;
}

// ---- writing -----------------------------------------------------------------

namespace {

// `read` treats anything other than exactly "Yes" as false, so only these two spellings matter.
QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// Each attribute goes through `storableText` without a length limit, so an attribute call must
// follow its `start` or `empty` before any child element is written.
class Writer {
public:
    explicit Writer(QByteArray* bytes) : xml_(bytes)
    {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }
    void start(const char* name) { xml_.writeStartElement(QLatin1String(name)); }
    void end() { xml_.writeEndElement(); }
    void empty(const char* name) { xml_.writeEmptyElement(QLatin1String(name)); }
    void attribute(const char* name, const QString& value) { xml_.writeAttribute(QLatin1String(name), storableText(value)); }
    void attribute(const char* name, int value) { attribute(name, QString::number(value)); }
    void attribute(const char* name, bool value) { attribute(name, yesNo(value)); }
    // A list with no rows still writes its empty container, which `shapeError` accepts.
    void list(const char* container, const char* element, const char* count, const std::vector<CountedName>& rows)
    {
        start(container);
        for (const auto& [name, number] : rows) {
            empty(element);
            attribute("name", name);
            attribute(count, number);
        }
        end();
    }
    QXmlStreamWriter& xml() { return xml_; }

private:
    QXmlStreamWriter xml_;
};

// Only the type and UWP carry values; the other world attributes are written empty.
void writeWorld(Writer& w, const char* type, const QString& uwp)
{
    w.empty("world");
    w.attribute("name", QString());
    w.attribute("type", QLatin1String(type));
    for (const char* blank : {"sector", "subsector", "hex_number"})
        w.attribute(blank, QString());
    w.attribute("UWP", uwp);
}

// The same keys in the same order serve writing and reading, indexed like the record's
// characteristics.
const char* const CharacteristicKeys[6] = {"str", "dex", "end", "int", "edu", "soc"};

} // namespace

QByteArray write(const CharacterRecord& r)
{
    QByteArray bytes;
    Writer w(&bytes);
    w.xml().writeStartDocument();
    w.start("character_file");

    w.empty("file_info");
    w.attribute("schema", QStringLiteral("1"));
    w.attribute("creation_date", r.creationDate);
    w.attribute("modification_date", r.modificationDate);

    w.start("character");
    w.attribute("name", r.name);
    w.attribute("noble_title", r.nobleTitle);
    for (int i = 0; i < 6; ++i)
        w.attribute(CharacteristicKeys[i], r.characteristics[static_cast<size_t>(i)]);
    w.attribute("age", r.age);
    // `apparent_age` repeats `age`; the record's `apparentAge` is only read, never written.
    w.attribute("apparent_age", r.age);
    w.attribute("counter_ID", QString());
    w.attribute("college_grad", r.collegeGrad);
    // Honours are written "Yes" only together with graduation, the same rule `read` applies.
    w.attribute("college_honors", r.collegeGrad && r.collegeHonors);
    w.attribute("cash", r.cash);
    w.attribute("retired", r.retired);
    w.attribute("pension", r.pension);
    w.attribute("pension_amount", r.pensionAmount);
    w.attribute("VLB_member", r.rovanteersAid);
    // Always written "No", whatever `psionicsTrained` holds.
    w.attribute("psionics_trained", false);

    w.start("worlds");
    // `read` takes the tech level back from the eighth character of this UWP through `unhx`.
    writeWorld(w, "Home", QStringLiteral("0000000") + Hx(r.homeTechLevel));
    writeWorld(w, "Discharge", QStringLiteral("00000000"));
    w.end();

    w.start("career");
    w.start("service");
    w.attribute("name", r.navy);
    w.attribute("branch", r.branch);
    w.attribute("terms", r.terms);
    w.attribute("officer", r.officer);
    w.attribute("rank", r.rank);
    w.attribute("rank_number", r.rankNumber);
    // A non-officer gets 0, while an officer whose rank number is outside 1 to 10 gets no
    // attribute at all.
    if (!r.officer)
        w.attribute("rovanteer_rank_number", 0);
    else if (const auto number = rovanteerRankNumber(r.rankNumber))
        w.attribute("rovanteer_rank_number", *number);
    w.attribute("academy_grad", r.academyGrad);
    w.attribute("academy_honors", r.academyGrad && r.academyHonors);
    w.list("assignments", "assignment", "number", r.assignments);
    w.list("awards", "award", "number", r.awards);
    w.end(); // service
    w.end(); // career

    w.list("skills", "skill", "level", r.skills);
    w.list("possessions", "possession", "number", r.possessions);
    w.empty("creation_log");
    w.attribute("text", r.log);
    // After the five children a reader finds by position.
    if (!r.journal.isEmpty()) {
        w.empty("journal");
        w.attribute("text", r.journal);
    }
    w.end(); // character

    w.end(); // character_file
    w.xml().writeEndDocument();
    return bytes;
}

// ---- reading -----------------------------------------------------------------

namespace {

// The shape the reader relies on, checked before any value is taken, so that
// a file of another shape is refused whole instead of being half-read.
std::optional<QString> shapeError(const XmlElement& character)
{
    // The five children must come first and in this order; later children, such as the journal,
    // are allowed.
    static const char* const parts[5] = {"worlds", "career", "skills", "possessions", "creation_log"};
    const auto& children = character.children;
    for (size_t i = 0; i < 5; ++i) {
        if (i >= children.size())
            return QStringLiteral("<character> lacks its <%1> element").arg(QLatin1String(parts[i]));
        if (children[i].name != QLatin1String(parts[i]))
            return QStringLiteral("<character> holds <%1> where <%2> belongs")
                .arg(excerpt(children[i].name), QLatin1String(parts[i]));
    }
    const XmlElement& worlds = children[0];
    if (worlds.children.empty() || worlds.children.front().name != QLatin1String("world"))
        return QStringLiteral("<worlds> does not begin with the home <world>");
    const XmlElement& career = children[1];
    if (career.children.empty() || career.children.front().name != QLatin1String("service"))
        return QStringLiteral("<career> does not begin with <service>");
    const XmlElement& service = career.children.front();
    // Only the first and last children of `<service>` are checked; anything between them is
    // ignored.
    if (service.children.size() < 2 || service.children.front().name != QLatin1String("assignments") ||
        service.children.back().name != QLatin1String("awards"))
        return QStringLiteral("<service> does not hold <assignments> first and <awards> last");

    struct ListShape {
        const XmlElement& list;
        const char* element;
    };
    // Each row of the four lists must be the list's own element, since `read` takes rows from
    // these lists without looking at their names.
    for (const ListShape& shape :
         {ListShape{service.children.front(), "assignment"}, ListShape{service.children.back(), "award"},
          ListShape{children[2], "skill"}, ListShape{children[3], "possession"}})
        for (const XmlElement& row : shape.list.children)
            if (row.name != QLatin1String(shape.element))
                return QStringLiteral("<%1> holds <%2> where only <%3> belongs")
                    .arg(shape.list.name, excerpt(row.name), QLatin1String(shape.element));
    return std::nullopt;
}

// A list's rows with their counts; an error when a count is past what any
// character earns, since each count is re-added one at a time.
std::optional<QString> readList(const XmlElement& list, const char* count, std::vector<CountedName>& rows, int& additions)
{
    for (const XmlElement& row : list.children) {
        // A missing or non-numeric count reads as 0; a negative count is kept in the row but adds
        // nothing to the total.
        const int number = leadingInt(row.attribute(count));
        if (number > MaxCount)
            return QStringLiteral("the %1 \"%2\" has a %3 of %4, more than the %5 a character can have")
                .arg(row.name, excerpt(row.attribute("name")), QLatin1String(count))
                .arg(number)
                .arg(MaxCount);
        // `additions` runs on across every list `read` passes it, so `MaxAdditions` bounds the sum
        // of all counts, not each list's.
        additions += std::max(number, 0);
        if (additions > MaxAdditions)
            return QStringLiteral("its lists hold more than %1 entries in all").arg(MaxAdditions);
        rows.emplace_back(row.attribute("name"), number);
    }
    return std::nullopt;
}

// The log's lines as the log counts them (LF, CR and CR LF each end one, and
// a last line break starts no new line), and the longest.
struct LogShape {
    qsizetype lines = 0;
    qsizetype longest = 0;
};

LogShape logShape(const QString& text)
{
    LogShape shape;
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A CR directly before an LF ends nothing by itself, since the LF ends that line: "a\r\nb"
        // counts 2 lines of longest 1, and "\n\n" counts 2 lines of length 0.
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')))) {
            ++shape.lines;
            length = 0;
        } else if (c != QLatin1Char('\r')) {
            shape.longest = std::max(shape.longest, ++length);
        }
    }
    if (length > 0)
        ++shape.lines;
    return shape;
}

// The journal, if it is one the program could have written: lines within
// the limits, of characters a name can hold (any a file carries but line
// breaks, which a name's line writes as escapes). Otherwise it is dropped
// and the character opens without it.
void readJournal(const QString& text, CharacterRecord& r)
{
    // Lengths are in code points, so a surrogate pair counts as one character, and only LF ends a
    // line: "a\nb\n" starts at 1, rises to 3, then loses the trailing break for 2.
    qsizetype lines = text.isEmpty() ? 0 : 1;
    qsizetype longest = 0;
    qsizetype length = 0;
    bool writable = true;
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (c == U'\n') {
            ++lines;
            length = 0;
            continue;
        }
        longest = std::max(longest, ++length);
        // CR and every control character but tab make the journal unwritable.
        writable = writable && (c == U'\t' || c >= 0x20);
    }
    if (text.endsWith(QLatin1Char('\n')))
        --lines;
    // The first check that fails, in the order of line count, line length, then characters, gives
    // the reason; a dropped journal still lets the file open.
    if (lines > MaxJournalLines)
        r.journalDropped = QStringLiteral("its journal has %1 lines, more than any career writes (at most %2)")
                               .arg(lines)
                               .arg(MaxJournalLines);
    else if (longest > MaxJournalLineLength)
        r.journalDropped =
            QStringLiteral("its journal has a line of %1 characters (at most %2)").arg(longest).arg(MaxJournalLineLength);
    else if (!writable)
        r.journalDropped = QStringLiteral("its journal holds characters no journal writes");
    else
        r.journal = text;
}

bool yes(const XmlElement& element, const char* key)
{
    return element.attribute(key) == QLatin1String("Yes");
}

} // namespace

ReadResult read(const QByteArray& bytes, const QString& fileName)
{
    // Each full message names the file between curly quotes.
    const QString quoted = QStringLiteral("\u201C") + fileName + QStringLiteral("\u201D");
    auto notCharacterFile = [&](const QString& why) {
        return ReadResult{std::nullopt, quoted + QStringLiteral(" is not a character file: ") + why + QLatin1Char('.'), why};
    };

    // Checked before parsing, so an oversized file is never handed to the parser.
    if (bytes.size() > MaxFileSize)
        return notCharacterFile(
            QStringLiteral("at %1 bytes it is larger than any character file (at most %2)").arg(bytes.size()).arg(MaxFileSize));
    XmlLimits limits;
    limits.maxElements = MaxElements;
    XmlParse parsed = parseXmlSafely(bytes, limits);
    if (!parsed.root) {
        // Only malformed XML gets its own wording; any other parse that yields no root is reported
        // with the parser's error as not a character file.
        if (!parsed.wellFormed)
            return {std::nullopt, quoted + QStringLiteral(" is not well-formed XML: ") + parsed.error + QLatin1Char('.'),
                    QStringLiteral("it would not be well-formed XML: ") + parsed.error};
        return notCharacterFile(parsed.error);
    }
    const XmlElement& root = *parsed.root;
    if (root.name != QLatin1String("character_file"))
        return notCharacterFile(QStringLiteral("its root element is <%1>, not <character_file>").arg(excerpt(root.name)));
    if (root.children.empty() || root.children.front().name != QLatin1String("file_info"))
        return notCharacterFile(QStringLiteral("it does not begin with <file_info>"));
    const XmlElement& info = root.children.front();
    const QString schema = info.attribute("schema");
    // A wrong schema has its own message, still with no record.
    if (schema != QLatin1String("1"))
        return {std::nullopt, QStringLiteral("Expected document type: 1, got type: ") + excerpt(schema),
                QStringLiteral("its document type is not 1")};
    // `<file_info>` must be first and `<character>` last, with at least two children; anything
    // between them is ignored.
    if (root.children.size() < 2 || root.children.back().name != QLatin1String("character"))
        return notCharacterFile(QStringLiteral("it does not end with <character>"));
    const XmlElement& character = root.children.back();
    // The indexing below, `children[0]` to `children[4]` and their fronts and backs, depends on
    // this check having passed.
    if (const auto error = shapeError(character))
        return notCharacterFile(*error);

    CharacterRecord r;
    r.creationDate = info.attribute("creation_date");
    r.modificationDate = info.attribute("modification_date");
    r.name = character.attribute("name");
    r.nobleTitle = character.attribute("noble_title");
    for (int i = 0; i < 6; ++i)
        r.characteristics[static_cast<size_t>(i)] = character.attribute(CharacteristicKeys[i]);
    r.age = character.attribute("age");
    r.apparentAge = character.attribute("apparent_age");
    r.psionicsTrained = yes(character, "psionics_trained");
    r.collegeGrad = yes(character, "college_grad");
    r.collegeHonors = r.collegeGrad && yes(character, "college_honors");
    r.cash = leadingInt(character.attribute("cash"));
    r.retired = yes(character, "retired");
    r.pension = r.retired && yes(character, "pension");
    r.pensionAmount = leadingInt(character.attribute("pension_amount"));
    r.rovanteersAid = yes(character, "VLB_member");

    // The home world is the first child of `<worlds>`; a UWP shorter than eight characters makes
    // `mid` return empty, which `unhx` turns into 0.
    const QString uwp = character.children[0].children.front().attribute("UWP");
    r.homeTechLevel = unhx(uwp.mid(7, 1));

    const XmlElement& service = character.children[1].children.front();
    r.navy = service.attribute("name");
    r.branch = service.attribute("branch");
    r.terms = service.attribute("terms");
    r.officer = yes(service, "officer");
    r.rank = service.attribute("rank");
    r.rankNumber = leadingInt(service.attribute("rank_number"));
    r.academyGrad = yes(service, "academy_grad");
    r.academyHonors = r.academyGrad && yes(service, "academy_honors");

    // The four lists are read in the order of the tuples, and the first error ends the whole read.
    int additions = 0;
    for (const auto& [list, count, rows] :
         {std::tuple{&service.children.front(), "number", &r.assignments},
          std::tuple{&service.children.back(), "number", &r.awards}, std::tuple{&character.children[2], "level", &r.skills},
          std::tuple{&character.children[3], "number", &r.possessions}})
        if (const auto error = readList(*list, count, *rows, additions))
            return notCharacterFile(*error);

    r.log = character.children[4].attribute("text");
    const LogShape log = logShape(r.log);
    // Unlike the journal, a log past its limits rejects the whole file.
    if (log.lines > MaxLogLines)
        return notCharacterFile(
            QStringLiteral("its log has %1 lines, more than any career writes (at most %2)").arg(log.lines).arg(MaxLogLines));
    if (log.longest > MaxLogLineLength)
        return notCharacterFile(QStringLiteral("its log has a line of %1 characters, more than any career writes (at most %2)")
                                    .arg(log.longest)
                                    .arg(MaxLogLineLength));
    // The journal is read only from a sixth child named `<journal>`; a sixth child of any other
    // name is ignored.
    if (character.children.size() > 5 && character.children[5].name == QLatin1String("journal"))
        readJournal(character.children[5].attribute("text"), r);
    // Success carries empty message and reason strings.
    return {std::move(r), QString(), QString()};
}

} // namespace charfile
