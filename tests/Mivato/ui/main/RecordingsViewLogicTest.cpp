// How a recorded call reads on the recordings screen and in its files.
#include "ui/main/RecordingsViewLogic.h"

#include "base/TestHost.h"
#include "support/LanguageGuard.h"

#include <QTimeZone>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace mivato;
using Format = TranscriptExportLogic::Format;

namespace {
CallTranscriptLine line(RecordingTrack track, const QString& text, double start, double end)
{
    return { .track = track, .text = text, .startTime = start, .endTime = end };
}

// The start is in Berlin summer time, two hours ahead of UTC, and its 40 seconds show that file
// names cut the time to minutes instead of rounding it.
CallRecording call(std::vector<CallTranscriptLine> lines = {})
{
    CallRecording recording;
    recording.startedAt = QDateTime(QDate(2025, 5, 12), QTime(14, 30, 40), QTimeZone("Europe/Berlin"));
    recording.lines = std::move(lines);
    return recording;
}

// Both calls change state of the whole process, so a test constructs its LanguageGuard before
// calling this.
void speakGerman()
{
    setTestHost(false);
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>(QStringLiteral("de")); });
}
} // namespace

TEST(RecordingsViewLogicTest, TheTranscriptKeepsEveryLineAsStoredBehindItsSpeaker)
{
    struct Case {
        const char* name;
        std::vector<CallTranscriptLine> lines;
        QString text;
    };
    const Case cases[] = {
        { "two turns",
            { line(RecordingTrack::microphone, "Hello", 0, 1), line(RecordingTrack::system, "Hi there", 1, 2) },
            "You: Hello\nOthers: Hi there" },
        { "no turns", {}, "" },
        { "an empty turn", { line(RecordingTrack::system, "", 0, 1) }, "Others: " },
        { "line feeds and order kept",
            { line(RecordingTrack::system, "first\nsecond", 5, 6), line(RecordingTrack::microphone, "later", 0, 1) },
            "Others: first\nsecond\nYou: later" },
    };
    for (const Case& c : cases) {
        const CallRecording recording = call(c.lines);
        EXPECT_EQ(recording.transcriptText(), c.text) << c.name;
        // The plain text file is the transcript text itself, with nothing added at the end.
        EXPECT_EQ(RecordingsViewLogic::fileText(recording, Format::txt), c.text) << c.name;
        const QList<SubtitleLogic::Cue> cues = recording.transcriptCues();
        // Each turn gives one cue, even an empty one. The size is asserted because the loop below
        // uses one index for both lists.
        ASSERT_EQ(std::size_t(cues.size()), c.lines.size()) << c.name;
        for (qsizetype i = 0; i < cues.size(); ++i) {
            const CallTranscriptLine& turn = c.lines[std::size_t(i)];
            EXPECT_EQ(cues[i].lines, QStringList { CallRecording::speakerLabel(turn.track) + ": " + turn.text });
            // Times are passed on unchanged and in stored order: in the last case the cue starting
            // at 5 stays ahead of the one starting at 0.
            EXPECT_EQ(cues[i].start, turn.startTime);
            EXPECT_EQ(cues[i].end, turn.endTime);
            EXPECT_TRUE(cues[i].violations.isEmpty());
        }
    }
}

TEST(RecordingsViewLogicTest, SubtitleFilesCarryOneCuePerTurn)
{
    const CallRecording recording
        = call({ line(RecordingTrack::microphone, "Hello", 0, 1.5), line(RecordingTrack::system, "Hi there", 2, 3) });
    // SubRip counts cues from 1 and puts a comma before the milliseconds, so 1.5 seconds reads
    // 00:00:01,500.
    EXPECT_EQ(RecordingsViewLogic::fileText(recording, Format::srt).toStdString(),
        "1\n00:00:00,000 --> 00:00:01,500\nYou: Hello\n\n2\n00:00:02,000 --> 00:00:03,000\nOthers: Hi there");
    // A call without turns still gives a valid WebVTT file: whatever the renderer writes for no
    // cues.
    EXPECT_EQ(RecordingsViewLogic::fileText(call(), Format::vtt), SubtitleLogic::renderWebVTT({}));
}

