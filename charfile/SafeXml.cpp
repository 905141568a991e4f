/*
 * Parses the character file's bytes into a tree of XmlElement values under fixed bounds. The
 * checks run cheapest first: a UTF-8 pass, a textual search for a document type declaration, and a
 * linear markup walk that counts attributes and spots namespace declarations; only then does Qt's
 * stream reader build the tree, counting elements and depth. The first check that refuses returns
 * its reason as a phrase without the file's name.
 */
#include "charfile/SafeXml.h"

#include <QXmlStreamReader>

QString XmlElement::attribute(const char* key) const
{
    // Compares against the qualified name as stored, so a prefixed attribute matches only a key
    // that includes its prefix; a missing attribute and an empty one both give an empty string.
    const QLatin1String wanted(key);
    for (const auto& [attributeName, value] : attributes)
        if (attributeName == wanted)
            return value;
    return QString();
}

// Lets a caller tell an absent attribute from an empty value, which attribute() cannot.
bool XmlElement::hasAttribute(const char* key) const
{
    const QLatin1String wanted(key);
    for (const auto& attribute : attributes)
        if (attribute.first == wanted)
            return true;
    return false;
}

namespace {

// Lines and columns are 1-based and count code points, as the messages show them.
struct Utf8Fault {
    int line;
    int column;
    bool zero; // a zero byte rather than a broken sequence
};

std::optional<Utf8Fault> firstUtf8Fault(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    int line = 1;
    int column = 1;
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        int length = 0;
        char32_t code = 0;
        // A zero byte is checked before anything else and told apart, since UTF-16 and UTF-32 text
        // hold them.
        if (lead == 0) {
            return Utf8Fault{line, column, true};
        } else if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return Utf8Fault{line, column, false};
        }
        // A sequence cut off by the end of the bytes is a fault at its lead's position.
        if (i + length > size)
            return Utf8Fault{line, column, false};
        for (int k = 1; k < length; ++k) {
            const unsigned char next = data[i + k];
            if ((next & 0xC0u) != 0x80u)
                return Utf8Fault{line, column, false};
            code = (code << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and code points past the last plane.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return Utf8Fault{line, column, false};
        // CR LF is one line break, as are a lone CR and a lone LF.
        if (code == U'\n' || (code == U'\r' && !(i + 1 < size && data[i + 1] == '\n'))) {
            ++line;
            column = 1;
        } else if (code != U'\r') {
            ++column;
        }
        i += length;
    }
    return std::nullopt;
}

} // namespace

// The same walk as the parser's first check, for callers that need only the position.
std::optional<std::pair<int, int>> firstInvalidUtf8(const QByteArray& bytes)
{
    if (const auto fault = firstUtf8Fault(bytes))
        return std::pair{fault->line, fault->column};
    return std::nullopt;
}

QString excerpt(QStringView text, qsizetype longest)
{
    QString shown = text.left(longest).toString();
    // Never cut between the two halves of a surrogate pair.
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar::ReplacementCharacter;
    if (text.size() > shown.size())
        shown += QChar(0x2026);
    return shown;
}

namespace {

bool startsAt(const QByteArray& bytes, qsizetype at, const char* marker)
{
    // at must lie within the bytes; the walk only passes the index of a '<' it found.
    return QByteArrayView(bytes).sliced(at).startsWith(marker);
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One linear walk over the markup before the parser reads it: the parser's
// check for duplicate attributes costs the square of their number on one
// element, and each namespace declaration makes its name lookups longer, so
// both are refused here, at the cost of one pass. The walk trusts nothing: a
// tag it cannot follow simply ends, and the parser reports what is wrong.
std::optional<QString> markupError(const QByteArray& bytes, const XmlLimits& limits)
{
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    // Each pass starts at the next '<'. Comments, CDATA sections and processing instructions are
    // jumped over whole, and one left unclosed ends the walk by moving i to the end.
    while ((i = bytes.indexOf('<', i)) >= 0) {
        struct Skipped {
            const char* opening;
            const char* closing;
        };
        bool skipped = false;
        for (const Skipped& s : {Skipped{"<!--", "-->"}, Skipped{"<![CDATA[", "]]>"}, Skipped{"<?", "?>"}}) {
            if (startsAt(bytes, i, s.opening)) {
                const qsizetype closed = bytes.indexOf(s.closing, i + qsizetype(qstrlen(s.opening)));
                i = closed < 0 ? size : closed + qsizetype(qstrlen(s.closing));
                skipped = true;
                break;
            }
        }
        if (skipped)
            continue;
        ++i;
        if (i < size && (data[i] == '/' || data[i] == '!'))
            continue; // an end tag or a declaration: nothing to count
        const qsizetype nameStart = i;
        // The element name runs up to the first space, '>', '/' or '<'.
        while (i < size && !isXmlSpace(data[i]) && data[i] != '>' && data[i] != '/' && data[i] != '<')
            ++i;
        const QByteArrayView elementName(data + nameStart, i - nameStart);
        int attributes = 0;
        char quote = 0;
        // Tracks quotes so that '=', '>' and '<' inside a value are not taken as markup; each
        // unquoted '=' counts one attribute.
        for (; i < size; ++i) {
            const char c = data[i];
            if (quote != 0) {
                if (c == quote)
                    quote = 0;
                else if (c == '<')
                    break; // never inside a value: the parser will say so
                continue;
            }
            if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++attributes > limits.maxAttributes)
                    return QStringLiteral("its <%1> element has more than %2 attributes")
                        .arg(excerpt(QString::fromUtf8(elementName.first(std::min<qsizetype>(elementName.size(), 160)))))
                        .arg(limits.maxAttributes);
                // Walks back from '=' over spaces and then over the name: for a xmlns:p = "u" it
                // finds "xmlns:p", and stopping at a quote still finds a name written straight
                // after a value.
                qsizetype end = i;
                while (end > nameStart && isXmlSpace(data[end - 1]))
                    --end;
                qsizetype start = end;
                while (start > nameStart && !isXmlSpace(data[start - 1]) && data[start - 1] != '"' && data[start - 1] != '\'')
                    --start;
                const QByteArrayView attributeName(data + start, end - start);
                if (attributeName == "xmlns" || attributeName.startsWith("xmlns:"))
                    return QStringLiteral("it declares an XML namespace, which a character file never does");
            } else if (c == '>' || c == '<') {
                break;
            }
        }
    }
    return std::nullopt;
}

