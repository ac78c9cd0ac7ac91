#pragma once
// Runs a coroutine to its end in a nested event loop and hands back its value
// or rethrows its exception (QCoro::waitFor alone would wait forever on a throw).
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

namespace mivato::test {
namespace detail {
template <typename T> QCoro::Task<std::pair<std::optional<T>, std::exception_ptr>> capture(QCoro::Task<T> task)
{
    try {
        T value = co_await std::move(task);
        co_return std::pair<std::optional<T>, std::exception_ptr> { std::move(value), nullptr };
    } catch (...) {
        co_return std::pair<std::optional<T>, std::exception_ptr> { std::nullopt, std::current_exception() };
    }
}

// A task's own exception slot is an exception_ptr, so it cannot carry one as its value.
struct CapturedError {
    std::exception_ptr error;
};

inline QCoro::Task<CapturedError> captureVoid(QCoro::Task<void> task)
{
    try {
        co_await std::move(task);
        co_return CapturedError {};
    } catch (...) {
        co_return CapturedError { std::current_exception() };
    }
}
} // namespace detail

template <typename T> T run(QCoro::Task<T> task)
{
    auto [value, error] = QCoro::waitFor(detail::capture(std::move(task)));
    if (error)
        std::rethrow_exception(error);
    return std::move(*value);
}

inline void run(QCoro::Task<void> task)
{
    if (std::exception_ptr error = QCoro::waitFor(detail::captureVoid(std::move(task))).error)
        std::rethrow_exception(error);
}

// The exception of type E the task ended with; none when it ended otherwise.
template <typename E, typename T> std::optional<E> failureOf(QCoro::Task<T> task)
{
    try {
        run(std::move(task));
    } catch (const E& error) {
        return error;
    } catch (...) {
    }
    return std::nullopt;
}
} // namespace mivato::test
