#include "base/SerialWorker.h"

namespace mivato {
SerialWorker::SerialWorker() = default;

SerialWorker::~SerialWorker()
{
    {
        std::lock_guard lock(lock_);
        stopping_ = true;
    }
    changed_.notify_one();
    // No job can start the thread any more: `stopping_` turns them away.
    if (thread_.joinable())
        thread_.join();
}

void SerialWorker::startIfIdle()
{
    // Most workers wait for a feature that is never used in a session (a
    // call recording, a file to transcribe): their thread starts with the
    // first job, not with the owner.
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
}

void SerialWorker::post(std::function<void()> job)
{
    {
        std::lock_guard lock(lock_);
        if (stopping_)
            return;
        startIfIdle();
        jobs_.push_back(std::move(job));
    }
    changed_.notify_one();
}

void SerialWorker::runAndWait(const std::function<void()>& job)
{
    if (isCurrent()) {
        job();
        return;
    }
    std::mutex doneLock;
    std::condition_variable doneChanged;
    bool done = false;
    {
        std::lock_guard lock(lock_);
        if (stopping_)
            return;
        startIfIdle();
        jobs_.push_back([&] {
            job();
            std::lock_guard lock(doneLock);
            done = true;
            doneChanged.notify_all();
        });
    }
    changed_.notify_one();
    std::unique_lock lock(doneLock);
    doneChanged.wait(lock, [&] { return done; });
}

void SerialWorker::run()
{
    threadId_ = std::this_thread::get_id();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(lock_);
            changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}
} // namespace mivato
