#pragma once
// What the MCP screen may do to the running application, as plain actions.
// Each holds the switch and the journal weakly: once they are gone, writing
// the switch still stores the preference and the readers answer empty.
// The screen follows the journal through `journal` (its `changed` signal).
// The confirmation actions reach the confirmation queue; without one, or
// once it is gone, they answer an empty list and `unknown` and do nothing.
// `confirmConfirmation` throws the removal's error for the screen's alert.
//
// Main thread only.
#include "mcp/MCPCallJournal.h"
#include "mcp/MCPConfirmationQueue.h"
#include "mcp/MCPServerSwitch.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mivato {
struct MCPViewActions {
    std::function<void(bool)> setMCPEnabled;
    std::function<std::vector<MCPCallJournalEntry>()> journalEntries;
    std::function<std::optional<QString>()> lastSocketStartError;
    std::function<std::vector<MCPConfirmationQueue::PendingConfirmation>()> pendingConfirmations;
    std::function<MCPConfirmationLogic::Status(const MCPUUID&)> confirmationStatus;
    std::function<void(const MCPUUID&)> confirmConfirmation;
    std::function<void(const MCPUUID&)> denyConfirmation;
    QPointer<MCPCallJournal> journal;
    // The screen follows the pending list through its `changed` signal.
    QPointer<MCPConfirmationQueue> confirmations;

    static MCPViewActions make(AppPreferences preferences, std::weak_ptr<MCPServerSwitch> mcpSwitch,
        MCPCallJournal* journal, MCPConfirmationQueue* queue = nullptr);
};
} // namespace mivato
