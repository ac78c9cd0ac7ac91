#pragma once
// One thread of its own on which an adapter does its blocking work, one job
// at a time, so the adapter's state is only ever touched there. `call` is
// awaited from a coroutine on the caller's thread; an exception thrown by the
// job is rethrown there, unchanged. One-off work without state of its own
// uses runOffThread instead.
//
//     SerialWorker worker_;
//     auto loading = worker_.call([this] { return loadModel(); });
//     co_await loading;                 // await a named task only (g++ 12)
//
// Thread rule: `call` from a thread with an event loop; the destructor waits
// for the job in progress.
#include "base/OffThread.h"

#include <QThreadPool>

namespace mivato {
class SerialWorker {
public:
    SerialWorker()
    {
        pool_.setMaxThreadCount(1);
        pool_.setExpiryTimeout(-1);
    }
    ~SerialWorker() { pool_.waitForDone(); }
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    template <typename Job> auto call(Job&& job) { return offthread::runOn(&pool_, std::forward<Job>(job)); }

private:
    QThreadPool pool_;
};
} // namespace mivato
