/*
 * Checks that the one-line form of a file transcript record matches the compact dump of its whole
 * JSON document and decodes back to an equal record. The expected line is built here from toJson,
 * independently of toJsonLine, so the two ways of writing check each other. A second test requires
 * numbers that JSON cannot hold to be refused with an exception.
 */
#include "history/FileTranscriptRecord.h"

#include "base/EncodingError.h"
#include "base/JsonText.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// The line as the store has always written it: the whole document dumped
// compactly, every "/" escaped.
QByteArray wholeDocumentLine(const FileTranscriptRecord& record)
{
    QByteArray line;
    for (char c : toJson(record).dump()) {
        // Compact JSON has "/" only inside strings, and no byte of a multi-byte UTF-8 character
        // equals it, so escaping byte by byte is enough.
        if (c == '/')
            line.append('\\');
        line.append(c);
    }
    return line;
}

FileTranscriptRecord record(FileTranscriptSource source, QString text, std::vector<FileTranscriptSegment> segments)
{
    FileTranscriptRecord r;
    // The 123 milliseconds make the date a fraction of a second, which has to survive the round
    // trip too.
    r.date = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    r.source = std::move(source);
    r.duration = 7200.25;
    r.text = std::move(text);
    r.segments = std::move(segments);
    return r;
}
} // namespace

// The store's line is written one segment at a time; it stays the line of the
// whole document byte for byte and reads back as the record.
TEST(FileTranscriptRecordTest, ItsLineIsTheLineOfItsWholeDocument)
{
    std::vector<FileTranscriptSegment> many;
    QString longText;
    const QString pieces[]
        = { QStringLiteral(" Grüße"), QStringLiteral(" 😀"), QStringLiteral(" a/b"), QStringLiteral(" \"quoted\"\\"),
              QString(), QStringLiteral(" line\nbreak\t"), QStringLiteral("\u0001"), QStringLiteral(" привет") };
    // The eight pieces repeat 2500 times each. Products such as 3 * 0.1 give 0.30000000000000004,
    // so the times also test that doubles are written with all their digits.
    for (int i = 0; i < 20000; ++i) {
        const QString& piece = pieces[i % std::size(pieces)];
        many.push_back({ piece, i * 0.1, i * 0.1 + 0.08 });
        longText += piece;
    }

    // 0.1 + 0.2 is not exactly 0.3, and 1e-7 and 1e21 are far enough from 1 to bring in exponent
    // notation.
    FileTranscriptRecord withLanguage = record(
        FileTranscriptSource::link(QStringLiteral("https://v.example/watch?v=a/b&t=1")), QStringLiteral("日本語"),
        { { QStringLiteral("日本"), 0, 0.1 + 0.2 }, { QStringLiteral("語"), 1e-7, 1e21 } });
    withLanguage.language = QStringLiteral("ja");
    const FileTranscriptRecord records[] = {
        record(FileTranscriptSource::file(QStringLiteral("/a/b.m4a")), QString(), {}),
        withLanguage,
        record(FileTranscriptSource::file(QStringLiteral("/home/me/two hours.flac")), longText, many),
    };
    for (const FileTranscriptRecord& r : records) {
        const QByteArray line = toJsonLine(r);
        EXPECT_EQ(line, wholeDocumentLine(r)) << r.source.value.toStdString();
        EXPECT_EQ(JsonText::decode(line, fileTranscriptRecordFromJson), r) << r.source.value.toStdString();
    }
}

TEST(FileTranscriptRecordTest, ALineWithANumberThatIsNotFiniteIsRefused)
{
    FileTranscriptRecord r = record(FileTranscriptSource::file(QStringLiteral("/a")), QStringLiteral("t"),
        { { QStringLiteral("t"), 0, std::nan("") } });
    // NaN sits in a segment here. The segments are then cleared, so the second throw can come only
    // from the infinite duration.
    EXPECT_THROW(toJsonLine(r), EncodingError);
    r.segments.clear();
    r.duration = INFINITY;
    EXPECT_THROW(toJsonLine(r), EncodingError);
}
