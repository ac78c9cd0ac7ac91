/*
 * Serialises whole lines onto the output and remembers whether the last byte written ended a line.
 * The wrapper around attemptWrite updates that flag after each partial write, and writeLine reads
 * it under the mutex it holds for the whole write.
 */
#include "MCPLineWriter.h"

#include <string>
#include <unistd.h>

namespace mivato {

MCPLineWriter::MCPLineWriter(MCPStdoutWriter::AttemptWrite attemptWrite)
    : writer_([this, attemptWrite = std::move(attemptWrite)](const char* start, std::size_t count) {
        const std::int64_t written = attemptWrite(start, count);
        // If "abc\n" gets only two bytes out before a failure, the last one is 'b', the flag stays
        // true, and the next line starts with a line feed.
        if (written > 0)
            midLine_ = start[written - 1] != '\n';
        return written;
    })
{
}

bool MCPLineWriter::writeLine(std::string_view message)
{
    const std::lock_guard lock(mutex_);
    std::string line;
    line.reserve(message.size() + 2);
    if (midLine_)
        line.push_back('\n');
    line.append(message);
    line.push_back('\n');
    try {
        writer_.write(line);
        return true;
    } catch (...) {
        return false;
    }
}

void MCPLineWriter::exitWhenIdle(int status)
{
    // The mutex is never released: a write in progress finishes first, and later callers block
    // until the process is gone.
    mutex_.lock();
    // Detached threads may still run: no static destructors under their feet.
    ::_exit(status);
}

} // namespace mivato
