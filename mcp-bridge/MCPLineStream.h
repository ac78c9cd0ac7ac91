#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace mivato {

// Input lines handed from the reader thread to the request loop. Unbounded, so
// a slow loop never holds up reading; ends once, after the last line.
class MCPLineStream {
public:
    void yield(std::string line);
    void finish();

    // Blocks until a line is there; nothing once the stream has finished and
    // every line before the end has been taken.
    std::optional<std::string> next();

private:
    std::mutex m_mutex;
    std::condition_variable m_available;
    std::deque<std::string> m_lines;
    bool m_finished = false;
};

} // namespace mivato
