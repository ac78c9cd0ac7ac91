#include "MCPLineWriter.h"

#include <string>
#include <unistd.h>

namespace mivato {

MCPLineWriter::MCPLineWriter(MCPStdoutWriter::AttemptWrite attemptWrite)
    : m_writer([this, attemptWrite = std::move(attemptWrite)](const char* start, std::size_t count) {
        const std::int64_t written = attemptWrite(start, count);
        if (written > 0)
            m_midLine = start[written - 1] != '\n';
        return written;
    })
{
}

bool MCPLineWriter::writeLine(std::string_view message)
{
    const std::lock_guard lock(m_mutex);
    std::string line;
    line.reserve(message.size() + 2);
    if (m_midLine)
        line.push_back('\n');
    line.append(message);
    line.push_back('\n');
    try {
        m_writer.write(line);
        return true;
    } catch (...) {
        return false;
    }
}

void MCPLineWriter::exitWhenIdle(int status)
{
    m_mutex.lock();
    // Detached threads may still run: no static destructors under their feet.
    ::_exit(status);
}

} // namespace mivato
