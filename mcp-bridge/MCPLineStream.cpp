/*
 * Hands lines from a producer thread to a consumer in order, with one mutex guarding the queue,
 * its byte count and the end flag. The producer waits on space_ and signals available_; the
 * consumer does the reverse.
 */
#include "MCPLineStream.h"

namespace mivato {

void MCPLineStream::yield(std::string line)
{
    {
        std::unique_lock lock(mutex_);
        // The limits are tested before the new line is counted, so the total can pass maxBytes by
        // one line: with 3 MiB queued, a 2 MiB line is still taken and makes 5 MiB.
        space_.wait(lock, [this] { return lines_.empty() || (lines_.size() < maxLines && bytes_ < maxBytes); });
        bytes_ += line.size();
        lines_.push_back(std::move(line));
    }
    available_.notify_one();
}

void MCPLineStream::finish()
{
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    available_.notify_all();
}

std::optional<std::string> MCPLineStream::next()
{
    std::string line;
    {
        std::unique_lock lock(mutex_);
        available_.wait(lock, [this] { return finished_ || !lines_.empty(); });
        if (lines_.empty())
            return std::nullopt;
        line = std::move(lines_.front());
        lines_.pop_front();
        bytes_ -= line.size();
    }
    space_.notify_one();
    return line;
}

} // namespace mivato
