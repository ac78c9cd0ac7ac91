#include "MCPLineStream.h"

namespace mivato {

void MCPLineStream::yield(std::string line)
{
    {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    m_available.notify_one();
}

void MCPLineStream::finish()
{
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_available.notify_all();
}

std::optional<std::string> MCPLineStream::next()
{
    std::unique_lock lock(m_mutex);
    m_available.wait(lock, [this] { return m_finished || !m_lines.empty(); });
    if (m_lines.empty())
        return std::nullopt;
    std::string line = std::move(m_lines.front());
    m_lines.pop_front();
    return line;
}

} // namespace mivato
