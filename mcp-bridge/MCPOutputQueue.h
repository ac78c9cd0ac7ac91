#pragma once
#include "MCPLineWriter.h"

#include <memory>
#include <string>

namespace mivato {

// Messages of running calls on their way to standard output, written in the
// order they were queued by one thread of their own. A call queues its
// progress and then its response, so they reach the client in that order, and
// a client that is slow to read never holds up the socket reads.
class MCPOutputQueue {
public:
    // `writer` must outlive every message queued here.
    explicit MCPOutputQueue(MCPLineWriter& writer);

    // Queues one encoded message (without its line feed). The writing thread
    // starts with the first message.
    void post(std::string message);

private:
    struct State;
    std::shared_ptr<State> m_state; // shared with the writing thread
};

} // namespace mivato
