// The history tools over small stores written with the real stores in a
// temporary home: the exact texts an AI client reads, the structured results
// (checked against the published schemas), and the order of the checks.
#include "mcp/MCPHistoryTools.h"
#include "SchemaCheck.h"
#include "history/FileTranscriptStore.h"
#include "history/TranscriptHistory.h"
#include "support/AwaitTask.h"
#include "support/TempHome.h"

#include "MCPJSONEncoder.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {
const QTimeZone plusTwo(2 * 3600);
// The ids are written in lower case here, while the tools print them in upper case.
const QUuid idA = QUuid::fromString(QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"));
const QUuid idB = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));
const QUuid idC = QUuid::fromString(QStringLiteral("abcdefab-cdef-4abc-8def-abcdefabcdef"));

QDateTime utc(const char* text)
{
    // This format reads a date with or without milliseconds, and the Z at the end makes the result
    // UTC.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// The member order matters: the stores take their paths from home and the tools take the stores,
// so home is made first and removed last. The access callback holds this, so a fixture must stay
// where it was built.
struct Fixture {
    TempHome home;
    // Read through the callback, so a test can switch access off after the tools have been built.
    bool access = true;
    std::shared_ptr<TranscriptHistory> history
        = std::make_shared<TranscriptHistory>(home.dataFolder() + QStringLiteral("/history.jsonl"));
    std::shared_ptr<FileTranscriptStore> transcripts
        = std::make_shared<FileTranscriptStore>(home.dataFolder() + QStringLiteral("/file-transcripts.jsonl"));
    std::shared_ptr<RecordingStore> recordings
        = std::make_shared<RecordingStore>(home.dataFolder() + QStringLiteral("/Recordings"));
    MCPHistoryTools tools { history, transcripts, recordings, [this] { return access; }, [] { return plusTwo; } };
    SchemaCheck schemas;

    MCPToolOutcome call(const std::string& tool, MCPValue arguments = MCPValue::object({}))
    {
        return run(tools.call({ 4, { "Claude", std::nullopt }, tool, std::move(arguments), "r" }, {}, {}));
    }
    // The text of a successful call; its structured result joins the schema check.
    std::string text(const std::string& tool, MCPValue arguments = MCPValue::object({}))
    {
        // The arguments are copied and not moved, because the label for the schema check below
        // still needs them.
        const MCPToolOutcome outcome = call(tool, arguments);
        const auto* answer = std::get_if<MCPToolOutcome::Text>(&outcome.value);
        // A call without an answer is recorded as a failure and gives an empty text;
        // lastStructured then still holds the result of the call before.
        if (!answer) {
            ADD_FAILURE() << tool << " did not answer: " << failure(outcome);
            return {};
        }
        EXPECT_TRUE(answer->structured);
        // What the schema check finds gathers in schemas, and the tests that use this ask for it
        // in their last line.
        if (answer->structured)
            schemas.expectValid(tool, *answer->structured, tool + " " + mcpJSONEncoder().encode(arguments));
        lastStructured = answer->structured.value_or(MCPValue());
        return answer->text;
    }
    static std::string failure(const MCPToolOutcome& outcome)
    {
        // A denial is a different alternative from a tool error, so it reads as "(not a failure)"
        // here too.
        const auto* error = std::get_if<MCPToolError>(&outcome.value);
        return error ? error->description() : std::string("(not a failure)");
    }
    std::string failure(const std::string& tool, MCPValue arguments = MCPValue::object({}))
    {
        return failure(call(tool, std::move(arguments)));
    }
    MCPValue lastStructured;
};

std::string json(const MCPValue& value)
{
    // Structured results are compared as encoded text. The keys come out in alphabetical order,
    // which the expected strings below follow.
    return mcpJSONEncoder().encode(value);
}

TranscriptRecord dictation(const QUuid& id, const char* date, const QString& text)
{
    // The outcome and the optional parts keep their defaults; such a record is listed as pending
    // with no further details.
    TranscriptRecord record;
    record.id = id;
    record.date = utc(date);
    record.text = text;
    return record;
}

FileTranscriptRecord transcript(const QUuid& id, const char* date, const QString& text)
{
    FileTranscriptRecord record;
    record.id = id;
    record.date = utc(date);
    record.source = FileTranscriptSource::file(QStringLiteral("/home/me/talk.m4a"));
    record.duration = 61.5;
    record.text = text;
    return record;
}

CallRecording recorded(const QUuid& id, const char* startedAt, double duration, CallRecordingState state)
{
    CallRecording recording;
    recording.id = id;
    recording.startedAt = utc(startedAt);
    recording.duration = duration;
    recording.state = state;
    return recording;
}
} // namespace

