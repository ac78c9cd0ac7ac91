#pragma once
// One finished transcription of a file, link or call track in
// "file-transcripts.jsonl": "id" (upper-case UUID), "date" (seconds since
// 1970), "source", "duration", the optional "language", "text", "segments".
#include "history/FileTranscriptSegment.h"
#include "history/FileTranscriptSource.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace mivato {
struct FileTranscriptRecord {
    QUuid id = QUuid::createUuid();
    QDateTime date = QDateTime::currentDateTimeUtc();
    FileTranscriptSource source;
    double duration = 0; // seconds of media
    std::optional<QString> language;
    QString text;
    std::vector<FileTranscriptSegment> segments;

    friend bool operator==(const FileTranscriptRecord&, const FileTranscriptRecord&) = default;
};

nlohmann::json toJson(const FileTranscriptRecord& record);
FileTranscriptRecord fileTranscriptRecordFromJson(const nlohmann::json& json); // throws DecodingError
} // namespace mivato
