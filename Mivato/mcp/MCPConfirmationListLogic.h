#pragma once
// The rows of the MCP screen's pending confirmations, in the order the screen
// first saw each request, so rows never jump when the queue reorders. An
// expired request stays, marked, until the queue forgets it; a decided or
// purged one goes at the next refresh and is forgotten.
//
//     MCPConfirmationListLogic::Tracker tracker(actions.pendingConfirmations());
//     rows = tracker.refresh(actions.pendingConfirmations(), actions.confirmationStatus);
#include "MCPConfirmationLogic.h"
#include "MCPUUID.h"
#include "mcp/MCPConfirmationQueue.h"

#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace mivato::MCPConfirmationListLogic {
struct Row {
    MCPUUID id;
    QString summary;
    bool isExpired = false;
    friend bool operator==(const Row&, const Row&) = default;
};

using StatusOf = std::function<MCPConfirmationLogic::Status(const MCPUUID&)>;

// Pending and expired requests give rows; confirmed, denied and unknown ones none.
std::vector<Row> rows(const std::vector<std::pair<MCPUUID, QString>>& requests, const StatusOf& status);

class Tracker {
public:
    // Starts from the queue's pending list as it is now; an earlier expired request is not brought back.
    Tracker(const std::vector<MCPConfirmationQueue::PendingConfirmation>& pending, const StatusOf& status);

    // New requests join at the end with the summary first seen; what has no row is forgotten.
    const std::vector<Row>& refresh(
        const std::vector<MCPConfirmationQueue::PendingConfirmation>& pending, const StatusOf& status);
    const std::vector<Row>& current() const { return rows_; }

private:
    struct Less {
        bool operator()(const MCPUUID& a, const MCPUUID& b) const { return a.bytes() < b.bytes(); }
    };
    void learn(const std::vector<MCPConfirmationQueue::PendingConfirmation>& pending);
    void settle(const StatusOf& status);

    std::vector<MCPUUID> knownOrder_;
    std::map<MCPUUID, QString, Less> knownSummaries_;
    std::vector<Row> rows_;
};
} // namespace mivato::MCPConfirmationListLogic