TEST(MCPHistoryTools, WithAccessOffEveryToolIsDeniedBeforeItsArgumentsAreRead)
{
    Fixture f;
    f.access = false;
    for (const char* tool : { "history_list", "transcripts_list", "recordings_list", "recording_get" }) {
        // A limit of 0 and an empty id would be refused if they were looked at, so getting the
        // denial shows that access is checked first.
        const MCPToolOutcome outcome = f.call(tool, MCPValue::object({ { "limit", 0 }, { "id", "" } }));
        const auto* denial = std::get_if<MCPDenial>(&outcome.value);
        ASSERT_NE(denial, nullptr) << tool;
        EXPECT_EQ(*denial, MCPDenial::disabled(std::string(MCPHistoryTools::accessRefusal))) << tool;
    }
    EXPECT_THAT(std::string(MCPHistoryTools::accessRefusal), ::testing::HasSubstr("this computer"));
    // Whether a name is handled does not depend on access, which is still off here, but it does
    // depend on upper and lower case.
    EXPECT_TRUE(f.tools.handles("recording_get"));
    EXPECT_FALSE(f.tools.handles("History_list"));
}

TEST(MCPHistoryTools, HistoryListRendersDictationsNewestFirstWithTheirParts)
{
    Fixture f;
    // Nothing has been appended yet, and an empty history is a normal answer with zero counts and
    // not a failure.
    EXPECT_EQ(f.text("history_list"), "No dictations match this window.");
    EXPECT_EQ(json(f.lastStructured), R"({"entries":[],"returnedCount":0,"totalCount":0})");

    TranscriptRecord translated = dictation(idA, "2026-08-30T10:00:00Z", QStringLiteral("Hello there"));
    translated.outcome = TranscriptDeliveryOutcome::notDelivered(QStringLiteral("No focused field"));
    translated.targetApplication = QStringLiteral("Editor");
    translated.originalText = QStringLiteral("Hallo da");
    translated.duration = 2.25;
    translated.translation = TranslationTrace { QStringLiteral("de"), QStringLiteral("openai/gpt-4o"), 0.002, {} };
    TranscriptRecord failedTranslation = dictation(idB, "2026-08-30T11:00:00Z", QStringLiteral("second\nline"));
    failedTranslation.outcome = TranscriptDeliveryOutcome::delivered();
    // The last part of the trace holds the reason of a failure. With it set the heading says
    // "translation failed"; the trace above leaves it empty, and its heading names the model
    // instead.
    failedTranslation.translation
        = TranslationTrace { QStringLiteral("fr"), QStringLiteral("m"), std::nullopt, QStringLiteral("timeout") };
    // Appended in the order 10:00, 11:00 and the day before, so neither the stored order nor its
    // reverse would give the expected list.
    f.history->append(translated);
    f.history->append(failedTranslation);
    f.history->append(dictation(idC, "2026-08-29T09:00:00.700Z", QStringLiteral("  plain  ")));

    // The 700 milliseconds of the last record are cut off in the heading. Its text keeps its own
    // two blanks after the indent of two, and the second line of a longer text gets no indent.
    EXPECT_EQ(f.text("history_list"),
        "3 dictations.\n\n"
        "- 2026-08-30T11:00:00Z [delivered, translation failed]\n  second\nline\n"
        "- 2026-08-30T10:00:00Z [notDelivered, Editor, No focused field, translated: openai/gpt-4o]\n  Hello there\n"
        "- 2026-08-29T09:00:00Z [pending]\n    plain  ");
    const auto& entries = *f.lastStructured.member("entries")->arrayValue();
    EXPECT_EQ(json(entries[1]),
        R"({"date":"2026-08-30T10:00:00Z","duration":2.25,"failureReason":"No focused field",)"
        R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","originalText":"Hallo da","outcome":"notDelivered",)"
        R"("targetApplication":"Editor","text":"Hello there",)"
        R"("translation":{"cost":0.002,"modelID":"openai/gpt-4o","targetLanguage":"de"}})");
    // Parts without a value are left out of the structured result and are not written as null.
    EXPECT_EQ(json(entries[2]),
        R"({"date":"2026-08-29T09:00:00Z","id":"ABCDEFAB-CDEF-4ABC-8DEF-ABCDEFABCDEF","outcome":"pending",)"
        R"("text":"  plain  "})");

    EXPECT_EQ(f.text("history_list", MCPValue::object({ { "limit", 1 } })),
        "1 of 3 dictations \u2014 newest first; the rest fall outside the limit.\n\n"
        "- 2026-08-30T11:00:00Z [delivered, translation failed]\n  second\nline");
    // The two counts are joined as text: 1 returned and 3 in total give "13".
    EXPECT_EQ(json(*f.lastStructured.member("returnedCount")) + json(*f.lastStructured.member("totalCount")), "13");
    // A plain date ends the window at the midnight that begins it, here 22:00 UTC the day before.
    EXPECT_EQ(f.text("history_list", MCPValue::object({ { "until", "2026-08-30" } })),
        "1 dictation.\n\n- 2026-08-29T09:00:00Z [pending]\n    plain  ");
    // This day begins at 22:00 UTC on 31 August, after all three records.
    EXPECT_EQ(
        f.text("history_list", MCPValue::object({ { "since", "2026-09-01" } })), "No dictations match this window.");
    EXPECT_EQ(
        f.failure("history_list", MCPValue::object({ { "since", 42 } })), "\"since\" must be an ISO 8601 string.");

    EXPECT_EQ(f.schemas.failures(), "");
}

