#pragma once
// One finished transcription of a file, link or call track in
// "file-transcripts.jsonl": "id" (upper-case UUID), "date" (seconds since
// 1970), "source", "duration", the optional "language", "text", "segments".
#include "history/FileTranscriptSegment.h"
#include "history/FileTranscriptSource.h"

#include <QByteArray>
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
// The record as the store's line, JsonLinesFile::encode(toJson(record)) byte
// for byte, written one segment at a time: a transcript of hours would
// otherwise stand in memory as a document many times the size of its line.
QByteArray toJsonLine(const FileTranscriptRecord& record);
FileTranscriptRecord fileTranscriptRecordFromJson(const nlohmann::json& json); // throws DecodingError
} // namespace mivato
