#pragma once
// A cautious XML reader for small documents from untrusted files. It refuses
// what a character file never holds (a document type declaration, so no
// entity is ever declared, expanded or fetched; an encoding other than
// UTF-8; invalid UTF-8; namespaces), bounds the element count, the nesting
// and the attributes of one element before the parser spends time on them
// (its duplicate check is quadratic in them), and hands
// back a plain element tree with whitespace, text, comments and processing
// instructions dropped, so children can be counted and reached by position.

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

struct XmlElement {
    QString name;
    std::vector<std::pair<QString, QString>> attributes; // in document order
    std::vector<XmlElement> children;

    // The attribute's value; a missing attribute reads as empty text.
    QString attribute(const char* key) const;
    bool hasAttribute(const char* key) const;
};

struct XmlLimits {
    int maxElements = 10000;
    int maxDepth = 16;
    int maxAttributes = 32; // on one element
};

struct XmlParse {
    std::optional<XmlElement> root;
    QString error;          // a sentence about the document, without its name
    bool wellFormed = true; // false when the error is the XML parser's own
};

// Text from a file as a message quotes it: at most a short prefix, with an
// ellipsis where it was cut, and control characters shown as U+FFFD, so that
// a hostile value can neither flood a message box nor break its lines.
QString excerpt(QStringView text, qsizetype longest = 40);

XmlParse parseXmlSafely(const QByteArray& bytes, const XmlLimits& limits);

// Where the first byte that is not UTF-8 text lies, as line and column (both
// from 1; the column counts characters; a line ends at LF, CR or CR LF), or
// nothing when the text is clean. A zero byte counts as not UTF-8 text: XML
// never holds one, and it is what UTF-16 and UTF-32 text without a byte order
// mark is full of.
std::optional<std::pair<int, int>> firstInvalidUtf8(const QByteArray& bytes);
