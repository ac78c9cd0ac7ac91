#pragma once
// One timed piece of a stored file transcript: {"text", "startTime", "endTime"}.
#include <QString>
#include <nlohmann/json.hpp>

namespace mivato {
struct FileTranscriptSegment {
    QString text;
    double startTime = 0; // seconds from the start of the media
    double endTime = 0;

    friend bool operator==(const FileTranscriptSegment&, const FileTranscriptSegment&) = default;
};

nlohmann::json toJson(const FileTranscriptSegment& segment);
FileTranscriptSegment fileTranscriptSegmentFromJson(const nlohmann::json& json); // throws DecodingError
} // namespace mivato
