#include "base/SerialWorker.h"

namespace mivato {
SerialWorker::SerialWorker()
    : thread_([this] { run(); })
{
}

SerialWorker::~SerialWorker()
{
    {
        std::lock_guard lock(lock_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void SerialWorker::post(std::function<void()> job)
{
    {
        std::lock_guard lock(lock_);
        if (stopping_)
            return;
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
