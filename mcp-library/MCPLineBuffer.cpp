#include "MCPLineBuffer.h"

#include "common/MCPUTF8.h"

namespace mivato {

std::vector<std::string> MCPLineBuffer::append(std::string_view chunk)
{
    std::vector<std::string> lines;
    if (chunk.empty())
        return lines;
    // Bytes already pending hold no newline, so only the new ones are searched;
    // a long line arriving in many chunks then costs linear time.
    std::size_t searchFrom = pending_.size();
    pending_.append(chunk);
    std::size_t lineStart = 0;
    for (;;) {
        const std::size_t newline = pending_.find('\n', searchFrom);
        if (newline == std::string::npos)
            break;
        const std::string_view line(pending_.data() + lineStart, newline - lineStart);
        if (MCPUTF8::isValid(line))
            lines.emplace_back(line);
        lineStart = newline + 1;
        searchFrom = lineStart;
    }
    pending_.erase(0, lineStart);
    return lines;
}

} // namespace mivato
