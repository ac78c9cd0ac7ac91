#pragma once
// The newest 200 MCP calls, in the order they ended, in memory only; the MCP
// screen lists them and follows `changed`. Main thread only.
#include "mcp/MCPCallJournalEntry.h"

#include <QObject>
#include <deque>
#include <vector>

namespace mivato {
class MCPCallJournal : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t capacity = 200;

    explicit MCPCallJournal(QObject* parent = nullptr);

    void append(MCPCallJournalEntry entry);
    // Oldest first.
    std::vector<MCPCallJournalEntry> entries() const;

signals:
    void changed();

private:
    std::deque<MCPCallJournalEntry> entries_;
};
} // namespace mivato
