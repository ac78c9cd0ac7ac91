#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

namespace mivato {

// Writes whole messages to standard output, one at a time: once a message's
// first byte is offered, its last is written (or the message fails) before any
// other message starts.
class MCPStdoutWriter {
public:
    // Offers bytes to the stream once; returns how many it accepted, or throws.
    using AttemptWrite = std::function<std::int64_t(const char* start, std::size_t count)>;

    explicit MCPStdoutWriter(AttemptWrite attemptWrite);

    // Offers the unwritten rest until every byte is out. An error of the write
    // function passes through unchanged; a count below 1 throws
    // MCPStdioError::noProgress. Bytes already written stay written.
    void write(std::string_view message);

private:
    const AttemptWrite attemptWrite_;
    std::mutex mutex_;
};

} // namespace mivato
