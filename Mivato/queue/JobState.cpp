/*
 * Answers questions about a job's state from the variant's active case, so no separate flag can
 * disagree with the payload.
 */
#include "queue/JobState.h"

namespace mivato {
bool JobState::isEnded() const
{
    const Kind k = kind();
    return k == Kind::done || k == Kind::failed || k == Kind::cancelled;
}

bool JobState::isActive() const
{
    return kind() == Kind::preparing || kind() == Kind::running;
}

std::optional<double> JobState::progress() const
{
    if (const auto* preparing = std::get_if<Preparing>(&value))
        return preparing->progress;
    if (const auto* running = std::get_if<Running>(&value))
        return running->progress;
    // Waiting and ended jobs have no fraction, which is not the same as 0.
    return std::nullopt;
}
} // namespace mivato