TEST(RecordingsViewLogicTest, LabelsAndTheFileNameFollowTheLanguageButTheDateDoesNot)
{
    const QTimeZone berlin("Europe/Berlin");
    const CallRecording recording = call({ line(RecordingTrack::microphone, "Hallo", 0, 1) });
    EXPECT_EQ(
        RecordingsViewLogic::suggestedFileName(recording, Format::srt, berlin), "Call recording 2025-05-12 14-30.srt");
    // The same call, named in UTC: 14:30 in Berlin becomes 12:30. The time zone is an argument, so
    // the result does not depend on the machine.
    EXPECT_EQ(RecordingsViewLogic::suggestedFileName(recording, Format::txt, QTimeZone::utc()),
        "Call recording 2025-05-12 12-30.txt");

    test::LanguageGuard guard;
    speakGerman();
    // The recording was made before the language changed, so the speaker's label is chosen when
    // the text is built and not stored with the line.
    EXPECT_EQ(recording.transcriptText(), "Du: Hallo");
    const QString german = RecordingsViewLogic::suggestedFileName(recording, Format::vtt, berlin);
    // Only the date and the ending are fixed here; the words before them are checked just for no
    // longer being English.
    EXPECT_TRUE(german.endsWith(" 2025-05-12 14-30.vtt")) << german.toStdString();
    EXPECT_FALSE(german.startsWith("Call recording")) << german.toStdString();
    // The source keeps only the pointer to the code. That holds after the loop too, since string
    // literals live as long as the program.
    for (const char* code : { "ja", "ru", "zh-Hans" }) {
        Localized::setInterfaceLanguageSource([code] { return std::optional<QString>(QString::fromLatin1(code)); });
        EXPECT_TRUE(RecordingsViewLogic::suggestedFileName(recording, Format::vtt, berlin).contains("2025-05-12 14-30"))
            << code;
    }
}

TEST(RecordingsViewLogicTest, TheStatusLineAndTheLength)
{
    // Percentages are rounded to whole numbers: 0.125 is 12.5 percent and shows as 13. Values
    // above 1 are not capped, and NaN counts as 0.
    EXPECT_EQ(RecordingsViewLogic::stateText(CallRecordingState::transcribing(0.125)), "Transcribing… 13%");
    EXPECT_EQ(RecordingsViewLogic::stateText(CallRecordingState::transcribing(1.5)), "Transcribing… 150%");
    EXPECT_EQ(RecordingsViewLogic::stateText(CallRecordingState::transcribing(std::nan(""))), "Transcribing… 0%");
    // A failure's message is passed on as it is, markup included; showing it as plain text is left
    // to the label.
    EXPECT_EQ(RecordingsViewLogic::stateText(CallRecordingState::failed("Ready <b>x</b>")), "Ready <b>x</b>");
    EXPECT_EQ(RecordingsViewLogic::stateText(CallRecordingState::ready()), "Ready");
    EXPECT_EQ(RecordingsViewLogic::stateText(CallRecordingState::recording()), "Recording…");

    // Seconds are rounded before they are split, so 59.5 carries over to 1:00 and 3599.5 to
    // 1:00:00, while 3599.4 stays at 59:59. The hour appears only from 3600 on; negative, infinite
    // and NaN lengths show 0:00.
    const std::pair<double, const char*> lengths[] = {
        { 0, "0:00" },
        { 187, "3:07" },
        { 59.5, "1:00" },
        { 3599.4, "59:59" },
        { 3599.5, "1:00:00" },
        { 3725, "1:02:05" },
        { -4, "0:00" },
        { std::numeric_limits<double>::infinity(), "0:00" },
        { std::nan(""), "0:00" },
    };
    for (const auto& [seconds, text] : lengths)
        EXPECT_EQ(RecordingsViewLogic::formatElapsedTime(seconds), text) << seconds;
}

TEST(RecordingsViewLogicTest, BlocksAreLatestFirstAndOneUnfoldsAtATime)
{
    CallRecording early = call(), sameA = call(), sameB = call(), late = call();
    early.startedAt = early.startedAt.addSecs(-60);
    late.startedAt = late.startedAt.addSecs(60);
    // sameA and sameB start at the same moment, so their order in the result shows that the sort
    // is stable: equal starts stay as they came in.
    const std::vector<CallRecording> sorted = RecordingsViewLogic::sortedForDisplay({ early, sameA, late, sameB });
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0].id, late.id);
    EXPECT_EQ(sorted[1].id, sameA.id);
    EXPECT_EQ(sorted[2].id, sameB.id);
    EXPECT_EQ(sorted[3].id, early.id);

    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid();
    std::optional<QUuid> expanded = RecordingsViewLogic::toggledExpansion(std::nullopt, a);
    EXPECT_EQ(expanded, a);
    // Choosing another block replaces the open one; choosing the open block again, as below,
    // leaves none open.
    expanded = RecordingsViewLogic::toggledExpansion(expanded, b);
    EXPECT_EQ(expanded, b);
    EXPECT_EQ(RecordingsViewLogic::toggledExpansion(expanded, b), std::nullopt);
}

TEST(RecordingsViewLogicTest, TheStartDateIsTheLanguagesMediumDateAndShortTime)
{
    const CallRecording recording = call();
    const QTimeZone berlin("Europe/Berlin");
    // Only parts of the text are compared, so the separator between date and time and the spacing
    // before PM may differ with the locale data.
    const QString english = RecordingsViewLogic::startDateText(recording, AppLanguage::english, berlin);
    EXPECT_TRUE(english.contains("May 12, 2025")) << english.toStdString();
    EXPECT_TRUE(english.contains("2:30")) << english.toStdString();
    const QString german = RecordingsViewLogic::startDateText(recording, AppLanguage::german, berlin);
    EXPECT_TRUE(german.contains("12.05.2025")) << german.toStdString();
    EXPECT_TRUE(german.contains("14:30")) << german.toStdString();
}
