/*
 * Appends records to a JSON Lines file as encoded lines and reads them back through one decoder
 * that loading, paging and pruning share. A line that does not decode is skipped by a load and
 * kept by a prune. Paging asks the date index first and turns to the whole load when the index
 * gives no page.
 */
#include "history/FileTranscriptStore.h"

#include "base/JsonText.h"
#include "history/FileTranscriptStoreError.h"
#include "platform/files/AppPaths.h"

#include "common/MCPUTF8.h"

#include <algorithm>

namespace mivato {
namespace {
QString defaultFileURL()
{
    const std::optional<QString> folder = AppPaths::dataFolder();
    if (!folder)
        throw FileTranscriptStoreError(FileTranscriptStoreError::Kind::baseDirectoryUnavailable);
    return *folder + QLatin1Char('/') + QLatin1String(FileTranscriptStore::fileName);
}

void requireText(const std::vector<QByteArray>& lines)
{
    const auto isText = [](const QByteArray& line) { return MCPUTF8::isValid(JsonText::view(line)); };
    // One UTF-8 line among many is enough to pass. The check for no lines is needed because
    // none_of is true for an empty range and would report an empty file as corrupted.
    if (!lines.empty() && std::none_of(lines.begin(), lines.end(), isText))
        throw FileTranscriptStoreError(FileTranscriptStoreError::Kind::corruptedFile);
}

template <typename Line> std::optional<FileTranscriptRecord> decode(const Line& line)
{
    return JsonText::decode(line, fileTranscriptRecordFromJson);
}
} // namespace

FileTranscriptStore::FileTranscriptStore()
    : FileTranscriptStore(defaultFileURL())
{
}

FileTranscriptStore::FileTranscriptStore(const QString& fileURL)
    : file_(fileURL)
    , dates_(decode<std::string_view>, [](const FileTranscriptRecord& record) { return record.date; })
{
}

void FileTranscriptStore::append(const FileTranscriptRecord& record)
{
    file_.append(toJsonLine(record));
}

std::vector<FileTranscriptRecord> FileTranscriptStore::load()
{
    const std::vector<QByteArray> lines = file_.lines();
    requireText(lines);
    std::vector<FileTranscriptRecord> records;
    records.reserve(lines.size());
    for (const QByteArray& line : lines) {
        if (std::optional<FileTranscriptRecord> record = decode(line))
            records.push_back(std::move(*record));
    }
    return records;
}

RecordPage<FileTranscriptRecord> FileTranscriptStore::page(const DateWindow& window, int limit)
{
    if (std::optional<RecordPage<FileTranscriptRecord>> page = dates_.page(file_, window, limit))
        return std::move(*page);
    // The qualified call runs the base's default, which goes through load() and so throws
    // corruptedFile just as a load would.
    return FileTranscriptStoring::page(window, limit);
}

qsizetype FileTranscriptStore::prune(const QDateTime& cutOff)
{
    return file_.removeLines(
        [&](const QByteArray& line) {
            // A line that does not decode has no date to compare, so it stays, as does a record
            // dated exactly at the cut-off.
            const std::optional<FileTranscriptRecord> record = decode(line);
            return record && record->date < cutOff;
        },
        requireText);
}
} // namespace mivato