QString at(const QXmlStreamReader& reader)
{
    return QStringLiteral(" (line %1, column %2)").arg(reader.lineNumber()).arg(reader.columnNumber());
}

} // namespace

XmlParse parseXmlSafely(const QByteArray& bytes, const XmlLimits& limits)
{
    if (const auto bad = firstUtf8Fault(bytes)) {
        if (bad->zero)
            return {std::nullopt, QStringLiteral("it is not UTF-8 text: it holds a zero byte at line %1, column %2, "
                                                 "as UTF-16 and UTF-32 text do")
                                      .arg(bad->line)
                                      .arg(bad->column)};
        return {std::nullopt, QStringLiteral("it is not UTF-8 text: the byte at line %1, column %2 is not valid UTF-8")
                                  .arg(bad->line)
                                  .arg(bad->column)};
    }
    // Refused before the parser sees it: a character file never has one, and
    // the stream reader has known faults with declarations in odd places.
    if (bytes.contains("<!DOCTYPE"))
        return {std::nullopt, QStringLiteral("it holds a document type declaration, which a character file never has")};
    if (const auto error = markupError(bytes, limits))
        return {std::nullopt, *error};

    QXmlStreamReader reader(bytes);
    std::vector<XmlElement> open; // the elements not yet closed, outermost first
    std::optional<XmlElement> root;
    int elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument: {
            // No declaration, or one without an encoding, gives an empty name and passes.
            const QString encoding = reader.documentEncoding().toString();
            if (!encoding.isEmpty() && encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                return {std::nullopt, QStringLiteral("it declares the encoding %1; a character file is UTF-8").arg(encoding)};
            break;
        }
        // A declaration that the textual search above did not find is still refused once the
        // parser reports it.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return {std::nullopt, QStringLiteral("it holds a document type declaration, which a character file never has")};
        case QXmlStreamReader::StartElement: {
            // Elements are counted as they open, so the bound holds however they nest. Depth is
            // the number still open: with a maxDepth of 2, the root and its child pass and a
            // grandchild is refused.
            if (++elements > limits.maxElements)
                return {std::nullopt, QStringLiteral("it has more than %1 elements").arg(limits.maxElements)};
            if (static_cast<int>(open.size()) >= limits.maxDepth)
                return {std::nullopt, QStringLiteral("its elements are nested more than %1 deep").arg(limits.maxDepth)};
            XmlElement element;
            element.name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
            open.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::EndElement: {
            // A closed element joins its parent's children in document order, the order readers by
            // position rely on; the outermost becomes the root.
            XmlElement done = std::move(open.back());
            open.pop_back();
            if (open.empty())
                root = std::move(done);
            else
                open.back().children.push_back(std::move(done));
            break;
        }
        default: // whitespace, text, comments, processing instructions
            break;
        }
    }
    // Any parse error discards the partial tree and reports the parser's reason with its position.
    if (reader.hasError()) {
        // The parser's reason may quote the file (an encoding name, a token).
        QString reason = excerpt(reader.errorString(), 160);
        // The full stop is dropped so that the position can follow the reason.
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        return {std::nullopt, reason + at(reader), false};
    }
    // Reached when no element closed at the outermost level.
    if (!root)
        return {std::nullopt, QStringLiteral("it holds no element")};
    return {std::move(root), QString()};
}
