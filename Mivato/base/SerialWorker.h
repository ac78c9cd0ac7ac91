#pragma once
// One thread of its own on which an adapter does its blocking work, one job
// at a time, so the adapter's state is only ever touched there. `call` is
// awaited from a coroutine on the caller's thread; an exception thrown by the
// job is rethrown there, unchanged.
//
// Callers return `call(...)` from a plain function rather than awaiting it in
// a coroutine of their own: GCC 12 destroys temporaries of a co_await
// expression twice, which here would free a captured recording twice.
#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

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

    // Not a coroutine itself: the job is handed to the pool before anything
    // is suspended, so it never lives in a coroutine frame.
    template <typename Job> auto call(Job&& job) -> QCoro::Task<std::invoke_result_t<std::decay_t<Job>&>>
    {
        using Result = std::invoke_result_t<std::decay_t<Job>&>;
        using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        QFuture<Outcome<Value>> future = QtConcurrent::run(&pool_, [job = std::forward<Job>(job)]() mutable {
            Outcome<Value> outcome;
            try {
                if constexpr (std::is_void_v<Result>) {
                    job();
                    outcome.value.emplace();
                } else {
                    outcome.value.emplace(job());
                }
            } catch (...) {
                outcome.error = std::current_exception();
            }
            return outcome;
        });
        if constexpr (std::is_void_v<Result>)
            return awaitVoid(std::move(future));
        else
            return awaitValue<Value>(std::move(future));
    }

private:
    template <typename Value> struct Outcome {
        std::optional<Value> value;
        std::exception_ptr error;
    };

    template <typename Value> static QCoro::Task<Value> awaitValue(QFuture<Outcome<Value>> future)
    {
        Outcome<Value> outcome = co_await future;
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        co_return std::move(*outcome.value);
    }

    static QCoro::Task<void> awaitVoid(QFuture<Outcome<std::monostate>> future)
    {
        Outcome<std::monostate> outcome = co_await future;
        if (outcome.error)
            std::rethrow_exception(outcome.error);
    }

    QThreadPool pool_;
};
} // namespace mivato
