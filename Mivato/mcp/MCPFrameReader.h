#pragma once
// Reads the length-prefixed frames of one socket connection, each straight
// into a buffer of its announced size, under three limits: the single-frame
// cap of the wire, the server-wide budget of buffered bytes (a frame waits
// for room, then gives up), and a deadline for each frame counted from when
// the reader starts waiting for it, so a peer that stays idle or stalls
// half-way through a frame does not hold its connection for good.
//
//     MCPFrameReader reader(connection, budget, std::chrono::seconds(30));
//     auto next = reader.next();
//     if (auto* frame = std::get_if<MCPFrameReader::Frame>(&next)) ... frame->payload
//
// The connection's reading thread only.
#include "mcp/MCPBufferBudget.h"
#include "platform/net/UnixSocketConnection.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace mivato {
class MCPFrameReader {
public:
    enum class End {
        closed, // the peer hung up or the read failed
        timedOut, // no whole frame before the deadline
        tooLarge, // the header announced more than the wire allows
        overBudget, // no room for the frame among the server's buffered bytes
    };
    struct Frame {
        std::string payload;
        MCPBufferBudget::Reservation held; // the payload's share of the budget
    };

    MCPFrameReader(UnixSocketConnection& connection, MCPBufferBudget& budget, std::chrono::milliseconds frameTimeout);

    std::variant<Frame, End> next();
    // What the header of the last tooLarge frame announced.
    std::uint32_t declaredLength() const { return declared_; }

private:
    bool fill(char* into, std::size_t size, std::chrono::steady_clock::time_point deadline, End& end);

    UnixSocketConnection& connection_;
    MCPBufferBudget& budget_;
    std::chrono::milliseconds frameTimeout_;
    std::uint32_t declared_ = 0;
};
} // namespace mivato
