#pragma once
// Every dictation that produced text, in "history.jsonl" in the data folder.
// `append` and `updateOutcome` are written on a worker, in the order they were
// made, so the dictation never waits for the disk; every other call first
// lets the queued writes finish (so it sees them) and then reads or writes
// the file on the caller's thread. All stores of one file share the worker,
// so a screen's own store sees what the dictation's store queued. Only `page` keeps
// something between calls, an index of the records' dates that holds while
// the file is unchanged. Lines that do not decode are skipped by `load` and
// `page` and kept by every rewrite.
//
// Thread rule: any thread; `flushed` from a thread with an event loop. The
// destructor waits for the queued writes.
#include "base/SerialWorker.h"
#include "history/HistoryPruning.h"
#include "history/RecordDateIndex.h"
#include "history/TranscriptHistoryReading.h"
#include "history/TranscriptStoring.h"
#include "platform/files/JsonLinesFile.h"

#include <QString>
#include <memory>
#include <vector>

namespace mivato {
class TranscriptHistory : public TranscriptStoring, public TranscriptHistoryReading, public HistoryPruning {
public:
    static constexpr const char* fileName = "history.jsonl";

    // In the data folder, made (mode 0700) when missing; throws
    // TranscriptHistoryError::baseDirectoryUnavailable when it cannot be made.
    TranscriptHistory();
    explicit TranscriptHistory(const QString& fileURL);

    const QString& fileURL() const { return file_.path(); }

    ~TranscriptHistory() override;

    // Queues the record; it is synced to disk on the worker. Throws
    // EncodingError at once for a record that cannot be written; a failure of
    // the file is logged.
    void append(const TranscriptRecord& record) override;
    // Queues setting the outcome (and, when given, the target application) of
    // the first record with `id`; when there is none, the file stays as it
    // was and that is logged.
    void updateOutcome(const QUuid& id, const TranscriptDeliveryOutcome& outcome,
        const std::optional<QString>& targetApplication = std::nullopt) override;
    QCoro::Task<void> flushed() override;
    // Returns once the queued writes are on disk.
    void flush();
    // Records in file order; a missing or empty file gives none.
    std::vector<TranscriptRecord> load() override;
    // Decodes only the page's lines, from an index of the file kept up to date.
    RecordPage<TranscriptRecord> page(const DateWindow& window, int limit) override;
    // Removes every record with `id`; writes nothing when there is none.
    void remove(const QUuid& id);
    qsizetype prune(const QDateTime& cutOff) override;

private:
    // Throws TranscriptHistoryError::recordNotFound when no record has `id`.
    void rewriteOutcome(
        const QUuid& id, const TranscriptDeliveryOutcome& outcome, const std::optional<QString>& targetApplication);

    JsonLinesFile file_;
    RecordDateIndex<TranscriptRecord> dates_;
    // Shared by every store of the file; the destructor waits for it.
    std::shared_ptr<SerialWorker> writes_;
};
} // namespace mivato
