#include "history/RecordingTrack.h"

namespace mivato {
QString rawValue(RecordingTrack track)
{
    return track == RecordingTrack::system ? QStringLiteral("system") : QStringLiteral("microphone");
}

std::optional<RecordingTrack> recordingTrackFromRawValue(const QString& raw)
{
    for (RecordingTrack track : allRecordingTracks) {
        if (rawValue(track) == raw)
            return track;
    }
    return std::nullopt;
}
} // namespace mivato
