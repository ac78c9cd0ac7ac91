#pragma once
// Every dictation that produced text, in "history.jsonl" in the data folder.
// Each call reads or writes the file on the caller's thread; only `page`
// keeps something between calls, an index of the records' dates that holds
// while the file is unchanged. Lines that do not decode are skipped by `load`
// and `page` and kept by every rewrite.
#include "history/HistoryPruning.h"
#include "history/RecordDateIndex.h"
#include "history/TranscriptHistoryReading.h"
#include "history/TranscriptStoring.h"
#include "platform/files/JsonLinesFile.h"

#include <QString>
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

    // Synced to disk before it returns. Throws FileSystemError or EncodingError.
    void append(const TranscriptRecord& record) override;
    // Sets the outcome (and, when given, the target application) of the first
    // record with `id`. Throws TranscriptHistoryError::recordNotFound, leaving
    // the file untouched, when there is none.
    void updateOutcome(const QUuid& id, const TranscriptDeliveryOutcome& outcome,
        const std::optional<QString>& targetApplication = std::nullopt) override;
    // Records in file order; a missing or empty file gives none.
    std::vector<TranscriptRecord> load() override;
    // Decodes only the page's lines, from an index of the file kept up to date.
    RecordPage<TranscriptRecord> page(const DateWindow& window, int limit) override;
    // Removes every record with `id`; writes nothing when there is none.
    void remove(const QUuid& id);
    qsizetype prune(const QDateTime& cutOff) override;

private:
    JsonLinesFile file_;
    RecordDateIndex<TranscriptRecord> dates_;
};
} // namespace mivato
