#pragma once
// One thread of its own that runs jobs one at a time, in the order they were
// handed over, so the state they touch is only ever touched there: an engine
// adapter's model, a call recording's lifecycle, a track writer, the checksum
// of a download. `call` is awaited from a coroutine on the caller's thread;
// an exception thrown by the job is rethrown there, unchanged. `post` returns
// at once; `runAndWait` returns once the job ran (jobs queued before it run
// first), and runs it at once when called from the worker's own thread.
// One-off work without state of its own uses runOffThread instead.
//
//     SerialWorker worker_;
//     auto loading = worker_.call([this] { return loadModel(); });
//     co_await loading;                 // await a named task only (g++ 12)
//     worker_.post([this, chunk] { hash_.addData(chunk); });
//     worker_.runAndWait([&] { digest = hash_.hexResult(); });
//
// Thread rule: `call` from a thread with an event loop; `post`, `runAndWait`
// and `isCurrent` from any thread. The destructor runs what is queued, then
// ends the thread; jobs handed over after it began are dropped (an awaited
// `call` then fails). Hidden state: the thread and its queue; the thread
// starts with the first job, so an idle worker costs none.
#include "base/OffThread.h"

#include <QPromise>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace mivato {
class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // Not a coroutine itself: the job is queued before anything is suspended,
    // so it never lives in a coroutine frame.
    template <typename Job> auto call(Job&& job) -> QCoro::Task<offthread::ResultOf<Job>>
    {
        auto handOff = std::make_shared<HandOff<std::decay_t<Job>>>(std::forward<Job>(job));
        QFuture<offthread::Outcome<offthread::ValueOf<Job>>> future = handOff->promise.future();
        post([handOff] { handOff->run(); });
        return offthread::awaitOutcome<Job>(std::move(future));
    }
    void post(std::function<void()> job);
    void runAndWait(const std::function<void()>& job);
    bool isCurrent() const { return std::this_thread::get_id() == threadId_.load(); }

private:
    // A job and the promise its caller awaits; a job that never ran still
    // answers, so no caller waits for ever.
    template <typename Job> struct HandOff {
        explicit HandOff(Job job)
            : job(std::move(job))
        {
            promise.start();
        }
        ~HandOff()
        {
            if (ran)
                return;
            promise.addResult(offthread::Outcome<offthread::ValueOf<Job>> {
                std::nullopt, std::make_exception_ptr(std::runtime_error("the worker stopped before the job ran")) });
            promise.finish();
        }
        void run()
        {
            ran = true;
            promise.addResult(offthread::outcomeOf(job));
            promise.finish();
        }
        Job job;
        QPromise<offthread::Outcome<offthread::ValueOf<Job>>> promise;
        bool ran = false;
    };

    void run();
    // Under `lock_`.
    void startIfIdle();

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
    // Read without the lock by `isCurrent`; set by the thread itself before
    // its first job, so only the worker ever finds its own id there.
    std::atomic<std::thread::id> threadId_;
};
} // namespace mivato
