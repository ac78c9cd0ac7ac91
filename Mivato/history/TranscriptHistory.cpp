#include "history/TranscriptHistory.h"

#include "base/JsonFields.h"
#include "history/TranscriptHistoryError.h"
#include "platform/files/AppPaths.h"

namespace mivato {
namespace {
QString defaultFileURL()
{
    const std::optional<QString> folder = AppPaths::dataFolder();
    if (!folder)
        throw TranscriptHistoryError::baseDirectoryUnavailable();
    return *folder + QLatin1Char('/') + QLatin1String(TranscriptHistory::fileName);
}

std::optional<TranscriptRecord> decode(const QByteArray& line)
{
    return JsonLinesFile::decode(line, transcriptRecordFromJson);
}
} // namespace

TranscriptHistory::TranscriptHistory()
    : TranscriptHistory(defaultFileURL())
{
}

TranscriptHistory::TranscriptHistory(const QString& fileURL)
    : file_(fileURL)
{
}

void TranscriptHistory::append(const TranscriptRecord& record)
{
    file_.append(JsonLinesFile::encode(toJson(record)));
}

void TranscriptHistory::updateOutcome(
    const QUuid& id, const TranscriptDeliveryOutcome& outcome, const std::optional<QString>& targetApplication)
{
    file_.rewrite([&](std::vector<QByteArray> lines) -> std::optional<std::vector<QByteArray>> {
        for (QByteArray& line : lines) {
            const std::optional<TranscriptRecord> record = decode(line);
            if (!record || record->id != id)
                continue;
            // Only the two members change; members this build does not know stay.
            nlohmann::json json = *JsonLinesFile::parse(line);
            json["outcome"] = toJson(outcome);
            if (targetApplication)
                json["targetApplication"] = JsonFields::toUtf8(*targetApplication);
            line = JsonLinesFile::encode(json);
            return lines;
        }
        throw TranscriptHistoryError::recordNotFound(id);
    });
}

std::vector<TranscriptRecord> TranscriptHistory::load()
{
    std::vector<TranscriptRecord> records;
    const std::vector<QByteArray> lines = file_.lines();
    records.reserve(lines.size());
    for (const QByteArray& line : lines) {
        if (std::optional<TranscriptRecord> record = decode(line))
            records.push_back(std::move(*record));
    }
    return records;
}

void TranscriptHistory::remove(const QUuid& id)
{
    file_.removeLines([&](const QByteArray& line) {
        const std::optional<TranscriptRecord> record = decode(line);
        return record && record->id == id;
    });
}

qsizetype TranscriptHistory::prune(const QDateTime& cutOff)
{
    return file_.removeLines([&](const QByteArray& line) {
        const std::optional<TranscriptRecord> record = decode(line);
        return record && record->date < cutOff;
    });
}
} // namespace mivato
