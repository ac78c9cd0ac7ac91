#pragma once
// One thread of its own on which an adapter does its blocking work, one job
// at a time, so the adapter's state is only ever touched there. `call` is
// awaited from a coroutine on the caller's thread; an exception thrown by the
// job is rethrown there, unchanged.
#include <QCoroFuture>
#include <QCoroTask>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace mivato {
class SerialWorker {
public:
    SerialWorker()
    {
        pool_.setMaxThreadCount(1);
        pool_.setExpiryTimeout(-1);
    }
    // Waits for the job in progress.
    ~SerialWorker() { pool_.waitForDone(); }
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    template <typename Job>
    auto call(Job job) -> QCoro::Task<std::invoke_result_t<Job&>>
    {
        using Result = std::invoke_result_t<Job&>;
        if constexpr (std::is_void_v<Result>) {
            std::exception_ptr error = co_await QtConcurrent::run(&pool_, [job = std::move(job)]() mutable {
                try {
                    job();
                    return std::exception_ptr();
                } catch (...) {
                    return std::current_exception();
                }
            });
            if (error)
                std::rethrow_exception(error);
        } else {
            auto outcome = co_await QtConcurrent::run(&pool_, [job = std::move(job)]() mutable {
                std::pair<std::optional<Result>, std::exception_ptr> out;
                try {
                    out.first.emplace(job());
                } catch (...) {
                    out.second = std::current_exception();
                }
                return out;
            });
            if (outcome.second)
                std::rethrow_exception(outcome.second);
            co_return std::move(*outcome.first);
        }
    }

private:
    QThreadPool pool_;
};
} // namespace mivato
