#pragma once
// A hand-driven clock for the timing rules of the audio layer: jobs run only
// when the test advances time past their due moment, in due order.
#include "platform/audio/DelayScheduler.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace mivato::test {
class FakeScheduler : public DelayScheduler {
public:
    double now() override { return now_; }
    std::shared_ptr<ScheduledJob> schedule(double seconds, std::function<void()> job) override
    {
        auto token = std::make_shared<ScheduledJob>();
        jobs_.push_back({ now_ + seconds, sequence_++, token, std::move(job) });
        return token;
    }
    // Runs every job due up to `time`, moving the clock to each job's moment.
    void advanceTo(double time)
    {
        for (;;) {
            auto next = std::min_element(jobs_.begin(), jobs_.end(),
                [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
            if (next == jobs_.end() || next->due > time + 1e-9)
                break;
            Job job = std::move(*next);
            jobs_.erase(next);
            now_ = std::max(now_, job.due);
            if (!job.token->isCancelled())
                job.run();
        }
        now_ = std::max(now_, time);
    }
    std::size_t pendingCount() const
    {
        return std::count_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return !job.token->isCancelled(); });
    }

private:
    struct Job {
        double due;
        long sequence;
        std::shared_ptr<ScheduledJob> token;
        std::function<void()> run;
    };
    double now_ = 0;
    long sequence_ = 0;
    std::vector<Job> jobs_;
};
} // namespace mivato::test
