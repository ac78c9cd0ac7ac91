#pragma once
// Cooperative cancellation: long work takes a std::stop_token and, where it
// checks it and finds a stop requested, throws CancellationError.
#include <stdexcept>
#include <stop_token>

namespace mivato {
struct CancellationError : std::runtime_error {
    CancellationError()
        : std::runtime_error("cancelled")
    {
    }
};

inline void throwIfCancelled(const std::stop_token& token)
{
    if (token.stop_requested())
        throw CancellationError();
}
} // namespace mivato
