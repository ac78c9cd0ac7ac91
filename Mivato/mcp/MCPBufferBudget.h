#pragma once
// The bytes that all connections of one socket server may hold at once in
// frames read but not yet handled. Each connection caps a single frame; this
// caps their sum, so parallel peers cannot add up to gigabytes.
//
//     auto held = budget.reserve(length, deadline);   // waits for room until the deadline
//     if (!held) ... close the connection
//     ... read and handle the frame; the bytes return when `held` goes
//
// Thread-safe; a reservation may end on any thread.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>

namespace mivato {
class MCPBufferBudget {
public:
    explicit MCPBufferBudget(std::size_t capacity);
    MCPBufferBudget(const MCPBufferBudget&) = delete;
    MCPBufferBudget& operator=(const MCPBufferBudget&) = delete;

    class Reservation {
    public:
        Reservation() = default;
        Reservation(Reservation&& other) noexcept;
        Reservation& operator=(Reservation&& other) noexcept;
        ~Reservation();

    private:
        friend class MCPBufferBudget;
        Reservation(MCPBufferBudget* budget, std::size_t bytes);
        MCPBufferBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    // None when the bytes can never fit or no room came before the deadline.
    std::optional<Reservation> reserve(std::size_t bytes, std::chrono::steady_clock::time_point deadline);
    std::size_t used() const;
    std::size_t capacity() const { return capacity_; }

private:
    void release(std::size_t bytes);

    const std::size_t capacity_;
    mutable std::mutex lock_;
    std::condition_variable freed_;
    std::size_t used_ = 0;
};
} // namespace mivato
