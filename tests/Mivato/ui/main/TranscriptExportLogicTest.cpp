// A saved transcript as a file: the formats, which record belongs to a job,
// the suggested name and the subtitle rules.
#include "ui/main/TranscriptExportLogic.h"

#include "support/LanguageGuard.h"

#include <gtest/gtest.h>

using namespace mivato;
namespace Export = mivato::TranscriptExportLogic;
using Format = Export::Format;
using Violation = SubtitleLogic::ReadabilityViolation;

namespace {
// Fills in just the fields these tests look at and leaves the others at their defaults. Without
// segments it makes a record that has text but no timing.
FileTranscriptRecord record(FileTranscriptSource source, QString text, std::vector<FileTranscriptSegment> segments = {})
{
    FileTranscriptRecord record;
    record.source = std::move(source);
    record.text = std::move(text);
    record.segments = std::move(segments);
    return record;
}
} // namespace

TEST(TranscriptExportLogic, FormatsAreMadeOnlyFromTheirExactRawValues)
{
    EXPECT_EQ(Export::formatFromRawValue(QStringLiteral("srt")), Format::srt);
    EXPECT_EQ(Export::formatFromRawValue(QStringLiteral("vtt")), Format::vtt);
    // Raw values are matched as they are: neither a change of case nor trimming turns an unknown
    // value into a format.
    EXPECT_EQ(Export::formatFromRawValue(QStringLiteral("TXT")), std::nullopt);
    EXPECT_EQ(Export::formatFromRawValue(QStringLiteral(" txt")), std::nullopt);
    EXPECT_EQ(Export::displayName(Format::txt), QStringLiteral("Plain Text (.txt)"));
}

TEST(TranscriptExportLogic, ARecordWithoutSegmentsIsItsTextAnEmptySubRipAndABareWebVTT)
{
    const auto empty = record(FileTranscriptSource::file(QStringLiteral("/m/a.m4a")), QStringLiteral("Stored text."));
    // Cues are made from segments alone, so the stored text yields none. Plain text falls back to
    // that stored text, while the subtitle formats have nothing to time.
    EXPECT_TRUE(Export::render(empty).isEmpty());
    EXPECT_EQ(Export::fileText(empty, Format::txt), QStringLiteral("Stored text."));
    EXPECT_EQ(Export::fileText(empty, Format::srt), QString());
    EXPECT_EQ(Export::fileText(empty, Format::vtt), SubtitleLogic::renderWebVTT({}));
    // The line above compares with the renderer's own output, so the header is also checked
    // against a literal.
    EXPECT_TRUE(Export::fileText(empty, Format::vtt).startsWith(QStringLiteral("WEBVTT")));
}

TEST(TranscriptExportLogic, CuesKeepTheMinimumDurationMarkLongLinesAndHalveFastReading)
{
    const auto source = FileTranscriptSource::file(QStringLiteral("/m/a.m4a"));
    // The word lasts only 0.2 seconds. Its end is moved to 1.0 + 0.833 = 1.833, and its start
    // stays where it was.
    const auto shortWord
        = Export::render(record(source, QStringLiteral("Hi"), { { QStringLiteral(" Hi"), 1.0, 1.2 } }));
    ASSERT_EQ(shortWord.size(), 1);
    EXPECT_DOUBLE_EQ(shortWord[0].start, 1.0);
    EXPECT_DOUBLE_EQ(shortWord[0].end, 1.833);
    EXPECT_TRUE(shortWord[0].violations.isEmpty());

    const QString longWord(50, QLatin1Char('x'));
    // Fifty characters without a space cannot be wrapped, so the word stays whole on one line and
    // is marked instead of cut. The space in front of it is not part of the line.
    const auto tooLong = Export::render(record(source, longWord, { { QLatin1Char(' ') + longWord, 0, 5 } }));
    ASSERT_EQ(tooLong.size(), 1);
    EXPECT_EQ(tooLong[0].lines, QStringList { longWord });
    EXPECT_TRUE(tooLong[0].violations.contains(Violation::lineTooLong));

    // Twenty words in three seconds read far above 17 characters a second.
    std::vector<FileTranscriptSegment> fast;
    // Runs from word00 at 0 to word19 ending at 3.0 seconds. Twenty words of 6 letters with 19
    // spaces make 139 characters, or about 46 a second.
    for (int i = 0; i < 20; ++i)
        fast.push_back({ QStringLiteral(" word%1").arg(i, 2, 10, QLatin1Char('0')), i * 0.15, i * 0.15 + 0.15 });
    const auto cues = Export::render(record(source, {}, fast));
    ASSERT_GT(cues.size(), 1);
    int words = 0;
    for (const auto& cue : cues) {
        const int count = int(cue.lines.join(QLatin1Char(' ')).split(QLatin1Char(' ')).size());
        words += count;
        // A cue is halved until it can be read in time or is down to one word. A single word
        // cannot be split, so only then may the mark remain.
        EXPECT_TRUE(count == 1 || !cue.violations.contains(Violation::readingTooFast)) << count;
    }
    // Splitting must neither lose a word nor repeat one.
    EXPECT_EQ(words, 20);
    EXPECT_TRUE(
        std::is_sorted(cues.begin(), cues.end(), [](const auto& a, const auto& b) { return a.start < b.start; }));
}

