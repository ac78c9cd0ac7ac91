#pragma once
#include "MCPStdoutWriter.h"

#include <mutex>
#include <string_view>

namespace mivato {

// Standard output as whole JSON-RPC lines. A write that fails partway leaves a
// torn line on the stream; the next message then starts with a line feed of
// its own, so the torn text stays one unreadable line instead of corrupting the
// message glued onto it.
class MCPLineWriter {
public:
    explicit MCPLineWriter(MCPStdoutWriter::AttemptWrite attemptWrite);

    // Writes `message` and one line feed. A failure is not retried: the
    // message is dropped and false returned.
    bool writeLine(std::string_view message);

    // Ends the process with `status` once no message is being written, so
    // that no line is left half written.
    [[noreturn]] void exitWhenIdle(int status);

private:
    std::mutex mutex_;
    bool midLine_ = false; // the last byte that went out was not a line feed
    MCPStdoutWriter writer_;
};

} // namespace mivato
