// The message a second start sends the running one: what it encodes reads
// back whole, a message cut short waits for more, and anything a second
// start never sends is refused as soon as it shows.
#include "app/InstanceMessage.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A message around any payload, including ones encodeInstanceMessage refuses.
QByteArray framed(const QByteArray& payload, quint32 length)
{
    char header[4];
    // Writes the length as four big-endian bytes. Here the length may disagree with the payload,
    // to build frames encodeInstanceMessage would never produce.
    qToBigEndian(length, header);
    return QByteArray(InstanceMagic, sizeof InstanceMagic) + QByteArray(header, 4) + payload;
}

QByteArray framed(const QByteArray& payload)
{
    // The honest frame, whose header gives the payload's true byte count.
    return framed(payload, quint32(payload.size()));
}

TEST(InstanceMessage, WhatIsEncodedReadsBackWholeAndAnyPartOfItWaits)
{
    // A slash and InstanceMaxPathBytes - 1 ASCII letters make exactly InstanceMaxPathBytes bytes.
    // That path must be carried, while the one-byte-longer path in the next test must not.
    const QString longest = QLatin1Char('/') + QString(InstanceMaxPathBytes - 1, QLatin1Char('a'));
    for (const QString& path : {QString(), QStringLiteral("/home/kira/Kira Vance.vcx2"),
                                QStringLiteral("/home/kira/Ærø/Ωmega \u2014 1.vcx2"), longest}) {
        const QByteArray message = encodeInstanceMessage(path);
        ASSERT_FALSE(message.isEmpty()) << qPrintable(path.left(40));
        const InstanceMessage read = decodeInstanceMessage(message);
        EXPECT_EQ(read.state, InstanceMessage::State::Complete) << qPrintable(read.error);
        EXPECT_EQ(read.path, path);
        // Prefixes are tried only for short paths. Trying every prefix of the longest path would
        // decode a near-full message once per byte.
        if (path.size() > 100)
            continue;
        // Every proper prefix, from the empty one to one byte short, must read as Incomplete and
        // never as Malformed, so a message split across reads waits for its remaining bytes.
        for (qsizetype n = 0; n < message.size(); ++n) {
            EXPECT_EQ(decodeInstanceMessage(message.left(n)).state, InstanceMessage::State::Incomplete)
                << qPrintable(path) << ": the first " << n << " bytes";
        }
    }
}

TEST(InstanceMessage, APathItCannotCarryIsNotEncoded)
{
    for (const QString& path : {QStringLiteral("kira.vcx2"), QStringLiteral(":/kira.vcx2"),
                                QLatin1Char('/') + QString(InstanceMaxPathBytes, QLatin1Char('a'))})
        EXPECT_TRUE(encodeInstanceMessage(path).isEmpty()) << qPrintable(path.left(40));
}

TEST(InstanceMessage, WhatASecondStartNeverSendsIsRefused)
{
    // A valid message, used to build the cases with bytes after a complete message.
    const QByteArray good = encodeInstanceMessage(QStringLiteral("/home/kira/kira.vcx2"));
    const struct {
        const char* what;
        QByteArray received;
    } cases[] = {
        {"another protocol, at its first byte", "G"},
        {"another protocol", "GET / HTTP/1.1\r\n\r\n"},
        {"a longer path announced, before its bytes arrive", framed({}, quint32(InstanceMaxPathBytes) + 1)},
        {"the largest length there is", framed({}, 0xFFFFFFFFu)},
        {"a byte after the message", good + '\0'},
        {"a second message after the first", good + good},
        {"a relative path", framed("kira.vcx2")},
        {"a path into the program's own resources", framed(":/kira.vcx2")},
        {"a byte order mark before the path", framed("\xEF\xBB\xBF/home/kira.vcx2")},
        {"a NUL in the path", framed(QByteArray("/home/kira\0/x.vcx2", 18))},
        {"a byte that is never UTF-8", framed("/home/\xFF.vcx2")},
        {"a lone continuation byte", framed("/home/\x80.vcx2")},
        {"an overlong slash", framed("/home\xC0\xAFkira.vcx2")},
        {"a surrogate", framed("/home/\xED\xA0\x80.vcx2")},
        {"a sequence cut short at the end", framed("/home/\xC3")},
    };
    // Each case must come back Malformed with an error to show and an empty path, so a refused
    // message never names a file to open. The oversized-length cases hold only a header, so they
    // are refused before any payload arrives.
    for (const auto& c : cases) {
        const InstanceMessage read = decodeInstanceMessage(c.received);
        EXPECT_EQ(read.state, InstanceMessage::State::Malformed) << c.what;
        EXPECT_FALSE(read.error.isEmpty()) << c.what;
        EXPECT_TRUE(read.path.isEmpty()) << c.what;
    }
}

} // namespace
