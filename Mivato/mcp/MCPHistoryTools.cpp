/*
 * Answers the history tool calls by turning stored records into two parallel forms, text to read
 * and a structured value. `call` checks access and picks the tool; the three list tools describe
 * themselves to `listed` through callbacks, and `listed` parses the arguments, reads on another
 * thread and renders the result. recording_get takes its own route through the same helpers.
 * Problems travel as outcome values, so a step tests its variant for a failure before going on.
 * Lambdas that read a store hold it by shared pointer, which keeps it alive until the read ends.
 */
#include "mcp/MCPHistoryTools.h"

#include "MCPEchoedText.h"

#include "base/CanonicalUuid.h"
#include "base/OffThread.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <variant>

namespace mivato {
namespace {
using Object = MCPValue::Object;

// The notes go to truncate and tell the client how to get at what was cut. A list can be asked for
// again with a smaller window; a single transcript cannot, so its note points to the app.
const QString listNote = QStringLiteral("Narrow the window with since/until, or lower limit.");
const QString transcriptNote = QStringLiteral("The whole transcript is in Mivato's Transcribe section.");
const QString recordingNote = QStringLiteral("The whole transcript is in Mivato's Recordings section.");
const char* const recordingsUnavailable = "Mivato could not open its call recordings on this computer.";

// Qt strings are UTF-16 and MCPValue takes a std::string; toStdString converts to UTF-8.
MCPValue text(const QString& value)
{
    return MCPValue(value.toStdString());
}

MCPToolOutcome failed(std::string message)
{
    return MCPToolOutcome::failed(MCPToolError(std::move(message)));
}

MCPToolOutcome answer(const QString& rendered, MCPValue structured)
{
    return MCPToolOutcome::text(rendered.toStdString(), std::move(structured));
}

// Both values go into one arg() call, which fills the places in a single pass, so a "%1" inside
// the error text stays as it is. With "the call recordings" and "disk full" it gives "Reading the
// call recordings failed: disk full."
QString readFailure(const char* what, const std::exception& error)
{
    return QStringLiteral("Reading %1 failed: %2.").arg(QLatin1String(what), QString::fromUtf8(error.what()));
}

// Null when the member is absent or has no string value, so callers need one test for both. The
// result is a pointer, not a copy: `arguments` must outlive it.
const std::string* stringMember(const MCPValue& arguments, std::string_view name)
{
    const MCPValue* value = arguments.member(name);
    return value ? value->stringValue() : nullptr;
}

// The words are part of the structured answer, so renaming one changes what clients read. There is
// no default label, which lets a compiler that checks enum switches point out a new kind; until it
// is handled it would read as "pending".
const char* outcomeWord(TranscriptDeliveryOutcome::Kind kind)
{
    switch (kind) {
    case TranscriptDeliveryOutcome::Kind::delivered:
        return "delivered";
    case TranscriptDeliveryOutcome::Kind::notDelivered:
        return "notDelivered";
    case TranscriptDeliveryOutcome::Kind::pending:
        break;
    }
    return "pending";
}

// Built like outcomeWord, with "failed" as the word for whatever no case returns. It feeds both
// the "state" member and the bracketed heading.
const char* stateWord(CallRecordingState::Kind kind)
{
    switch (kind) {
    case CallRecordingState::Kind::recording:
        return "recording";
    case CallRecordingState::Kind::transcribing:
        return "transcribing";
    case CallRecordingState::Kind::ready:
        return "ready";
    case CallRecordingState::Kind::failed:
        break;
    }
    return "failed";
}

QString sourceText(const FileTranscriptSource& source)
{
    return (source.kind == FileTranscriptSource::Kind::file ? QStringLiteral("file: ") : QStringLiteral("link: "))
        + source.value;
}

// The count header: "2 of 5 dictations — newest first; …" or "1 dictation.".
QString header(qsizetype shown, qsizetype total, const char* noun)
{
    // The plural "s" is fixed here, as `total` is at least 2 whenever something is shown: 1 of 5
    // gives "1 of 5 dictations". The other form chooses it by count.
    if (shown < total)
        return QStringLiteral("%1 of %2 %3s \u2014 newest first; the rest fall outside the limit.")
            .arg(shown)
            .arg(total)
            .arg(QLatin1String(noun));
    return QStringLiteral("%1 %2%3.")
        .arg(shown)
        .arg(QLatin1String(noun))
        .arg(shown == 1 ? QString() : QStringLiteral("s"));
}

// The header stands in front of the lines because truncate keeps the beginning: the counts survive
// even when the lines are cut. An empty list gets `emptyText` alone, without a count.
QString listText(const QStringList& lines, qsizetype total, const char* noun, const char* emptyText)
{
    if (lines.isEmpty())
        return QString::fromUtf8(emptyText);
    return MCPHistoryLogic::truncate(
        header(lines.size(), total, noun) + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')), listNote);
}

MCPValue listResult(const char* key, MCPValue::Array entries, qsizetype total)
{
    // Counted before the entries are moved into the object below; a moved-from array no longer has
    // a dependable size.
    const auto returned = std::int64_t(entries.size());
    return MCPValue(Object {
        { key, MCPValue(std::move(entries)) }, { "returnedCount", returned }, { "totalCount", std::int64_t(total) } });
}

// Carries the whole dictated text, not a preview, since there is no second call that fetches one
// dictation. Optional members are left out when unset, not sent as null.
MCPValue dictationEntry(const TranscriptRecord& record)
{
    Object entry { { "id", text(MCPHistoryLogic::idText(record.id)) },
        { "date", text(MCPHistoryLogic::instantText(record.date)) }, { "text", text(record.text) },
        { "outcome", outcomeWord(record.outcome.kind) } };
    // The reason is read for this kind alone, so a delivered or pending dictation has no
    // "failureReason".
    if (record.outcome.kind == TranscriptDeliveryOutcome::Kind::notDelivered)
        entry["failureReason"] = text(record.outcome.reason);
    if (record.targetApplication)
        entry["targetApplication"] = text(*record.targetApplication);
    if (record.duration)
        entry["duration"] = *record.duration;
    if (record.originalText)
        entry["originalText"] = text(*record.originalText);
    if (const auto& trace = record.translation) {
        // The target language is the one member a translation is sure to have; model, cost and
        // failure reason each depend on being set.
        Object translation { { "targetLanguage", text(trace->targetLanguage) } };
        if (trace->modelID)
            translation["modelID"] = text(*trace->modelID);
        if (trace->cost)
            translation["cost"] = *trace->cost;
        if (trace->failureReason)
            translation["failureReason"] = text(*trace->failureReason);
        entry["translation"] = MCPValue(std::move(translation));
    }
    return MCPValue(std::move(entry));
}

// Gives a line such as "- <instant> [notDelivered, Editor, window closed]" with the dictated text
// indented below. Unlike the transcript and recording lines it shows no id, because no tool takes
// a dictation's id.
QString dictationLine(const TranscriptRecord& record)
{
    QStringList parts { QLatin1String(outcomeWord(record.outcome.kind)) };
    if (record.targetApplication)
        parts.append(*record.targetApplication);
    if (record.outcome.kind == TranscriptDeliveryOutcome::Kind::notDelivered)
        parts.append(record.outcome.reason);
    if (const auto& trace = record.translation) {
        // A trace without a model counts as failed even if it gives no reason. Testing that here
        // also guards the dereference of modelID in the other branch.
        if (trace->failureReason || !trace->modelID)
            parts.append(QStringLiteral("translation failed"));
        else
            parts.append(QStringLiteral("translated: ") + *trace->modelID);
    }
    return QStringLiteral("- ") + MCPHistoryLogic::instantText(record.date) + QStringLiteral(" [")
        + parts.join(QStringLiteral(", ")) + QStringLiteral("]\n  ") + record.text;
}

// Returns the bare Object so that transcriptFull can add to it. The list shows a preview and the
// character count in place of the text, which lets a client judge the size before it asks for the
// whole transcript by id.
Object transcriptSummary(const FileTranscriptRecord& record)
{
    Object entry { { "id", text(MCPHistoryLogic::idText(record.id)) },
        { "date", text(MCPHistoryLogic::instantText(record.date)) },
        { "source",
            MCPValue::object({ { "kind", record.source.kind == FileTranscriptSource::Kind::file ? "file" : "link" },
                { "value", text(record.source.value) } }) },
        { "duration", record.duration },
        { "characterCount", std::int64_t(MCPHistoryLogic::characterCount(record.text)) },
        { "preview", text(MCPHistoryLogic::preview(record.text)) } };
    if (record.language)
        entry["language"] = text(*record.language);
    return entry;
}

// Extends the summary instead of building its own members, so a client finds the same keys in a
// list entry and in the full record, plus "text" and "segments".
MCPValue transcriptFull(const FileTranscriptRecord& record)
{
    Object entry = transcriptSummary(record);
    entry["text"] = text(record.text);
    MCPValue::Array segments;
    for (const FileTranscriptSegment& segment : record.segments)
        segments.push_back(MCPValue::object(
            { { "text", text(segment.text) }, { "startTime", segment.startTime }, { "endTime", segment.endTime } }));
    entry["segments"] = MCPValue(std::move(segments));
    return MCPValue(std::move(entry));
}

// The id is printed too, so that a client working from the text alone can pass it back as "id".
QString transcriptLine(const FileTranscriptRecord& record)
{
    return QStringLiteral("- ") + MCPHistoryLogic::instantText(record.date) + QStringLiteral(" [")
        + sourceText(record.source) + QStringLiteral("]\n  ") + MCPHistoryLogic::preview(record.text)
        + QStringLiteral("\n  id: ") + MCPHistoryLogic::idText(record.id);
}

// The members that recordings_list and recording_get have in common. Progress and failure reason
// are not among them; recordingSummary adds those.
Object recordingBase(const CallRecording& recording)
{
    Object entry { { "id", text(MCPHistoryLogic::idText(recording.id)) },
        { "startedAt", text(MCPHistoryLogic::instantText(recording.startedAt)) }, { "duration", recording.duration },
        { "state", stateWord(recording.state.kind) } };
    if (recording.language)
        entry["language"] = text(*recording.language);
    return entry;
}

MCPValue recordingSummary(const CallRecording& recording)
{
    Object entry = recordingBase(recording);
    entry["lineCount"] = std::int64_t(recording.lines.size());
    entry["preview"] = text(MCPHistoryLogic::preview(recording.transcriptText()));
    // Progress is sent while transcribing and the reason after a failure; in other states the
    // client sees neither member.
    if (recording.state.kind == CallRecordingState::Kind::transcribing)
        entry["progress"] = recording.state.progress;
    if (recording.state.kind == CallRecordingState::Kind::failed)
        entry["failureReason"] = text(recording.state.reason);
    return MCPValue(std::move(entry));
}

// Leaves the bracket open on purpose: recordingLine continues it with the number of turns,
// recordingGet closes it at once. A ready recording of 62.5 seconds gives "<instant> [ready, 63s",
// as halves round away from zero.
QString recordingHeading(const CallRecording& recording)
{
    return MCPHistoryLogic::instantText(recording.startedAt) + QStringLiteral(" [")
        + QLatin1String(stateWord(recording.state.kind)) + QStringLiteral(", ")
        + MCPHistoryLogic::wholeSeconds(recording.duration) + QStringLiteral("s");
}

// The arg() call binds to its own literal before the pieces are joined, so a "%1" in the
// transcript preview is not taken for a placeholder.
QString recordingLine(const CallRecording& recording)
{
    return QStringLiteral("- ") + recordingHeading(recording)
        + QStringLiteral(", %1 turns]\n  ").arg(recording.lines.size())
        + MCPHistoryLogic::preview(recording.transcriptText()) + QStringLiteral("\n  id: ")
        + MCPHistoryLogic::idText(recording.id);
}

// Yields either the id or a finished failure that the caller can return unchanged. The text that
// was refused is echoed in shortened form.
std::variant<QUuid, MCPToolOutcome> identifier(const std::string& raw)
{
    if (auto id = parseCanonicalUuid(QString::fromStdString(raw)))
        return *id;
    return failed("\"id\" is not a valid identifier: \"" + MCPEchoedText::shortened(raw) + "\".");
}

// What `read` returns, read off the main thread, or the failure to answer
// with; `what` names the records in the message.
template <typename Result>
QCoro::Task<std::variant<Result, MCPToolOutcome>> readOffThread(std::function<Result()> read, const char* what)
{
    // The await has to stay inside the try block: an exception from the read surfaces there, not
    // where the read is started. Exceptions that do not derive from std::exception pass through to
    // the caller.
    try {
        auto reading = runOffThread(std::move(read));
        co_return co_await reading;
    } catch (const std::exception& error) {
        co_return failed(readFailure(what, error).toStdString());
    }
}

// A question about all records that some arguments ask in place of a page.
template <typename Record> struct RecordLookup {
    // Asked on the calling side before anything is read; true makes `listed` use readAll and
    // `answer` instead of readPage.
    std::function<bool(const MCPValue& arguments)> applies;
    std::function<std::vector<Record>()> readAll; // blocking: runs off the main thread
    // Runs after the await, with the records in the order readAll gave them; it has to cope with
    // an empty vector.
    std::function<MCPToolOutcome(const MCPValue& arguments, const std::vector<Record>& records)> answer;
};

// How a list tool reads its records and shows them.
template <typename Record> struct RecordList {
    // The window's newest records up to the limit, and how many the window
    // holds; blocking: runs off the main thread.
    std::function<RecordPage<Record>(const MCPHistoryLogic::Window& window, int limit)> readPage;
    const char* what; // what failed to read, for the message
    const char* key; // of the entries in the structured result
    const char* noun; // one record in the count header
    const char* emptyText; // when no record is in the window
    // Called together with `line` for one record after the other, so the structured entries and
    // the text lines agree in number and order.
    std::function<MCPValue(const Record&)> entry;
    std::function<QString(const Record&)> line;
    // Empty for a tool that has no such question; `listed` then goes straight to the page.
    std::optional<RecordLookup<Record>> lookup;
};

// The records of the selection's window, newest first, up to its limit.
template <typename Record>
QCoro::Task<MCPToolOutcome> listed(MCPValue arguments, QTimeZone timeZone, RecordList<Record> list)
{
    // Parsed before the lookup is considered, so a malformed limit or date fails the call even
    // when an "id" would make both irrelevant. `parsed` lives in the coroutine frame, which keeps
    // the `selection` reference below valid across the awaits.
    const auto parsed = MCPHistoryTools::Selection::parse(arguments, timeZone);
    if (auto* error = std::get_if<MCPHistoryLogic::ArgumentError>(&parsed))
        co_return failed(error->message);
    const MCPHistoryTools::Selection& selection = std::get<MCPHistoryTools::Selection>(parsed);
    if (list.lookup && list.lookup->applies(arguments)) {
        auto reading = readOffThread(list.lookup->readAll, list.what);
        auto read = co_await reading;
        if (auto* failure = std::get_if<MCPToolOutcome>(&read))
            co_return std::move(*failure);
        // `arguments` can still be used after the await because the coroutine took it by value and
        // owns it.
        co_return list.lookup->answer(arguments, std::get<std::vector<Record>>(read));
    }
    // The lambda copies the reader, the window and the limit, so the other thread touches nothing
    // in this coroutine's frame.
    auto reading = readOffThread<RecordPage<Record>>(
        [read = list.readPage, window = selection.window, limit = selection.limit] { return read(window, limit); },
        list.what);
    auto read = co_await reading;
    if (auto* failure = std::get_if<MCPToolOutcome>(&read))
        co_return std::move(*failure);
    const RecordPage<Record>& page = std::get<RecordPage<Record>>(read);
    MCPValue::Array entries;
    QStringList lines;
    for (const Record& record : page.records) {
        entries.push_back(list.entry(record));
        lines.append(list.line(record));
    }
    // The count of the whole window goes into both forms. With 120 matches and a limit of 50 the
    // text begins "50 of 120" and the structured value has returnedCount 50 and totalCount 120.
    co_return answer(listText(lines, page.totalCount, list.noun, list.emptyText),
        listResult(list.key, std::move(entries), page.totalCount));
}

// The one transcript the "id" argument names.
MCPToolOutcome transcriptByID(const MCPValue& arguments, const std::vector<FileTranscriptRecord>& records)
{
    // Dereferenced without a test: this function is reached through a lookup whose `applies` has
    // already found a string "id".
    const std::string& rawID = *stringMember(arguments, "id");
    auto id = identifier(rawID);
    if (auto* failure = std::get_if<MCPToolOutcome>(&id))
        return *failure;
    // A plain search from the front; if two records shared an id, the first would be the answer.
    const auto found = std::find_if(records.begin(), records.end(),
        [&](const FileTranscriptRecord& record) { return record.id == std::get<QUuid>(id); });
    if (found == records.end())
        return failed("No transcript with id " + MCPEchoedText::shortened(rawID)
            + ". Call transcripts_list without id to see what is stored.");
    const QString rendered = MCPHistoryLogic::instantText(found->date) + QStringLiteral(" [")
        + sourceText(found->source) + QStringLiteral("]\n\n") + found->text;
    // Uses the same envelope as a list, with one entry and both counts 1, so clients need no
    // second result shape. truncate works on the rendered text alone; the structured entry keeps
    // the full transcript.
    return answer(MCPHistoryLogic::truncate(rendered, transcriptNote),
        listResult("entries", MCPValue::Array { transcriptFull(*found) }, 1));
}

} // namespace

// Fills a Selection that starts with the defaults, so an absent or null "limit" leaves 50. The
// limit is checked before the dates; if both are wrong, the client hears about the limit.
std::variant<MCPHistoryTools::Selection, MCPHistoryLogic::ArgumentError> MCPHistoryTools::Selection::parse(
    const MCPValue& arguments, const QTimeZone& timeZone)
{
    Selection selection;
    if (const MCPValue* limit = arguments.member("limit"); limit && !limit->isNull()) {
        // The kind is tested first, so a number sent as a string, such as "20", is refused and not
        // converted.
        const auto value = limit->kind() == MCPValue::Kind::Int ? limit->intValue() : std::nullopt;
        if (!value)
            return MCPHistoryLogic::ArgumentError { "\"limit\" must be an integer number of entries." };
        // A limit of zero would produce an empty page, and listText would then claim that nothing
        // matches even if the window holds records.
        if (*value < 1)
            return MCPHistoryLogic::ArgumentError { "\"limit\" must be greater than zero." };
        // Too large a limit is lowered without an error. The comparison is made in 64 bits before
        // the cast: 5,000,000,000 becomes 500, where casting first could not hold the value.
        selection.limit = int(std::min<std::int64_t>(*value, largestLimit));
    }
    auto window = MCPHistoryLogic::parseWindow(arguments.member("since"), arguments.member("until"), timeZone);
    if (auto* error = std::get_if<MCPHistoryLogic::ArgumentError>(&window))
        return *error;
    selection.window = std::get<MCPHistoryLogic::Window>(window);
    return selection;
}

// Null stores are accepted here and tested by the tool that needs them, so one store that failed
// to open does not take the other tools with it.
MCPHistoryTools::MCPHistoryTools(std::shared_ptr<TranscriptHistoryReading> history,
    std::shared_ptr<FileTranscriptStoring> transcripts, std::shared_ptr<RecordingStore> recordings,
    std::function<bool()> isAccessEnabled, std::function<QTimeZone()> timeZone)
    : history_(std::move(history))
    , transcripts_(std::move(transcripts))
    , recordings_(std::move(recordings))
    , isAccessEnabled_(std::move(isAccessEnabled))
    , timeZone_(std::move(timeZone))
{
}

// The names must match the branches in `call`. One that is listed here without a branch there
// would be accepted and then answered with the "cannot handle" failure.
bool MCPHistoryTools::handles(const std::string& tool) const
{
    static const std::array<std::string_view, 4> names { "history_list", "transcripts_list", "recordings_list",
        "recording_get" };
    return std::find(names.begin(), names.end(), tool) != names.end();
}

// Expects the arguments in the request and moves them on to the tool. The progress reporter and
// the stop token are unnamed and unused, so a stop request does not interrupt a read.
QCoro::Task<MCPToolOutcome> MCPHistoryTools::call(MCPWireRequest request, MCPProgressReporter, std::stop_token)
{
    // Comes before the tool name is looked at and before a store is touched: with access off, even
    // an unknown name gets the refusal.
    if (!isAccessEnabled_())
        co_return MCPToolOutcome::denied(MCPDenial::disabled(std::string(accessRefusal)));
    if (request.tool == "history_list") {
        auto listing = historyList(std::move(request.arguments));
        co_return co_await listing;
    }
    if (request.tool == "transcripts_list") {
        auto listing = transcriptsList(std::move(request.arguments));
        co_return co_await listing;
    }
    if (request.tool == "recordings_list") {
        auto listing = recordingsList(std::move(request.arguments));
        co_return co_await listing;
    }
    if (request.tool == "recording_get") {
        auto getting = recordingGet(std::move(request.arguments));
        co_return co_await getting;
    }
    co_return failed("MCPHistoryTools cannot handle tool \"" + MCPEchoedText::shortened(request.tool) + "\".");
}

// The time zone is fetched here, once per call, so a changed system zone takes effect with the
// next request. The lambda captures the store and not `this`, since it runs on another thread.
QCoro::Task<MCPToolOutcome> MCPHistoryTools::historyList(MCPValue arguments)
{
    if (!history_)
        co_return failed("Mivato could not open its dictation history on this computer.");
    auto listing = listed<TranscriptRecord>(std::move(arguments), timeZone_(),
        { [store = history_](const MCPHistoryLogic::Window& window, int limit) { return store->page(window, limit); },
            "the dictation history", "entries", "dictation", "No dictations match this window.", dictationEntry,
            dictationLine, std::nullopt });
    co_return co_await listing;
}

QCoro::Task<MCPToolOutcome> MCPHistoryTools::transcriptsList(MCPValue arguments)
{
    if (!transcripts_)
        co_return failed("Mivato could not open its file and link transcripts on this computer.");
    // An "id" that is a string asks for that transcript, whatever the window and the limit.
    RecordLookup<FileTranscriptRecord> byID { [](const MCPValue& arguments) {
                                                 // An "id" of another type, a number for instance,
                                                 // does not count, and the call is answered as an
                                                 // ordinary list.
                                                 return stringMember(arguments, "id") != nullptr;
                                             },
        [store = transcripts_] { return store->load(); }, transcriptByID };
    auto listing = listed<FileTranscriptRecord>(std::move(arguments), timeZone_(),
        { [store = transcripts_](
              const MCPHistoryLogic::Window& window, int limit) { return store->page(window, limit); },
            "the file and link transcripts", "entries", "transcript", "No file or link transcripts match this window.",
            [](const FileTranscriptRecord& record) { return MCPValue(transcriptSummary(record)); }, transcriptLine,
            std::move(byID) });
    co_return co_await listing;
}

QCoro::Task<MCPToolOutcome> MCPHistoryTools::recordingsList(MCPValue arguments)
{
    if (!recordings_)
        co_return failed(recordingsUnavailable);
    auto listing = listed<CallRecording>(std::move(arguments), timeZone_(),
        { [store = recordings_](const MCPHistoryLogic::Window& window, int limit) {
             // The store hands over its whole list and the page is cut here, still off the main
             // thread. The other two list tools let their store do the selecting.
             return MCPHistoryLogic::page(store->list(), window, limit);
         },
            "the call recordings", "recordings", "recording", "No call recordings match this window.", recordingSummary,
            recordingLine, std::nullopt });
    co_return co_await listing;
}

QCoro::Task<MCPToolOutcome> MCPHistoryTools::recordingGet(MCPValue arguments)
{
    if (!recordings_)
        co_return failed(recordingsUnavailable);
    // Points into `arguments`, which this coroutine owns; the message for an unknown id still uses
    // it after the await.
    const std::string* rawID = stringMember(arguments, "id");
    // Here the id is required, so a missing one is an error, where transcripts_list would fall
    // back to its list.
    if (!rawID || rawID->empty())
        co_return failed("recording_get requires an \"id\" string argument.");
    auto id = identifier(*rawID);
    if (auto* failure = std::get_if<MCPToolOutcome>(&id))
        co_return *failure;
    auto reading = readOffThread<std::vector<CallRecording>>(
        [store = recordings_] { return store->list(); }, "the call recordings");
    auto read = co_await reading;
    if (auto* failure = std::get_if<MCPToolOutcome>(&read))
        co_return std::move(*failure);
    // A reference into `read`, as is the `found` iterator below; `read` must stay unmoved until
    // the answer is built.
    const std::vector<CallRecording>& recordings = std::get<std::vector<CallRecording>>(read);
    const auto found = std::find_if(recordings.begin(), recordings.end(),
        [&](const CallRecording& recording) { return recording.id == std::get<QUuid>(id); });
    if (found == recordings.end())
        co_return failed("No call recording with id " + MCPEchoedText::shortened(*rawID)
            + ". Call recordings_list to see what is stored.");

    // Built once and used three times: for the "text" member, for the emptiness test and for the
    // rendered answer.
    const QString transcript = found->transcriptText();
    Object result = recordingBase(*found);
    result["text"] = text(transcript);
    MCPValue::Array lines;
    // Keeps the stored order of the lines and gives each one both its raw track value and the
    // label meant for reading.
    for (const CallTranscriptLine& line : found->lines)
        lines.push_back(MCPValue::object(
            { { "track", text(rawValue(line.track)) }, { "speaker", text(CallRecording::speakerLabel(line.track)) },
                { "text", text(line.text) }, { "startTime", line.startTime }, { "endTime", line.endTime } }));
    result["lines"] = MCPValue(std::move(lines));

    // Closes the bracket that recordingHeading left open.
    QString rendered = recordingHeading(*found) + QStringLiteral("]");
    if (!transcript.isEmpty()) {
        rendered += QStringLiteral("\n\n") + transcript;
    } else {
        // Separates "nothing yet" from "nothing at all": while recording or transcribing the
        // client learns that asking again may help; a ready or failed recording gets a plain full
        // stop.
        const bool inProgress = found->state.kind == CallRecordingState::Kind::recording
            || found->state.kind == CallRecordingState::Kind::transcribing;
        rendered += QStringLiteral("\n\nThis recording has no transcript lines")
            + (inProgress ? QStringLiteral(" yet \u2014 it is still being processed.") : QStringLiteral("."));
    }
    co_return answer(MCPHistoryLogic::truncate(rendered, recordingNote), MCPValue(std::move(result)));
}
} // namespace mivato
