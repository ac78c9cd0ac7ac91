/*
 * Builds the set of callbacks behind the MCP screen. Each one captures weak handles by value and
 * looks at them again on every call, so the actions can be copied and can outlive the objects they
 * reach.
 */
#include "mcp/MCPViewActions.h"

namespace mivato {

MCPViewActions MCPViewActions::make(AppPreferences preferences, std::weak_ptr<MCPServerSwitch> mcpSwitch,
    MCPCallJournal* journal, MCPConfirmationQueue* queue)
{
    QPointer<MCPCallJournal> watched(journal);
    MCPViewActions actions;
    // The switch takes the change while it exists; the preference is written directly only without
    // it. The lambda is mutable because it changes its own captured preferences object.
    actions.setMCPEnabled = [preferences, mcpSwitch](bool enabled) mutable {
        if (auto held = mcpSwitch.lock())
            held->setMCPEnabled(enabled);
        else
            preferences.setMCPEnabled(enabled);
    };
    actions.journalEntries = [watched]() -> std::vector<MCPCallJournalEntry> {
        return watched ? watched->entries() : std::vector<MCPCallJournalEntry> {};
    };
    actions.lastSocketStartError = [mcpSwitch]() -> std::optional<QString> {
        auto held = mcpSwitch.lock();
        return held ? held->lastStartError() : std::nullopt;
    };
    // A null queue behaves here like one that was deleted later, since QPointer reads null in both
    // cases.
    const QPointer<MCPConfirmationQueue> confirmations(queue);
    actions.pendingConfirmations = [confirmations] {
        return confirmations ? confirmations->pendingConfirmations()
                             : std::vector<MCPConfirmationQueue::PendingConfirmation> {};
    };
    actions.confirmationStatus = [confirmations](const MCPUUID& id) {
        return confirmations ? confirmations->status(id) : MCPConfirmationLogic::Status::unknown;
    };
    actions.confirmConfirmation = [confirmations](const MCPUUID& id) {
        if (confirmations)
            confirmations->confirm(id);
    };
    actions.denyConfirmation = [confirmations](const MCPUUID& id) {
        if (confirmations)
            confirmations->deny(id);
    };
    actions.journal = watched;
    actions.confirmations = confirmations;
    return actions;
}

} // namespace mivato
