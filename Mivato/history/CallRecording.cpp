/*
 * Renders a recorded call as plain text or subtitle cues, and converts it to and from JSON. Both
 * renderings walk the lines in stored order and share speakerLabel, so their wording agrees. The
 * JSON functions leave each line and the state to their own converters and handle the remaining
 * fields here.
 */
#include "history/CallRecording.h"

#include "base/CanonicalUuid.h"
#include "base/JsonFields.h"
#include "base/Localized.h"

#include <QStringList>

namespace mivato {
QString CallRecording::speakerLabel(RecordingTrack track)
{
    // Any track other than the microphone counts as the other side.
    return track == RecordingTrack::microphone ? Localized::string("You") : Localized::string("Others");
}

QString CallRecording::transcriptText() const
{
    QStringList rendered;
    rendered.reserve(qsizetype(lines.size()));
    for (const CallTranscriptLine& line : lines)
        rendered.append(speakerLabel(line.track) + QStringLiteral(": ") + line.text);
    // The newline goes between turns with none at the end: two turns give "You: Hi", a newline,
    // then "Others: Hello".
    return rendered.join(QLatin1Char('\n'));
}

QList<SubtitleLogic::Cue> CallRecording::transcriptCues() const
{
    QList<SubtitleLogic::Cue> cues;
    cues.reserve(qsizetype(lines.size()));
    for (const CallTranscriptLine& line : lines)
        cues.append({ .lines = { speakerLabel(line.track) + QStringLiteral(": ") + line.text },
            .start = line.startTime,
            .end = line.endTime,
            .violations = {} });
    return cues;
}

nlohmann::json toJson(const CallRecording& recording)
{
    nlohmann::json lines = nlohmann::json::array();
    for (const CallTranscriptLine& line : recording.lines)
        lines.push_back(toJson(line));
    nlohmann::json json = {
        { "id", JsonFields::toUtf8(canonicalUuidString(recording.id)) },
        { "startedAt", JsonFields::secondsSince2001(recording.startedAt) },
        { "duration", recording.duration },
        { "state", toJson(recording.state) },
        { "lines", std::move(lines) },
    };
    // Left out when absent rather than written as null; the reader takes it as optional.
    if (recording.language)
        json["language"] = JsonFields::toUtf8(*recording.language);
    return json;
}

CallRecording callRecordingFromJson(const nlohmann::json& json)
{
    // Aggregate initialization goes by position, so these values must follow the declaration order
    // of the members. The empty braces stand for the lines, which are appended below.
    CallRecording recording {
        JsonFields::uuid(json, "id"),
        JsonFields::dateFromSecondsSince2001(JsonFields::number(json, "startedAt")),
        JsonFields::number(json, "duration"),
        callRecordingStateFromJson(JsonFields::objectMember(json, "state")),
        {},
        JsonFields::optionalString(json, "language"),
    };
    for (const nlohmann::json& line : JsonFields::arrayMember(json, "lines"))
        recording.lines.push_back(callTranscriptLineFromJson(line));
    return recording;
}
} // namespace mivato
