#pragma once
// Every finished transcription of the queue, in "file-transcripts.jsonl" in
// the data folder; the same file protocol as the dictation history. A damaged
// line hides only itself; a file in which no line is UTF-8 text is reported as
// corrupted and never rewritten.
#include "history/FileTranscriptStoring.h"
#include "history/HistoryPruning.h"
#include "history/RecordDateIndex.h"
#include "platform/files/JsonLinesFile.h"

namespace mivato {
class FileTranscriptStore : public FileTranscriptStoring, public HistoryPruning {
public:
    static constexpr const char* fileName = "file-transcripts.jsonl";

    // In the data folder; throws FileTranscriptStoreError(baseDirectoryUnavailable)
    // when it cannot be made.
    FileTranscriptStore();
    explicit FileTranscriptStore(const QString& fileURL);

    QString fileURL() const override { return file_.path(); }
    void append(const FileTranscriptRecord& record) override;
    // Throws FileTranscriptStoreError(corruptedFile) when the file has lines
    // and none of them is UTF-8 text.
    std::vector<FileTranscriptRecord> load() override;
    // Decodes only the page's lines, from an index of the file kept while it
    // is unchanged; a file without a readable record is judged by `load`.
    RecordPage<FileTranscriptRecord> page(const DateWindow& window, int limit) override;
    qsizetype prune(const QDateTime& cutOff) override;

private:
    JsonLinesFile file_;
    RecordDateIndex<FileTranscriptRecord> dates_;
};
} // namespace mivato
