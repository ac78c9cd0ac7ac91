/*
 * Stores one dictation per line of a file and moves the frequent writes off the caller's thread.
 * `append` and `updateOutcome` post tasks to a serial worker looked up by file path; an update
 * finds its line by decoding and then patches that line's text. `load`, `page`, `remove` and
 * `prune` call `flush` first and then work on the file directly. Posted tasks capture `this`, so
 * the destructor must drain the worker before the members go.
 */
#include "history/TranscriptHistory.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"
#include "base/JsonText.h"
#include "base/Log.h"
#include "history/TranscriptHistoryError.h"
#include "platform/files/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace mivato {
namespace {
QString defaultFileURL()
{
    const std::optional<QString> folder = AppPaths::dataFolder();
    if (!folder)
        throw TranscriptHistoryError::baseDirectoryUnavailable();
    return *folder + QLatin1Char('/') + QLatin1String(TranscriptHistory::fileName);
}

// The line with the named members set to the given JSON texts. Every other
// member keeps its bytes exactly (a newer version's member, a number no
// double can hold), since the line is edited as text, never re-encoded.
QByteArray withMembers(const QByteArray& line, const std::vector<std::pair<std::string, QByteArray>>& changes)
{
    const std::optional<std::vector<JsonText::Member>> members = JsonText::objectMembers(JsonText::view(line));
    if (!members)
        throw DecodingError(DecodingError::Kind::dataCorrupted, QStringLiteral("The record is not a JSON object."));
    std::vector<bool> placed(changes.size(), false);
    QByteArray edited = "{";
    const auto add = [&edited](std::string_view key, std::string_view value) {
        // The opening brace alone makes the size 1, so a comma precedes every member but the
        // first.
        if (edited.size() > 1)
            edited.append(',');
        edited.append(key.data(), qsizetype(key.size()));
        edited.append(':');
        edited.append(value.data(), qsizetype(value.size()));
    };
    // Setting outcome to 3 in {"id":1,"outcome":2,"outcome":5} gives {"id":1,"outcome":3}: the new
    // value takes the first occurrence's place.
    for (const JsonText::Member& member : *members) {
        const std::optional<std::string> key = JsonText::keyText(member.key);
        std::size_t change = 0;
        // Keys are compared in decoded form, so one spelled with escapes still matches. A key that
        // cannot be decoded matches no change and is copied through.
        while (change < changes.size() && (!key || *key != changes[change].first))
            ++change;
        if (change == changes.size()) {
            add(member.key, member.value);
        } else if (!placed[change]) { // a repeated key collapses into the one new value
            placed[change] = true;
            add(member.key, JsonText::view(changes[change].second));
        }
    }
    // Members the line lacked go at the end. The encoded key is a temporary that lives until `add`
    // has copied it.
    for (std::size_t change = 0; change < changes.size(); ++change) {
        if (!placed[change])
            add(JsonText::view(JsonLinesFile::encode(changes[change].first)), JsonText::view(changes[change].second));
    }
    edited.append('}');
    return edited;
}

// The one worker of every store on `path`, made while any such store lives.
std::shared_ptr<SerialWorker> writerOf(const QString& path)
{
    static std::mutex registryLock;
    // Weak pointers let a worker end with its last store; expired entries are swept on each call
    // so the map does not keep them.
    static std::map<QString, std::weak_ptr<SerialWorker>> registry;
    // Different spellings of one path, such as /d/x/../h.jsonl and /d/h.jsonl, give the same key
    // and so the same worker.
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Held from lookup to storing, so two threads opening the same file cannot each make a worker.
    const std::lock_guard guard(registryLock);
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<SerialWorker>& slot = registry[key];
    std::shared_ptr<SerialWorker> worker = slot.lock();
    if (!worker) {
        worker = std::make_shared<SerialWorker>();
        slot = worker;
    }
    return worker;
}

// A template because the date index passes a string_view and the other callers a QByteArray.
template <typename Line> std::optional<TranscriptRecord> decode(const Line& line)
{
    return JsonText::decode(line, transcriptRecordFromJson);
}
} // namespace

TranscriptHistory::TranscriptHistory()
    : TranscriptHistory(defaultFileURL())
{
}

