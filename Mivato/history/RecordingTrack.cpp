/*
 * Maps tracks to their stored names and back, searching `allRecordingTracks` so both directions
 * share `rawValue`.
 */
#include "history/RecordingTrack.h"

#include "base/RawValueLookup.h"

namespace mivato {
QString rawValue(RecordingTrack track)
{
    return track == RecordingTrack::system ? QStringLiteral("system") : QStringLiteral("microphone");
}

std::optional<RecordingTrack> recordingTrackFromRawValue(const QString& raw)
{
    return caseWithRawValue(allRecordingTracks, raw);
}
} // namespace mivato
