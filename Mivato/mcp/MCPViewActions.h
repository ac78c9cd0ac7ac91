#pragma once
// What the MCP screen may do to the running application, as plain actions.
// Each holds the switch and the journal weakly: once they are gone, writing
// the switch still stores the preference and the readers answer empty.
// The screen follows the journal through `journal` (its `changed` signal).
// The confirmation actions join when the confirmation queue exists.
//
// Main thread only.
#include "mcp/MCPCallJournal.h"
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
    QPointer<MCPCallJournal> journal;

    static MCPViewActions make(
        AppPreferences preferences, std::weak_ptr<MCPServerSwitch> mcpSwitch, MCPCallJournal* journal);
};
} // namespace mivato
