#pragma once
// One file of the watched folder already handed to the transcription queue.
// The folder monitor keeps the list (newest last); the preferences store it as
// compact JSON, [{"path": "...", "size": 123}, ...].
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace mivato::FolderWatchLogic {
struct ProcessedFileID {
    QString path;
    qint64 size = 0;

    friend bool operator==(const ProcessedFileID&, const ProcessedFileID&) = default;
};

nlohmann::json toJson(const ProcessedFileID& file);
ProcessedFileID processedFileIDFromJson(const nlohmann::json& json); // throws DecodingError

QByteArray encodeProcessedFiles(const std::vector<ProcessedFileID>& files);
// Nothing when the data is not JSON or not a list of such objects.
std::optional<std::vector<ProcessedFileID>> decodeProcessedFiles(const QByteArray& data);
} // namespace mivato::FolderWatchLogic
