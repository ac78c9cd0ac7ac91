#pragma once
// What a file transcript was made from: a local file (also a recorded call
// track) by its path, or a video-site link by its URL. Stored as
// {"file":{"path":"…"}} or {"link":{"url":"…"}}.
#include <QString>
#include <nlohmann/json.hpp>

namespace mivato {
struct FileTranscriptSource {
    enum class Kind { file, link };

    static FileTranscriptSource file(const QString& path) { return { Kind::file, path }; }
    static FileTranscriptSource link(const QString& url) { return { Kind::link, url }; }

    Kind kind = Kind::file;
    QString value; // the path of a file, the absolute URL of a link

    friend bool operator==(const FileTranscriptSource&, const FileTranscriptSource&) = default;
};

nlohmann::json toJson(const FileTranscriptSource& source);
// Throws DecodingError ("Invalid number of keys found, expected one." unless
// exactly one of "file" and "link" is present).
FileTranscriptSource fileTranscriptSourceFromJson(const nlohmann::json& json);
} // namespace mivato
