/*
 * Builds the screen's rows from the queue's pending list and a status lookup. Each refresh first
 * learns ids it has not met, then settles: rows are rebuilt from the known ids, and the known set
 * shrinks to those that still have a row. An expired request keeps its row because its id comes
 * from the tracker's own memory, not from the pending list.
 */
#include "mcp/MCPConfirmationListLogic.h"

#include <algorithm>

namespace mivato::MCPConfirmationListLogic {
using Status = MCPConfirmationLogic::Status;

std::vector<Row> rows(const std::vector<std::pair<MCPUUID, QString>>& requests, const StatusOf& status)
{
    std::vector<Row> out;
    for (const auto& [id, summary] : requests) {
        const Status now = status(id);
        if (now == Status::pending || now == Status::expired)
            out.push_back({ id, summary, now == Status::expired });
    }
    return out;
}

Tracker::Tracker(const std::vector<MCPConfirmationQueue::PendingConfirmation>& pending, const StatusOf& status)
{
    learn(pending);
    settle(status);
}

const std::vector<Row>& Tracker::refresh(
    const std::vector<MCPConfirmationQueue::PendingConfirmation>& pending, const StatusOf& status)
{
    learn(pending);
    settle(status);
    return rows_;
}

void Tracker::learn(const std::vector<MCPConfirmationQueue::PendingConfirmation>& pending)
{
    for (const auto& request : pending) {
        if (knownSummaries_.contains(request.id))
            continue;
        knownSummaries_.emplace(request.id, request.summary);
        knownOrder_.push_back(request.id);
    }
}

void Tracker::settle(const StatusOf& status)
{
    std::vector<std::pair<MCPUUID, QString>> requests;
    // knownOrder_ and knownSummaries_ hold the same ids, so at() finds each one.
    for (const MCPUUID& id : knownOrder_)
        requests.emplace_back(id, knownSummaries_.at(id));
    rows_ = rows(requests, status);
    std::map<MCPUUID, QString, Less> shown;
    knownOrder_.clear();
    for (const Row& row : rows_) {
        knownOrder_.push_back(row.id);
        shown.emplace(row.id, row.summary);
    }
    // Replaced together with knownOrder_, or learn() would skip an id that has no place in the
    // order.
    knownSummaries_ = std::move(shown);
}
} // namespace mivato::MCPConfirmationListLogic
