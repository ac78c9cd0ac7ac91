#include "MCPLineBuffer.h"

#include "MCPUTF8.h"

namespace mivato {

std::vector<std::string> MCPLineBuffer::append(std::string_view chunk)
{
    std::vector<std::string> lines;
    if (chunk.empty())
        return lines;
    // Bytes already pending hold no newline, so only the new ones are searched;
    // a long line arriving in many chunks then costs linear time.
    std::size_t searchFrom = m_pending.size();
    m_pending.append(chunk);
    std::size_t lineStart = 0;
    for (;;) {
        const std::size_t newline = m_pending.find('\n', searchFrom);
        if (newline == std::string::npos)
            break;
        const std::string_view line(m_pending.data() + lineStart, newline - lineStart);
        if (MCPUTF8::isValid(line))
            lines.emplace_back(line);
        lineStart = newline + 1;
        searchFrom = lineStart;
    }
    m_pending.erase(0, lineStart);
    return lines;
}

} // namespace mivato
