// Arbitrary bytes as a character file. A file the reader refuses must come
// with a short message of one line. Beyond not crashing, a file the
// reader accepts must survive saving: the record written back out reads
// again, and writing that second record gives the very same bytes. A save
// that the program itself cannot open again would lose the character.
#include "charfile/CharacterFile.h"
#include "wizard/Journal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& written, const QString& error)
{
    std::fprintf(stderr, "character file round trip: %s\n%s\n--- written ---\n%s\n", what, error.toUtf8().constData(),
                 written.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy, as reading a file gives: its own buffer, with the terminating
    // zero that Qt keeps after the data.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const charfile::ReadResult first = charfile::read(bytes, QStringLiteral("input.vcx2"));
    if (!first.record) {
        if (first.error.isEmpty() || first.reason.isEmpty())
            fail("a refused file came back without a reason", QByteArray(), QString());
        // The message box shows it whole: a file's text is quoted in short,
        // without the line breaks that could forge a message of its own.
        if (first.error.size() > 400 || first.error.contains(QLatin1Char('\n')) || first.error.contains(QLatin1Char('\r')))
            fail("a refused file's message quotes too much of it", QByteArray(), first.error.left(1000));
        return 0;
    }

    // A journal the reader kept is read as the program reads it to replay
    // it; what it makes of it must write back as a journal that reads the same.
    if (const auto steps = journal::parse(first.record->journal, nullptr)) {
        const auto again = journal::parse(journal::script(*steps), nullptr);
        if (!again || journal::script(*again) != journal::script(*steps))
            fail("a journal read does not read again as itself", QByteArray(), first.record->journal.left(1000));
    }

    const QByteArray written = charfile::write(*first.record);
    const charfile::ReadResult second = charfile::read(written, QStringLiteral("saved.vcx2"));
    if (!second.record) {
        // Escaping can make the saved file larger than the one read; saving
        // refuses such a file with its message and keeps the old one.
        if (written.size() > charfile::MaxFileSize)
            return 0;
        fail("the saved file does not read back", written, second.error);
    }
    if (charfile::write(*second.record) != written)
        fail("the saved file reads back as a different character", written, QString());
    return 0;
}
