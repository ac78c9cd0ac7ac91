#pragma once
// The meeting point of one tool call between the connection thread that
// waits for it and the main thread that runs it. Progress reports only land
// here, so a reporting thread (often the main thread) never blocks on a peer
// that stopped reading; the connection thread writes them. When it falls
// behind, only the newest unsent report is kept. Every report taken precedes
// the response.
//
//     // reporting side, any thread
//     slot->report(progress);
//     slot->finish(response);
//     // connection thread
//     while (auto event = slot->next(); ...) { progress → write; response → write, done }
//
// A cancelled slot drops its reports and runs the cancel action once (at
// once when the action is set after the cancellation).
//
// Thread-safe.
#include "MCPWireProgress.h"
#include "MCPWireResponse.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <variant>

namespace mivato {
class MCPCallSlot {
public:
    using Event = std::variant<MCPWireProgress, MCPWireResponse>;

    void report(MCPWireProgress progress);
    // The first response counts; later ones are ignored.
    void finish(MCPWireResponse response);
    bool isFinished() const;

    void setCancelAction(std::function<void()> action);
    void cancel();
    bool isCancelled() const;

    // Blocks until a report or the response is there; a pending report comes first.
    Event next();
    // As next, but no value when nothing came within `wait`.
    std::optional<Event> next(std::chrono::milliseconds wait);

private:
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::optional<MCPWireProgress> pending_;
    std::optional<MCPWireResponse> response_;
    bool cancelled_ = false;
    std::function<void()> cancelAction_;
};
} // namespace mivato
