#pragma once
#include "MCPLineWriter.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace mivato {

// Messages of running calls on their way to standard output, written in the
// order they were queued by one thread of their own. A call queues its
// progress and then its response, so they reach the client in that order, and
// a client that is slow to read never holds up the socket reads. Bounded: a
// client that reads nothing stalls the calls that post, not the bridge's
// memory.
class MCPOutputQueue {
public:
    static constexpr std::size_t maxMessages = 64;
    static constexpr std::size_t maxBytes = 8 * 1024 * 1024;

    // `writer` must outlive every message queued here.
    explicit MCPOutputQueue(MCPLineWriter& writer);

    // Queues one encoded message (without its line feed), waiting while
    // maxMessages messages or maxBytes bytes wait already (one message of any
    // size is taken into an empty queue). `written` runs on the writing thread
    // once the message is out or dropped. The writing thread starts with the
    // first message.
    void post(std::string message, std::function<void()> written = {});

private:
    struct State;
    std::shared_ptr<State> state_; // shared with the writing thread
};

} // namespace mivato
