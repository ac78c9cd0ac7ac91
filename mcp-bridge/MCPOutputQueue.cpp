#include "MCPOutputQueue.h"

#include "MCPWorkerThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace mivato {

struct MCPOutputQueue::State {
    explicit State(MCPLineWriter& writer)
        : writer(writer)
    {
    }

    void drain()
    {
        for (;;) {
            std::unique_lock lock(mutex);
            available.wait(lock, [this] { return !messages.empty(); });
            std::string message = std::move(messages.front());
            messages.pop_front();
            lock.unlock();
            // A failed write is dropped, as for every message of the bridge.
            writer.writeLine(message);
        }
    }

    MCPLineWriter& writer;
    std::mutex mutex;
    std::condition_variable available;
    std::deque<std::string> messages;
    bool started = false;
};

MCPOutputQueue::MCPOutputQueue(MCPLineWriter& writer)
    : m_state(std::make_shared<State>(writer))
{
}

void MCPOutputQueue::post(std::string message)
{
    bool start = false;
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->messages.push_back(std::move(message));
        start = !m_state->started;
        m_state->started = true;
    }
    if (start)
        MCPWorkerThread::start("mcp-output", [state = m_state] { state->drain(); });
    else
        m_state->available.notify_one();
}

} // namespace mivato