TEST(MCPHistoryTools, MissingAndUnreadableStoresAreNamed)
{
    Fixture f;
    // Null stores stand for stores that could not be opened. The tools must name the one a call
    // needs, and both recording tools give the same text.
    MCPHistoryTools none { nullptr, nullptr, nullptr, [] { return true; } };
    const auto failureOf = [&](const char* tool) {
        return Fixture::failure(
            run(none.call({ 4, { "Claude", std::nullopt }, tool, MCPValue::object({}), "r" }, {}, {})));
    };
    EXPECT_EQ(failureOf("history_list"), "Mivato could not open its dictation history on this computer.");
    EXPECT_EQ(failureOf("transcripts_list"), "Mivato could not open its file and link transcripts on this computer.");
    EXPECT_EQ(failureOf("recordings_list"), "Mivato could not open its call recordings on this computer.");
    EXPECT_EQ(failureOf("recording_get"), "Mivato could not open its call recordings on this computer.");
    EXPECT_EQ(f.failure("clipboard_read"), "MCPHistoryTools cannot handle tool \"clipboard_read\".");

    // A history file that cannot be read (a folder in its place) is a read failure.
    ASSERT_TRUE(QDir().mkpath(f.home.dataFolder() + QStringLiteral("/history.jsonl")));
    const std::string unreadable = f.failure("history_list");
    // The reason in the middle comes from the system and may differ between machines, so the test
    // checks its frame and, by the length below, that there is a reason at all.
    EXPECT_THAT(unreadable, StartsWith("Reading the dictation history failed: "));
    EXPECT_THAT(unreadable, EndsWith("."));
    EXPECT_GT(unreadable.size(), std::string("Reading the dictation history failed: .").size());
    // The arguments are checked before the store is read.
    EXPECT_EQ(f.failure("history_list", MCPValue::object({ { "limit", "5" } })),
        "\"limit\" must be an integer number of entries.");
}