TEST(TranscriptExportLogic, TheNewestRecordOfTheSameKindAndLocationBelongsToAJob)
{
    const QString path = QStringLiteral("/m/talk.m4a");
    const QString link = QStringLiteral("https://youtu.be/abcdefghijk");
    // The path and the link each occur under the wrong kind as well, so a search by location alone
    // would give a wrong answer. Two file records share the path, to show that the later one wins.
    const std::vector<FileTranscriptRecord> records {
        record(FileTranscriptSource::file(path), QStringLiteral("first")),
        record(FileTranscriptSource::link(path), QStringLiteral("a link that reads like the path")),
        record(FileTranscriptSource::file(link), QStringLiteral("a file that reads like the link")),
        record(FileTranscriptSource::file(path), QStringLiteral("second")),
        record(FileTranscriptSource::file(QStringLiteral("/m/other.m4a")), QStringLiteral("other")),
    };
    EXPECT_EQ(Export::record(JobSource::file(path), records)->text, QStringLiteral("second"));
    // The link's text is stored only as the location of a file record, and that does not count for
    // a link job.
    EXPECT_EQ(Export::record(JobSource::link(link), records), std::nullopt);
    EXPECT_EQ(Export::record(JobSource::link(path), records)->text, QStringLiteral("a link that reads like the path"));
    // A recording job has no record kind of its own here: it is matched through its audio path,
    // like a file job.
    EXPECT_EQ(
        Export::record(JobSource::recording(QUuid::createUuid(), RecordingTrack::microphone, path), records)->text,
        QStringLiteral("second"));
    EXPECT_EQ(Export::record(JobSource::file(QStringLiteral("/m/none.m4a")), records), std::nullopt);
}

TEST(TranscriptExportLogic, SuggestedNamesDropOneExtensionAndNameLinksAndCallTracksInTheInterfaceLanguage)
{
    const JobSource call
        = JobSource::recording(QUuid::createUuid(), RecordingTrack::system, QStringLiteral("/r/s.m4a"));
    // Only the last extension goes, so the ".final" inside the name stays.
    EXPECT_EQ(Export::fileName(JobSource::file(QStringLiteral("/m/interview.final.m4a")), Format::srt),
        QStringLiteral("interview.final.srt"));
    EXPECT_EQ(Export::fileName(JobSource::file(QStringLiteral("/m/notes")), Format::txt), QStringLiteral("notes.txt"));
    EXPECT_EQ(Export::fileName(JobSource::link(QStringLiteral("https://youtu.be/abcdefghijk")), Format::txt),
        QStringLiteral("Transcript.txt"));
    // A call track is named after whose voice it holds, not after its file s.m4a.
    EXPECT_EQ(Export::fileName(call, Format::vtt), QStringLiteral("Call recording — Others.vtt"));

    // Stands before the language is changed, so that its scope covers both German checks.
    test::LanguageGuard guard;
    setTestHost(false);
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>(QStringLiteral("de")); });
    // The German name has a shorter dash than the English one, so the whole name is translated,
    // not just its words.
    EXPECT_EQ(Export::fileName(call, Format::vtt), QStringLiteral("Anrufaufnahme – Andere.vtt"));
    EXPECT_EQ(Export::fileName(JobSource::link(QStringLiteral("https://youtu.be/abcdefghijk")), Format::srt),
        QStringLiteral("Transkript.srt"));
}
