#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace mivato {

// Input lines handed from the reader thread to the request loop; ends once,
// after the last line. Bounded: while the loop is behind by maxLines lines or
// maxBytes bytes, the reader waits, so the client's writes block on the full
// pipe instead of piling up in the bridge's memory. One line of any length is
// always taken when the queue is empty.
class MCPLineStream {
public:
    static constexpr std::size_t maxLines = 64;
    static constexpr std::size_t maxBytes = 4 * 1024 * 1024;

    // Blocks while the queue is full.
    void yield(std::string line);
    void finish();

    // Blocks until a line is there; nothing once the stream has finished and
    // every line before the end has been taken.
    std::optional<std::string> next();

private:
    std::mutex mutex_;
    std::condition_variable available_;
    std::condition_variable space_;
    std::deque<std::string> lines_;
    std::size_t bytes_ = 0;
    bool finished_ = false;
};

} // namespace mivato
