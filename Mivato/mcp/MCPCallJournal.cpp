/*
 * Adds entries at the back and drops the oldest beyond capacity before it signals, so a listener
 * reads the trimmed list.
 */
#include "mcp/MCPCallJournal.h"

namespace mivato {

MCPCallJournal::MCPCallJournal(QObject* parent)
    : QObject(parent)
{
}

void MCPCallJournal::append(MCPCallJournalEntry entry)
{
    entries_.push_back(std::move(entry));
    while (entries_.size() > capacity)
        entries_.pop_front();
    emit changed();
}

std::vector<MCPCallJournalEntry> MCPCallJournal::entries() const
{
    return { entries_.begin(), entries_.end() };
}

} // namespace mivato
