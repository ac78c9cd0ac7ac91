#pragma once
// Runs one piece of blocking work (file I/O, decoding, a probe) on the shared
// thread pool and resumes the awaiting coroutine on its own thread with the
// result; an exception thrown by the job is rethrown there, unchanged. A
// component whose work must run one job at a time on its own thread uses a
// SerialWorker instead, which is built on the same hand-off.
//
//     auto reading = runOffThread([path] { return readWholeFile(path); });
//     const QByteArray bytes = co_await reading;   // await a named task only (g++ 12)
//
// Thread rule: call from a thread with an event loop; the job runs elsewhere
// and must not touch the caller's objects.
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
namespace offthread {
template <typename Value> struct Outcome {
    std::optional<Value> value;
    std::exception_ptr error;
};

template <typename Value> QCoro::Task<Value> awaitValue(QFuture<Outcome<Value>> future)
{
    Outcome<Value> outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

inline QCoro::Task<void> awaitVoid(QFuture<Outcome<std::monostate>> future)
{
    Outcome<std::monostate> outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
}

template <typename Job> using ResultOf = std::invoke_result_t<std::decay_t<Job>&>;
template <typename Job>
using ValueOf = std::conditional_t<std::is_void_v<ResultOf<Job>>, std::monostate, ResultOf<Job>>;

template <typename Job> Outcome<ValueOf<Job>> outcomeOf(Job& job)
{
    Outcome<ValueOf<Job>> outcome;
    try {
        if constexpr (std::is_void_v<ResultOf<Job>>) {
            job();
            outcome.value.emplace();
        } else {
            outcome.value.emplace(job());
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    return outcome;
}

template <typename Job> QCoro::Task<ResultOf<Job>> awaitOutcome(QFuture<Outcome<ValueOf<Job>>> future)
{
    if constexpr (std::is_void_v<ResultOf<Job>>)
        return awaitVoid(std::move(future));
    else
        return awaitValue<ValueOf<Job>>(std::move(future));
}

// Not a coroutine itself: the job is handed to the pool before anything is
// suspended, so it never lives in a coroutine frame (g++ 12 destroys
// temporaries of a co_await expression twice).
template <typename Job> auto runOn(QThreadPool* pool, Job&& job) -> QCoro::Task<ResultOf<Job>>
{
    return awaitOutcome<Job>(
        QtConcurrent::run(pool, [job = std::forward<Job>(job)]() mutable { return outcomeOf(job); }));
}
} // namespace offthread

template <typename Job> auto runOffThread(Job&& job)
{
    return offthread::runOn(QThreadPool::globalInstance(), std::forward<Job>(job));
}
} // namespace mivato
