#pragma once
// The tool group of the two removals, vocabulary_remove and model_remove.
// It never removes anything itself: a valid call becomes a request in the
// confirmation queue, answered at once as pending; the user decides in
// Mivato, and a repeat of the same call learns the outcome.
//
//     auto destructive = std::make_shared<MCPDestructiveTools>(queue, ModelDescriptor::catalogue());
//
// Main thread only, like the queue; never reports progress.
#include "mcp/MCPConfirmationQueue.h"
#include "mcp/MCPToolHandling.h"

#include <memory>

namespace mivato {
class MCPDestructiveTools : public MCPToolHandling {
public:
    MCPDestructiveTools(std::shared_ptr<MCPConfirmationQueue> queue, QList<ModelDescriptor> knownModels);

    bool handles(const std::string& tool) const override;
    QCoro::Task<MCPToolOutcome> call(
        MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop) override;

    MCPToolOutcome removeVocabulary(const MCPWireRequest& request);
    MCPToolOutcome removeModel(const MCPWireRequest& request);

private:
    std::shared_ptr<MCPConfirmationQueue> queue_;
    QList<ModelDescriptor> knownModels_;
};
} // namespace mivato