TEST(MCPHistoryTools, TranscriptsListShowsPreviewsAndFindsOneByIdOutsideTheWindow)
{
    Fixture f;
    EXPECT_EQ(f.text("transcripts_list"), "No file or link transcripts match this window.");

    // A ZWJ sequence sits across the 280th character: it stays whole.
    const QString developer = QStringLiteral("\U0001F469\u200D\U0001F4BB");
    // Counted in characters as a reader sees them, this is 2 + 279 + 1 + 4 = 286. The preview
    // drops the line feed and the blank in front, so the 279 letters and the emoji fill its 280
    // places and the rest becomes an ellipsis.
    const QString longText
        = QStringLiteral("\n ") + QString(279, QLatin1Char('a')) + developer + QStringLiteral("bbb ");
    FileTranscriptRecord older = transcript(idA, "2026-08-01T08:00:00Z", longText);
    older.language = QStringLiteral("en");
    older.segments = { { QStringLiteral("aaa"), 0, 1.5 } };
    // Exactly 280 characters, so the preview gets no ellipsis. Each takes two bytes in UTF-8, so a
    // count of bytes would have cut it.
    FileTranscriptRecord newer = transcript(idB, "2026-08-30T12:00:00Z", QString(280, QChar(0x00E9)));
    newer.source = FileTranscriptSource::link(QStringLiteral("https://youtu.be/abc"));
    f.transcripts->append(older);
    f.transcripts->append(newer);

    const std::string expectedOlderLine = "- 2026-08-01T08:00:00Z [file: /home/me/talk.m4a]\n  " + std::string(279, 'a')
        + developer.toStdString() + "\u2026\n  id: 0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";
    const std::string expectedNewerLine = "- 2026-08-30T12:00:00Z [link: https://youtu.be/abc]\n  "
        + QString(280, QChar(0x00E9)).toStdString() + "\n  id: 11111111-2222-4333-8444-555555555555";
    EXPECT_EQ(f.text("transcripts_list"), "2 transcripts.\n\n" + expectedNewerLine + "\n" + expectedOlderLine);
    // With the newest first, the older transcript is the second entry.
    const auto& summary = (*f.lastStructured.member("entries")->arrayValue())[1];
    EXPECT_EQ(json(*summary.member("characterCount")), "286");
    EXPECT_EQ(json(*summary.member("source")), R"({"kind":"file","value":"/home/me/talk.m4a"})");
    // The list gives a summary without segments; the lookup by id below returns them.
    EXPECT_EQ(summary.member("segments"), nullptr);

    // An id that is not a string does not turn the call into a lookup, so the list is answered as
    // usual.
    EXPECT_EQ(f.text("transcripts_list", MCPValue::object({ { "limit", 1 }, { "id", 42 } })),
        "1 of 2 transcripts \u2014 newest first; the rest fall outside the limit.\n\n" + expectedNewerLine);

    // By id, in either case, regardless of the window.
    const MCPValue byID
        = MCPValue::object({ { "id", "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d" }, { "since", "2026-08-30" } });
    // The window begins on 30 August and the record is from the 1st, yet it is found. The text
    // comes back whole, with the line feed and the blank the preview dropped.
    EXPECT_EQ(f.text("transcripts_list", byID),
        "2026-08-01T08:00:00Z [file: /home/me/talk.m4a]\n\n" + longText.toStdString());
    EXPECT_EQ(json(*f.lastStructured.member("returnedCount")) + json(*f.lastStructured.member("totalCount")), "11");
    const auto& full = (*f.lastStructured.member("entries")->arrayValue())[0];
    EXPECT_EQ(json(*full.member("segments")), R"([{"endTime":1.5,"startTime":0.0,"text":"aaa"}])");
    EXPECT_EQ(full.member("text")->stringValue()->size(), longText.toStdString().size());
    EXPECT_EQ(json(*full.member("language")), R"("en")");

    // The window is still validated for an id lookup.
    EXPECT_EQ(f.failure("transcripts_list",
                  MCPValue::object({ { "limit", 0 }, { "id", "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d" } })),
        "\"limit\" must be greater than zero.");
    // An empty id is an invalid id here and is not taken as a missing one, which would have given
    // the list.
    EXPECT_EQ(
        f.failure("transcripts_list", MCPValue::object({ { "id", "" } })), "\"id\" is not a valid identifier: \"\".");
    // QUuid itself would accept the braces, so the tool has to be stricter than the Qt class.
    EXPECT_EQ(f.failure("transcripts_list", MCPValue::object({ { "id", "{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}" } })),
        "\"id\" is not a valid identifier: \"{0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}\".");
    // An id that is not found is quoted in the case the client sent, unlike the ids in the
    // results.
    EXPECT_EQ(f.failure("transcripts_list", MCPValue::object({ { "id", "abcdefab-cdef-4abc-8def-abcdefabcdef" } })),
        "No transcript with id abcdefab-cdef-4abc-8def-abcdefabcdef. Call transcripts_list without id to see what "
        "is stored.");

    EXPECT_EQ(f.schemas.failures(), "");
}

