// The pending-confirmation rows: first-seen order, expired rows kept, decided ones forgotten.
#include "mcp/MCPConfirmationListLogic.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace mivato;
using namespace mivato::MCPConfirmationListLogic;
using Status = MCPConfirmationLogic::Status;
using Pending = MCPConfirmationQueue::PendingConfirmation;

namespace {
// A queue as the list sees it: statuses by id and the pending list in the queue's order.
struct Queue {
    std::vector<Pending> pending;
    std::map<std::string, Status> statuses;

    MCPUUID add(const QString& summary)
    {
        const MCPUUID id = MCPUUID::random();
        pending.push_back({ id, summary });
        statuses[id.uuidString()] = Status::pending;
        return id;
    }
    void set(const MCPUUID& id, Status status)
    {
        statuses[id.uuidString()] = status;
        if (status != Status::pending)
            std::erase_if(pending, [&](const Pending& p) { return p.id == id; });
    }
    StatusOf status() const
    {
        return [this](const MCPUUID& id) {
            const auto found = statuses.find(id.uuidString());
            return found == statuses.end() ? Status::unknown : found->second;
        };
    }
};

QStringList summaries(const std::vector<Row>& rows)
{
    QStringList out;
    for (const Row& row : rows)
        out.append(row.summary + (row.isExpired ? " (expired)" : ""));
    return out;
}
} // namespace

TEST(MCPConfirmationListLogicTest, RowsKeepFirstSeenOrderAndShowOnlyPendingOrExpired)
{
    Queue queue;
    const MCPUUID a = queue.add("A");
    const MCPUUID b = queue.add("B");
    Tracker tracker(queue.pending, queue.status());
    EXPECT_EQ(summaries(tracker.current()), (QStringList { "A", "B" }));

    // Two new requests between refreshes, listed by the queue before the known ones: appended in their order.
    const MCPUUID c = queue.add("C");
    queue.add("D");
    std::rotate(queue.pending.begin(), queue.pending.begin() + 2, queue.pending.end());
    // A known request keeps the summary first seen.
    queue.pending.back().summary = "B reworded";
    EXPECT_EQ(summaries(tracker.refresh(queue.pending, queue.status())), (QStringList { "A", "B", "C", "D" }));

    // Expired stays, captioned; confirmed, denied and purged go.
    queue.set(a, Status::expired);
    queue.set(b, Status::confirmed);
    queue.set(c, Status::denied);
    EXPECT_EQ(summaries(tracker.refresh(queue.pending, queue.status())), (QStringList { "A (expired)", "D" }));
    queue.statuses.erase(a.uuidString());
    EXPECT_EQ(summaries(tracker.refresh(queue.pending, queue.status())), (QStringList { "D" }));

    // A forgotten id that comes back is new again and joins at the end.
    queue.pending.insert(queue.pending.begin(), Pending { b, "B again" });
    queue.statuses[b.uuidString()] = Status::pending;
    EXPECT_EQ(summaries(tracker.refresh(queue.pending, queue.status())), (QStringList { "D", "B again" }));
}
