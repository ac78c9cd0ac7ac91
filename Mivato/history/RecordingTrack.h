#pragma once
// Who speaks on a track of a call: the user's microphone or the far side in
// the system audio. Stored as "microphone" / "system"; the track files are
// "<raw value>.m4a".
#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class RecordingTrack { microphone, system };

inline constexpr std::array<RecordingTrack, 2> allRecordingTracks { RecordingTrack::microphone,
    RecordingTrack::system };

QString rawValue(RecordingTrack track);
std::optional<RecordingTrack> recordingTrackFromRawValue(const QString& raw);
} // namespace mivato
