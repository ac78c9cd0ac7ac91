#include "mcp/MCPViewActions.h"

namespace mivato {

MCPViewActions MCPViewActions::make(
    AppPreferences preferences, std::weak_ptr<MCPServerSwitch> mcpSwitch, MCPCallJournal* journal)
{
    QPointer<MCPCallJournal> watched(journal);
    MCPViewActions actions;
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
    actions.journal = watched;
    return actions;
}

} // namespace mivato
