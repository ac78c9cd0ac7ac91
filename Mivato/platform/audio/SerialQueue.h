#pragma once
// A thread of its own that runs jobs one after another in the order they were
// queued: the lifecycle of a call recording and each track writer live on
// one. `post` returns at once; `runAndWait` returns once the job ran (jobs
// queued before it run first). Called from the queue's own thread,
// `runAndWait` runs the job at once instead of waiting for itself.
//
//     SerialQueue queue;
//     queue.post([] { ... });
//     queue.runAndWait([] { ... });
//     // the destructor runs what is queued, then ends the thread
//
// Thread rule: callable from any thread. Jobs posted after the destructor
// began are dropped. Hidden state: the thread and its FIFO.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace mivato {
class SerialQueue {
public:
    SerialQueue();
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void post(std::function<void()> job);
    void runAndWait(const std::function<void()>& job);
    bool isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void run();

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};
} // namespace mivato
