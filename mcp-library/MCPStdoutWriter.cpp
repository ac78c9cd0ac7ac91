/*
 * Holds the mutex over the whole retry loop, so partial writes of two threads cannot interleave: a
 * 10-byte message accepted as 4 then 6 takes two attempts.
 */
#include "MCPStdoutWriter.h"

#include "MCPStdioError.h"

namespace mivato {

MCPStdoutWriter::MCPStdoutWriter(AttemptWrite attemptWrite)
    : attemptWrite_(std::move(attemptWrite))
{
}

void MCPStdoutWriter::write(std::string_view message)
{
    if (message.empty())
        return;
    const std::lock_guard lock(mutex_);
    std::size_t written = 0;
    while (written < message.size()) {
        const std::int64_t count = attemptWrite_(message.data() + written, message.size() - written);
        // Must precede the cast, as a negative count would become a huge size.
        if (count < 1)
            throw MCPStdioError::noProgress();
        written += static_cast<std::size_t>(count);
    }
}

} // namespace mivato
