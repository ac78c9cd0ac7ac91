/*
 * Counts the bytes lent out against a fixed capacity. reserve raises the count and returns a
 * movable reservation, which lowers it again and wakes the waiters when it is destroyed or
 * overwritten. A reservation points back to its budget, so the budget must outlive it.
 */
#include "mcp/MCPBufferBudget.h"

#include <utility>

namespace mivato {

MCPBufferBudget::MCPBufferBudget(std::size_t capacity)
    : capacity_(capacity)
{
}

MCPBufferBudget::Reservation::Reservation(MCPBufferBudget* budget, std::size_t bytes)
    : budget_(budget)
    , bytes_(bytes)
{
}

// The source is left without a budget, so its destructor releases nothing and the bytes are given
// back once.
MCPBufferBudget::Reservation::Reservation(Reservation&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr))
    , bytes_(std::exchange(other.bytes_, 0))
{
}

MCPBufferBudget::Reservation& MCPBufferBudget::Reservation::operator=(Reservation&& other) noexcept
{
    if (this != &other) {
        if (budget_)
            budget_->release(bytes_);
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

MCPBufferBudget::Reservation::~Reservation()
{
    if (budget_)
        budget_->release(bytes_);
}

std::optional<MCPBufferBudget::Reservation> MCPBufferBudget::reserve(
    std::size_t bytes, std::chrono::steady_clock::time_point deadline)
{
    if (bytes > capacity_)
        return std::nullopt;
    std::unique_lock guard(lock_);
    // used_ never exceeds capacity_, so the subtraction cannot wrap: with 70 of 100 used, 30 bytes
    // fit and 31 wait.
    if (!freed_.wait_until(guard, deadline, [&] { return capacity_ - used_ >= bytes; }))
        return std::nullopt;
    used_ += bytes;
    return Reservation(this, bytes);
}

std::size_t MCPBufferBudget::used() const
{
    std::lock_guard guard(lock_);
    return used_;
}

void MCPBufferBudget::release(std::size_t bytes)
{
    {
        std::lock_guard guard(lock_);
        used_ -= bytes;
    }
    // Waiters may need different amounts, so all of them check again.
    freed_.notify_all();
}

} // namespace mivato
