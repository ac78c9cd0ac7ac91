#pragma once
// One recorded call. Its stored form, "record.json", is pretty-printed with
// sorted keys: "duration", "id" (upper-case UUID), "language" (only when
// present), "lines", "startedAt" (seconds since 2001-01-01T00:00:00Z), "state".
#include "history/CallRecordingState.h"
#include "history/CallTranscriptLine.h"
#include "text/SubtitleLogic.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace mivato {
struct CallRecording {
    QUuid id = QUuid::createUuid();
    QDateTime startedAt = QDateTime::currentDateTimeUtc();
    double duration = 0; // seconds
    CallRecordingState state = CallRecordingState::recording();
    std::vector<CallTranscriptLine> lines;
    std::optional<QString> language;

    // One line per turn: the speaker ("You" for the microphone, "Others" for
    // the system audio, in the interface language), ": " and the text;
    // empty without turns.
    QString transcriptText() const;
    // One cue per turn, holding the same labelled text, timed as stored
    // (neither wrapped nor checked); empty without turns.
    QList<SubtitleLogic::Cue> transcriptCues() const;
    // The speaker label of a track in the interface language.
    static QString speakerLabel(RecordingTrack track);

    friend bool operator==(const CallRecording&, const CallRecording&) = default;
};

nlohmann::json toJson(const CallRecording& recording);
CallRecording callRecordingFromJson(const nlohmann::json& json); // throws DecodingError
} // namespace mivato
