/*
 * Runs the file transcript store against a real file in a temporary home, writing either through
 * append or as raw bytes and then checking load, prune and the file's content. Together the tests
 * fix the line format, which lines load skips, when a file counts as corrupted, and what prune
 * keeps. Loading drops undecodable lines from its result, whereas pruning leaves them in the file.
 */
#include "history/FileTranscriptStore.h"
#include "history/FileTranscriptStoreError.h"
#include "support/TempHome.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace mivato;
using test::readFile;
using test::writeFile;

namespace {
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// The segments' texts join to the full text, and the times are exact in binary, so records compare
// equal after a round trip.
FileTranscriptRecord record(qint64 date, FileTranscriptSource source = FileTranscriptSource::file("/a/b.m4a"))
{
    FileTranscriptRecord r;
    r.date = at(date);
    r.source = source;
    r.duration = 12.5;
    r.text = QStringLiteral("hello there");
    r.segments = { { QStringLiteral("hello"), 0, 1.5 }, { QStringLiteral(" there"), 1.5, 2 } };
    return r;
}

class FileTranscriptStoreTest : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration: path needs home, and store needs path.
    // Reordering them would use a member before it is built.
    test::TempHome home;
    QString path = home.dataFolder() + "/file-transcripts.jsonl";
    FileTranscriptStore store { path };
};
} // namespace

TEST_F(FileTranscriptStoreTest, RoundTripsRecordsInTheLineFormat)
{
    FileTranscriptRecord file = record(1700000000);
    file.id = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"));
    file.segments.clear();
    FileTranscriptRecord link = record(1700000001, FileTranscriptSource::link("https://v.example/w?x=1"));
    link.language = QStringLiteral("de");
    store.append(file);
    store.append(link);

    // The expected text fixes the details of the format: keys in alphabetical order, the id in
    // upper case without braces, a whole date still written with ".0", and no language key when
    // there is none. Only the first line is compared as bytes; the link record is covered by load.
    EXPECT_TRUE(readFile(path).startsWith(
        R"({"date":1700000000.0,"duration":12.5,"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","segments":[],)"
        R"("source":{"file":{"path":"\/a\/b.m4a"}},"text":"hello there"})"
        "\n"));
    EXPECT_EQ(store.load(), (std::vector<FileTranscriptRecord> { file, link }));
}

TEST_F(FileTranscriptStoreTest, SkipsLinesThatDoNotDecode)
{
    // These fields are valid in each line, so a rejected line fails because of what follows: no
    // duration, no segments, two sources at once, a file without a path, or a segment with only a
    // start time. The good line also shows that a null language reads as none.
    const QByteArray head = R"({"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","date":1,"text":"t",)";
    const QByteArray lines[] = {
        head + R"("duration":1,"segments":[],"source":{"file":{"path":"/a"}},"language":null})", // good
        head + R"("segments":[],"source":{"file":{"path":"/a"}}})",
        head + R"("duration":1,"source":{"file":{"path":"/a"}}})",
        head + R"("duration":1,"segments":[],"source":{"file":{"path":"/a"},"link":{"url":"x"}}})",
        head + R"("duration":1,"segments":[],"source":{"file":{}}})",
        head + R"("duration":1,"segments":[{"text":"a","startTime":0}],"source":{"link":{"url":"x"}}})",
    };
    QByteArray content;
    for (const QByteArray& line : lines)
        content += line + "\n";
    writeFile(path, content);
    const std::vector<FileTranscriptRecord> records = store.load();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].language);
}

TEST_F(FileTranscriptStoreTest, OneBadLineHidesOnlyItselfButAFileOfNoTextIsCorrupted)
{
    const FileTranscriptRecord good = record(5);
    // The first line is not valid UTF-8, yet the record after it still loads.
    writeFile(path, QByteArray("\xff\xfe garbage\n") + JsonLinesFile::encode(toJson(good)) + "\n");
    EXPECT_EQ(store.load(), std::vector<FileTranscriptRecord> { good });

    // Neither of the two lines here is valid UTF-8, which makes the whole file corrupted instead
    // of merely empty of records.
    const QByteArray binary("\xff\xfe\x80\n\xc0\xc1", 6);
    writeFile(path, binary);
    EXPECT_THROW(store.load(), FileTranscriptStoreError);
    try {
        // Pruning has to refuse such a file as well, and the last check shows that it leaves the
        // bytes as they were.
        store.prune(at(10));
        FAIL() << "expected corruptedFile";
    } catch (const FileTranscriptStoreError& error) {
        EXPECT_EQ(error.kind(), FileTranscriptStoreError::Kind::corruptedFile);
    }
    EXPECT_EQ(readFile(path), binary);
}

TEST_F(FileTranscriptStoreTest, PruneKeepsTheCutOffAndUndecodableLines)
{
    // Pruning a missing file removes nothing and must not create it.
    EXPECT_EQ(store.prune(at(10)), 0);
    EXPECT_FALSE(QFileInfo::exists(path));

    store.append(record(9));
    // The old content is read in full before the file is rewritten, which puts the undecodable
    // line between the records dated 9 and 10.
    writeFile(path,
        readFile(path)
            + R"({"id":"newer"})"
              "\n");
    store.append(record(10));
    // The cut-off itself is kept: with a limit of 10, the record at 9 goes and the one at 10
    // stays.
    EXPECT_EQ(store.prune(at(10)), 1);
    const QList<QByteArray> lines = readFile(path).split('\n');
    // Two lines remain, and the newline at the end adds an empty third piece to the split.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], R"({"id":"newer"})");
    EXPECT_EQ(store.load().front().date, at(10));
}
