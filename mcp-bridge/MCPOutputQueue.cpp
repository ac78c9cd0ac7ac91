/*
 * Queues messages posted by running calls and writes them one after another on a single detached
 * thread, which the first post starts. The thread holds its own reference to the shared State, so
 * the state stays valid even after the queue object is destroyed. Posts block on space while the
 * limits are reached, and the thread sleeps on available while the queue is empty.
 */
#include "MCPOutputQueue.h"

#include "common/MCPWorkerThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace mivato {

struct MCPOutputQueue::State {
    explicit State(MCPLineWriter& writer)
        : writer(writer)
    {
    }

    struct Message {
        std::string text;
        std::function<void()> written;
    };

    void drain()
    {
        for (;;) {
            std::unique_lock lock(mutex);
            available.wait(lock, [this] { return !messages.empty(); });
            Message message = std::move(messages.front());
            messages.pop_front();
            // The mutex is free during the write, so other calls can go on queuing while the
            // client is slow to read.
            lock.unlock();
            // A failed write is dropped, as for every message of the bridge.
            writer.writeLine(message.text);
            // The bytes are given back only after the write. While a 9 MiB message is going out,
            // the queue is empty but bytes is still above the 8 MiB limit, so a post waits.
            lock.lock();
            bytes -= message.text.size();
            lock.unlock();
            space.notify_all();
            // Runs without the mutex, but on the only thread that drains the queue: it must be
            // brief, and it must not post, because a post into a full queue would wait for this
            // very thread.
            if (message.written)
                message.written();
        }
    }

    MCPLineWriter& writer;
    std::mutex mutex;
    std::condition_variable available;
    std::condition_variable space;
    std::deque<Message> messages;
    std::size_t bytes = 0; // queued or being written
    bool started = false;
};

MCPOutputQueue::MCPOutputQueue(MCPLineWriter& writer)
    : state_(std::make_shared<State>(writer))
{
}

void MCPOutputQueue::post(std::string message, std::function<void()> written)
{
    bool start = false;
    {
        std::unique_lock lock(state_->mutex);
        state_->space.wait(lock, [this] {
            return state_->bytes == 0 || (state_->messages.size() < maxMessages && state_->bytes < maxBytes);
        });
        state_->bytes += message.size();
        state_->messages.push_back({ std::move(message), std::move(written) });
        // Decided under the mutex, so of several first posts just one starts the thread. That
        // thread needs no notification, as it checks for messages before it sleeps.
        start = !state_->started;
        state_->started = true;
    }
    if (start)
        MCPWorkerThread::start("mcp-output", [state = state_] { state->drain(); });
    else
        state_->available.notify_one();
}

} // namespace mivato