TranscriptHistory::TranscriptHistory(const QString& fileURL)
    : file_(fileURL)
    , dates_(decode<std::string_view>, [](const TranscriptRecord& record) { return record.date; })
    , writes_(writerOf(fileURL))
{
}

TranscriptHistory::~TranscriptHistory()
{
    flush();
}

void TranscriptHistory::append(const TranscriptRecord& record)
{
    // The capture encodes the record on the caller's thread, so an encoding error reaches the
    // caller and the task owns its bytes.
    writes_->post([this, line = JsonLinesFile::encode(toJson(record))]() mutable {
        try {
            file_.append(std::move(line));
        } catch (const std::exception& error) {
            qCCritical(log::storage).noquote()
                << QStringLiteral("failed to write history: %1").arg(QString::fromUtf8(error.what()));
        }
    });
}

void TranscriptHistory::updateOutcome(
    const QUuid& id, const TranscriptDeliveryOutcome& outcome, const std::optional<QString>& targetApplication)
{
    // Captured by copy, since the caller's references may be dead when the worker runs. An append
    // posted earlier has run by then, so its record can be found.
    writes_->post([this, id, outcome, targetApplication] {
        try {
            rewriteOutcome(id, outcome, targetApplication);
        } catch (const std::exception& error) {
            qCCritical(log::storage).noquote()
                << QStringLiteral("failed to update history outcome: %1").arg(QString::fromUtf8(error.what()));
        }
    });
}

QCoro::Task<void> TranscriptHistory::flushed()
{
    // The worker runs tasks in order, so an empty one completes only after everything queued
    // before it.
    return writes_->call([] {});
}

void TranscriptHistory::flush()
{
    writes_->runAndWait([] {});
}

void TranscriptHistory::rewriteOutcome(
    const QUuid& id, const TranscriptDeliveryOutcome& outcome, const std::optional<QString>& targetApplication)
{
    file_.rewrite([&](std::vector<QByteArray> lines) -> std::optional<std::vector<QByteArray>> {
        for (QByteArray& line : lines) {
            const std::optional<TranscriptRecord> record = decode(line);
            if (!record || record->id != id)
                continue;
            // With no target application given, only the outcome changes and a stored target
            // stays.
            std::vector<std::pair<std::string, QByteArray>> changes { { "outcome",
                JsonLinesFile::encode(toJson(outcome)) } };
            if (targetApplication)
                changes.emplace_back(
                    "targetApplication", JsonLinesFile::encode(JsonFields::toUtf8(*targetApplication)));
            line = withMembers(line, changes);
            return lines;
        }
        // Reached only when no line matched; throwing leaves the callback without lines to write
        // back.
        throw TranscriptHistoryError::recordNotFound(id);
    });
}

std::vector<TranscriptRecord> TranscriptHistory::load()
{
    flush();
    std::vector<TranscriptRecord> records;
    const std::vector<QByteArray> lines = file_.lines();
    records.reserve(lines.size());
    for (const QByteArray& line : lines) {
        if (std::optional<TranscriptRecord> record = decode(line))
            records.push_back(std::move(*record));
    }
    return records;
}

RecordPage<TranscriptRecord> TranscriptHistory::page(const DateWindow& window, int limit)
{
    flush();
    // No page from the index means falling back to the base class, which decodes the whole file
    // through `load`.
    if (std::optional<RecordPage<TranscriptRecord>> page = dates_.page(file_, window, limit))
        return std::move(*page);
    return TranscriptHistoryReading::page(window, limit);
}

void TranscriptHistory::remove(const QUuid& id)
{
    flush();
    file_.removeLines([&](const QByteArray& line) {
        const std::optional<TranscriptRecord> record = decode(line);
        return record && record->id == id;
    });
}

qsizetype TranscriptHistory::prune(const QDateTime& cutOff)
{
    flush();
    return file_.removeLines([&](const QByteArray& line) {
        const std::optional<TranscriptRecord> record = decode(line);
        // False keeps the line, so an undecodable one stays, as does a record dated exactly at the
        // cut-off.
        return record && record->date < cutOff;
    });
}
} // namespace mivato
