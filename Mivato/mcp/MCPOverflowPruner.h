#pragma once
// Forgets the full transcripts that the transcription tools saved beside a
// cut answer ("mcp-overflow-<UUID>.txt" in the data folder) by the same
// retention rule as the histories: a file last written before the cut-off
// goes. Nothing else in the folder is looked at.
//
//     pruners.push_back(std::make_shared<MCPOverflowPruner>(QFileInfo(fileTranscripts->fileURL()).path()));
//     HistoryPruningPass::start(retention, pruners);
//
// Thread rule: prune runs on the retention pass's background thread; the
// pruner holds nothing but the folder name.
#include "history/HistoryPruning.h"

#include <QString>

namespace mivato {
class MCPOverflowPruner : public HistoryPruning {
public:
    explicit MCPOverflowPruner(QString folder);

    // Throws FileSystemError when a file that qualifies cannot be removed;
    // the ones removed before it stay removed.
    qsizetype prune(const QDateTime& cutOff) override;

private:
    QString folder_;
};
} // namespace mivato
