#pragma once
// The stores of what the application has transcribed and recorded, and the
// list the retention pass works through. A store whose folder cannot be made
// is null and left out of the list; nothing is retried.
//
//     HistoryAssembly history(/*withApplicationStores*/ true);
//     if (history.fileTranscriptStore())
//         history.addPruner(std::make_shared<MCPOverflowPruner>(folder));
//     auto pruning = history.prune(preferences.historyRetention());
//
// Thread rule: GUI thread; the pass itself runs off it.
#include "settings/HistoryRetention.h"

#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

namespace mivato {
class FileTranscriptStore;
class HistoryPruning;
class RecordingStore;
class TemporaryMediaStorage;
class TranscriptHistory;

class HistoryAssembly {
public:
    // Without `withApplicationStores` (a test host) the file-transcript and
    // recording stores are not made.
    explicit HistoryAssembly(bool withApplicationStores);
    ~HistoryAssembly();

    const std::shared_ptr<TranscriptHistory>& history() const { return history_; }
    const std::shared_ptr<TemporaryMediaStorage>& temporaryMedia() const { return temporaryMedia_; }
    const std::shared_ptr<FileTranscriptStore>& fileTranscriptStore() const { return fileTranscriptStore_; }
    const std::shared_ptr<RecordingStore>& recordingStore() const { return recordingStore_; }

    // The dictation history, file transcripts and recordings that exist, in
    // that order, then what was added.
    const std::vector<std::shared_ptr<HistoryPruning>>& pruners() const { return pruners_; }
    // Files of a layer above that age out with the histories.
    void addPruner(std::shared_ptr<HistoryPruning> pruner);
    // One pass over the pruners by `retention`. Nobody needs to wait; the
    // task ends with the pass.
    QCoro::Task<void> prune(HistoryRetention retention) const;

private:
    std::shared_ptr<TranscriptHistory> history_;
    std::shared_ptr<TemporaryMediaStorage> temporaryMedia_;
    std::shared_ptr<FileTranscriptStore> fileTranscriptStore_;
    std::shared_ptr<RecordingStore> recordingStore_;
    std::vector<std::shared_ptr<HistoryPruning>> pruners_;
};
} // namespace mivato
