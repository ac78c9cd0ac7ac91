#include "history/HistoryAssembly.h"

#include "base/TryToMake.h"
#include "history/FileTranscriptStore.h"
#include "history/HistoryPruningPass.h"
#include "history/RecordingStore.h"
#include "history/TemporaryMediaStorage.h"
#include "history/TranscriptHistory.h"

namespace mivato {
HistoryAssembly::HistoryAssembly(bool withApplicationStores)
{
    history_ = tryToMake<TranscriptHistory>();
    temporaryMedia_ = tryToMake<TemporaryMediaStorage>();
    if (withApplicationStores) {
        fileTranscriptStore_ = tryToMake<FileTranscriptStore>();
        recordingStore_ = tryToMake<RecordingStore>();
    }
    if (history_)
        pruners_.push_back(history_);
    if (fileTranscriptStore_)
        pruners_.push_back(fileTranscriptStore_);
    if (recordingStore_)
        pruners_.push_back(recordingStore_);
}

HistoryAssembly::~HistoryAssembly() = default;

void HistoryAssembly::addPruner(std::shared_ptr<HistoryPruning> pruner)
{
    pruners_.push_back(std::move(pruner));
}

QCoro::Task<void> HistoryAssembly::prune(HistoryRetention retention) const
{
    // The pass works on its own copy of the list; the stores' file locks keep
    // it apart from appends and from a pass started just before.
    return HistoryPruningPass::start(retention, pruners_);
}
} // namespace mivato