TEST(MCPHistoryTools, LongTextsAreCutAtTheCapButNotInTheStructuredResult)
{
    const QString note = QStringLiteral("Note.");
    const QString exact(500'000, QLatin1Char('a'));
    // A text of exactly 500,000 characters passes unchanged; one more character brings the cut and
    // the note.
    EXPECT_EQ(MCPHistoryLogic::truncate(exact, note), exact);
    EXPECT_EQ(MCPHistoryLogic::truncate(exact + QLatin1Char('b'), note),
        exact + QStringLiteral("\n\n[TRUNCATED: showing first 500000 of 500001 characters.] Note."));
    // One such emoji is five UTF-16 units but one character. With 500,001 of them the cut keeps
    // 500,000, which is 2,500,000 units.
    QString emoji;
    for (int i = 0; i < 500'001; ++i)
        emoji += QStringLiteral("\U0001F469\u200D\U0001F4BB");
    const QString cut = MCPHistoryLogic::truncate(emoji, note);
    // The emoji hold no line feed, so the first one marks where the kept text ends and the notice
    // begins.
    EXPECT_EQ(cut.left(cut.indexOf(QLatin1Char('\n'))), emoji.left(500'000 * 5));

    Fixture f;
    f.transcripts->append(transcript(idA, "2026-08-01T08:00:00Z", QString(700'000, QLatin1Char('x'))));
    const std::string rendered
        = f.text("transcripts_list", MCPValue::object({ { "id", "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D" } }));
    const std::string heading = "2026-08-01T08:00:00Z [file: /home/me/talk.m4a]\n\n";
    // The heading counts towards the cap. It has 48 characters, so the notice speaks of 700,048,
    // and 499,952 letters of the text are left.
    EXPECT_EQ(rendered,
        heading + std::string(500'000 - heading.size(), 'x')
            + "\n\n[TRUNCATED: showing first 500000 of 700048 characters.] The whole transcript is in Mivato's "
              "Transcribe section.");
    const auto& full = (*f.lastStructured.member("entries")->arrayValue())[0];
    // The structured result still holds the text in full, without the heading.
    EXPECT_EQ(full.member("text")->stringValue()->size(), 700'000u);
}

TEST(MCPHistoryTools, RecordingsAreListedAndReadInFull)
{
    Fixture f;
    EXPECT_EQ(f.text("recordings_list"), "No call recordings match this window.");

    CallRecording ready = recorded(idA, "2026-08-30T09:00:00Z", 12.5, CallRecordingState::ready());
    ready.language = QStringLiteral("de");
    ready.lines = { { RecordingTrack::microphone, QStringLiteral("Hi, it's me."), 0.5, 1.5 },
        { RecordingTrack::system, QStringLiteral("Hello!"), 2, 3.25 } };
    f.recordings->save(ready);
    // The durations of 12.5 and 12.4 seconds lie on either side of the rounding and show as 13s
    // and 12s below.
    f.recordings->save(recorded(idB, "2026-08-30T10:00:00Z", 12.4, CallRecordingState::transcribing(0.4)));
    f.recordings->save(
        recorded(idC, "2026-08-30T08:00:00Z", 3, CallRecordingState::failed(QStringLiteral("No audio"))));
    // Two older recordings bring the number to five, so that a limit of 2 leaves some out.
    for (const char* start : { "2026-08-29T08:00:00Z", "2026-08-28T08:00:00Z" })
        f.recordings->save(recorded(QUuid::createUuid(), start, 1, CallRecordingState::ready()));

    // A recording without lines keeps an empty preview line, so its entry has the same shape as
    // the others.
    EXPECT_EQ(f.text("recordings_list", MCPValue::object({ { "limit", 2 } })),
        "2 of 5 recordings \u2014 newest first; the rest fall outside the limit.\n\n"
        "- 2026-08-30T10:00:00Z [transcribing, 12s, 0 turns]\n  \n  id: 11111111-2222-4333-8444-555555555555\n"
        "- 2026-08-30T09:00:00Z [ready, 13s, 2 turns]\n  You: Hi, it's me.\nOthers: Hello!\n"
        "  id: 0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    // Progress appears for the recording being transcribed and the language for the one that has
    // it. Durations keep their fraction here and are rounded in the text alone.
    EXPECT_EQ(json(f.lastStructured),
        R"({"recordings":[{"duration":12.4,"id":"11111111-2222-4333-8444-555555555555","lineCount":0,"preview":"",)"
        R"("progress":0.4,"startedAt":"2026-08-30T10:00:00Z","state":"transcribing"},)"
        R"({"duration":12.5,"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","language":"de","lineCount":2,)"
        R"("preview":"You: Hi, it's me.\nOthers: Hello!","startedAt":"2026-08-30T09:00:00Z","state":"ready"}],)"
        R"("returnedCount":2,"totalCount":5})");
    // Called for its structured result, which text() also checks against the schema. The window is
    // the single moment at which the failed recording began.
    f.text("recordings_list",
        MCPValue::object({ { "since", "2026-08-30T08:00:00Z" }, { "until", "2026-08-30T08:00:00Z" } }));
    EXPECT_EQ(
        json(*(*f.lastStructured.member("recordings")->arrayValue())[0].member("failureReason")), R"("No audio")");

    EXPECT_EQ(f.text("recording_get", MCPValue::object({ { "id", "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d" } })),
        "2026-08-30T09:00:00Z [ready, 13s]\n\nYou: Hi, it's me.\nOthers: Hello!");
    // The microphone track is spoken by "You" and the system track by "Others", and the text field
    // joins the lines in that form.
    EXPECT_EQ(json(f.lastStructured),
        R"({"duration":12.5,"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","language":"de","lines":[)"
        R"({"endTime":1.5,"speaker":"You","startTime":0.5,"text":"Hi, it's me.","track":"microphone"},)"
        R"({"endTime":3.25,"speaker":"Others","startTime":2.0,"text":"Hello!","track":"system"}],)"
        R"("startedAt":"2026-08-30T09:00:00Z","state":"ready","text":"You: Hi, it's me.\nOthers: Hello!"})");
    // recording_get does not look at the limit, so a limit of 0 does no harm here. What it says
    // about missing lines depends on the state: one still being transcribed is "being processed",
    // while the failed one below just has no lines.
    EXPECT_EQ(
        f.text("recording_get", MCPValue::object({ { "id", "11111111-2222-4333-8444-555555555555" }, { "limit", 0 } })),
        "2026-08-30T10:00:00Z [transcribing, 12s]\n\nThis recording has no transcript lines yet \u2014 it is still "
        "being processed.");
    // The list reports the progress of this same recording, but the full reading leaves it out.
    EXPECT_EQ(f.lastStructured.member("progress"), nullptr);
    EXPECT_EQ(f.text("recording_get", MCPValue::object({ { "id", "ABCDEFAB-CDEF-4ABC-8DEF-ABCDEFABCDEF" } })),
        "2026-08-30T08:00:00Z [failed, 3s]\n\nThis recording has no transcript lines.");

    // Here the id is required, so an empty one counts as missing, where transcripts_list calls it
    // invalid.
    EXPECT_EQ(f.failure("recording_get", MCPValue::object({ { "id", "" } })),
        "recording_get requires an \"id\" string argument.");
    EXPECT_EQ(f.failure("recording_get", MCPValue::object({ { "id", 7 } })),
        "recording_get requires an \"id\" string argument.");
    EXPECT_EQ(f.failure("recording_get", MCPValue::object({ { "id", "nope" } })),
        "\"id\" is not a valid identifier: \"nope\".");
    EXPECT_EQ(f.failure("recording_get", MCPValue::object({ { "id", "99999999-2222-4333-8444-555555555555" } })),
        "No call recording with id 99999999-2222-4333-8444-555555555555. Call recordings_list to see what is stored.");

    EXPECT_EQ(f.schemas.failures(), "");
}

TEST(MCPHistoryTools, WholeSecondsRoundHalvesAwayFromZero)
{
    EXPECT_EQ(MCPHistoryLogic::wholeSeconds(12.5), "13");
    EXPECT_EQ(MCPHistoryLogic::wholeSeconds(12.4), "12");
    EXPECT_EQ(MCPHistoryLogic::wholeSeconds(0.5), "1");
    // Rounding to the nearest even number would give -2 here and 12 for 12.5.
    EXPECT_EQ(MCPHistoryLogic::wholeSeconds(-2.5), "-3");
}

namespace {
// The two list stores as every call once read them: all records, then the page.
class WholeLoadHistory : public TranscriptHistoryReading {
public:
    explicit WholeLoadHistory(const QString& path)
        : store_(path)
    {
    }
    std::vector<TranscriptRecord> load() override { return store_.load(); }
    RecordPage<TranscriptRecord> page(const DateWindow& window, int limit) override
    {
        // load() goes to the store on each call, so this answer rests on the current file and is
        // the measure for the other tools.
        return MCPHistoryLogic::page(load(), window, limit);
    }

private:
    // A store object of its own: it shares the file with the tools under test but nothing they
    // keep in memory.
    TranscriptHistory store_;
};

// The same measure for transcripts. This interface also asks for fileURL and append, which are
// passed straight on to the store.
class WholeLoadTranscripts : public FileTranscriptStoring {
public:
    explicit WholeLoadTranscripts(const QString& path)
        : store_(path)
    {
    }
    QString fileURL() const override { return store_.fileURL(); }
    void append(const FileTranscriptRecord& record) override { store_.append(record); }
    std::vector<FileTranscriptRecord> load() override { return store_.load(); }
    RecordPage<FileTranscriptRecord> page(const DateWindow& window, int limit) override
    {
        return MCPHistoryLogic::page(load(), window, limit);
    }

private:
    FileTranscriptStore store_;
};

// Many records share a date, in no order, a few a millisecond later.
QDateTime tiedDate(int i)
{
    // The minute runs through 2, 4, 1, 3, 0 for i from 1 to 5 and then repeats. So 1 gives
    // 10:02:00, and 3 gives 10:01 and one millisecond.
    return utc("2026-08-30T10:00:00Z").addSecs(60 * ((i * 7) % 5)).addMSecs(i % 4 == 3 ? 1 : 0);
}
} // namespace

// The list tools keep what they learnt of the files between calls; whatever
// another writer or program does to the files in between, each answer is the
// one that reading all records and choosing the page from them gives.
TEST(MCPHistoryTools, ListsAnswerAsAWholeLoadDoesWhileOthersChangeTheFiles)
{
    Fixture f;
    const QString historyPath = f.history->fileURL();
    const QString transcriptsPath = f.transcripts->fileURL();
    // Reads the same two files as the fixture's tools. It has no recordings store, as the test
    // calls the two list tools alone.
    MCPHistoryTools wholeLoad { std::make_shared<WholeLoadHistory>(historyPath),
        std::make_shared<WholeLoadTranscripts>(transcriptsPath), nullptr, [] { return true; }, [] { return plusTwo; } };
    // Separate store objects write the files, so the fixture's stores are not told of a change and
    // have to notice it in the file.
    TranscriptHistory otherHistory(historyPath);
    FileTranscriptStore otherTranscripts(transcriptsPath);
    // Both makers share this counter and use it as the text, so records with the same date can
    // still be told apart in the answers.
    int made = 0;
    const auto nextDictation = [&] {
        TranscriptRecord record = dictation(QUuid::createUuid(), "2026-08-30T10:00:00Z", QString::number(++made));
        record.date = tiedDate(made);
        return record;
    };
    const auto nextTranscript = [&] {
        FileTranscriptRecord record = transcript(QUuid::createUuid(), "2026-08-30T10:00:00Z", QString::number(++made));
        record.date = tiedDate(made);
        return record;
    };
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            otherHistory.append(nextDictation());
            otherTranscripts.append(nextTranscript());
        }
    };
    // The limits lie below and above the number of records. The window from 10:03 to 10:03 leaves
    // out a record one millisecond later, the one that starts at 10:00:00.001 leaves out those at
    // 10:00 sharp, and the last one matches nothing.
    const std::vector<MCPValue> selections {
        MCPValue::object({}),
        MCPValue::object({ { "limit", 1 } }),
        MCPValue::object({ { "limit", 4 } }),
        MCPValue::object({ { "limit", 500 } }),
        MCPValue::object({ { "since", "2026-08-30T10:01:00Z" }, { "limit", 3 } }),
        MCPValue::object({ { "until", "2026-08-30T10:02:00Z" }, { "limit", 7 } }),
        MCPValue::object({ { "since", "2026-08-30T10:03:00Z" }, { "until", "2026-08-30T10:03:00Z" } }),
        MCPValue::object({ { "since", "2026-08-30T10:00:00.001Z" }, { "until", "2026-08-30T10:02:00Z" } }),
        MCPValue::object({ { "since", "2027-01-01" } }),
    };
    const auto answerText = [](const MCPToolOutcome& outcome) {
        const auto* answer = std::get_if<MCPToolOutcome::Text>(&outcome.value);
        if (!answer)
            return "not answered: " + Fixture::failure(outcome);
        // Text and structured result are joined, so one comparison covers both.
        return answer->text + "\n" + json(answer->structured.value_or(MCPValue()));
    };
    const auto expectSameAnswers = [&](const char* stage) {
        // Two tools with nine selections make eighteen comparisons at each stage, and the trace
        // names the one that differs.
        for (const char* tool : { "history_list", "transcripts_list" }) {
            for (const MCPValue& arguments : selections) {
                SCOPED_TRACE(std::string(stage) + ": " + tool + " " + json(arguments));
                const std::string expected
                    = answerText(run(wholeLoad.call({ 4, { "Claude", std::nullopt }, tool, arguments, "r" }, {}, {})));
                // Without this, two calls that failed in the same way would count as equal
                // answers.
                EXPECT_THAT(expected, ::testing::Not(StartsWith("not answered")));
                // The fixture's tools live through all stages, so what they kept from the stage
                // before is put to the test here.
                EXPECT_EQ(answerText(f.call(tool, arguments)), expected);
            }
        }
    };

    // A damaged line among the records, and a last record without its line feed.
    add(12);
    for (const QString& path : { historyPath, transcriptsPath }) {
        QByteArray content = readFile(path);
        // The damaged record goes in as the second line. Its string is not closed but its line
        // ends properly, so the records after it can still be read.
        content.insert(content.indexOf('\n') + 1, "{\"id\":\"damaged\n");
        // Takes off the last line feed, so the next append meets a file whose last line is not
        // finished.
        content.chop(1);
        writeFile(path, content);
    }
    expectSameAnswers("written");
    add(9);
    expectSameAnswers("appended by another writer");
    // The record is picked by its place in what load() returns.
    otherHistory.updateOutcome(otherHistory.load()[3].id, TranscriptDeliveryOutcome::delivered());
    expectSameAnswers("rewritten by an outcome update");
    // The cut-off is 10:02. Both counts must be above zero, or the stage would compare files that
    // had not changed.
    EXPECT_GT(otherHistory.prune(tiedDate(1)), 0);
    EXPECT_GT(otherTranscripts.prune(tiedDate(1)), 0);
    expectSameAnswers("pruned");
    // Another program writes a file in place (the same inode) and longer, with a new first line.
    const auto rewriteInPlace = [](const QString& path, const QByteArray& first, const QByteArray& last) {
        const QByteArray content = readFile(path);
        // The first line is replaced, the others stay and one line is added at the end. By its
        // size alone the file could pass for one that was merely appended to.
        writeFile(path, first + '\n' + content.mid(content.indexOf('\n') + 1) + last + '\n');
    };
    // The language does not fix which of the two records is made first. That does not matter,
    // since both sides read the same file afterwards.
    rewriteInPlace(
        historyPath, JsonLinesFile::encode(toJson(nextDictation())), JsonLinesFile::encode(toJson(nextDictation())));
    rewriteInPlace(transcriptsPath, JsonLinesFile::encode(toJson(nextTranscript())),
        JsonLinesFile::encode(toJson(nextTranscript())));
    expectSameAnswers("rewritten in place");
    ASSERT_TRUE(QFile::remove(historyPath));
    ASSERT_TRUE(QFile::remove(transcriptsPath));
    // A file that is gone must answer as an empty store does, with nothing left over from the
    // records read before.
    expectSameAnswers("removed");
    add(1);
    // The new files hold one record each, so anything still kept from the old ones would show up
    // as a difference.
    expectSameAnswers("made anew");
}
