/*
 * Carries samples from the producing threads to one worker that resamples and encodes them, with a
 * count of pending samples as the brake between the two. An append raises the count and posts a
 * job; the job writes, lowers the count and wakes the waiting producers. One lock guards the
 * failure flag and the source rate, the other the count. The encoder has no lock: once the writer
 * exists, only worker jobs touch it, closing included.
 */
#include "platform/audio/TrackWriter.h"

#include "base/SerialWorker.h"
#include "platform/audio/ResampleLinear.h"
#include "platform/media/AacFileEncoder.h"

#include <condition_variable>
#include <future>
#include <mutex>

namespace mivato {
struct TrackWriter::State {
    QString path;
    double fileRate = 0;

    mutable std::mutex flagsLock; // one read or store at a time
    bool failed = false;
    double sourceRate = 0;

    std::mutex queueLock;
    std::condition_variable queueRoom;
    std::size_t queued = 0; // samples handed over and not yet written
    std::size_t queueLimit = 0;

    // Only on the worker once the writer exists.
    std::unique_ptr<AacFileEncoder> encoder;
    // Declared last, so it is destroyed first, while the fields its jobs use still exist.
    SerialWorker worker;

    bool isFailed() const
    {
        std::lock_guard lock(flagsLock);
        return failed;
    }
    void markFailed()
    {
        std::lock_guard lock(flagsLock);
        failed = true;
    }

    void write(const std::vector<float>& samples, double fromRate)
    {
        // Jobs that run after a failure or after close end here, without touching the file.
        if (isFailed() || !encoder)
            return;
        const std::vector<float> converted = resampleLinear(samples, fromRate, fileRate);
        if (converted.empty())
            return;
        if (!encoder->write(converted.data(), converted.size()))
            markFailed();
    }
};

TrackWriter::TrackWriter(std::unique_ptr<State> state)
    : state_(std::move(state))
{
}

std::shared_ptr<TrackWriter> TrackWriter::create(const QString& path, double fileRate, QString* error)
{
    auto state = std::make_unique<State>();
    state->path = path;
    state->fileRate = fileRate;
    state->sourceRate = fileRate;
    // At a file rate of 48000 this is 48000 * 10 = 480000 samples.
    state->queueLimit = std::size_t(fileRate * queueLimitSeconds);
    state->encoder = AacFileEncoder::create(path, fileRate, error);
    if (!state->encoder)
        return nullptr;
    return std::shared_ptr<TrackWriter>(new TrackWriter(std::move(state)));
}

TrackWriter::~TrackWriter()
{
    close();
}

const QString& TrackWriter::path() const
{
    return state_->path;
}

double TrackWriter::fileRate() const
{
    return state_->fileRate;
}

double TrackWriter::sourceRate() const
{
    std::lock_guard lock(state_->flagsLock);
    return state_->sourceRate;
}

void TrackWriter::setSourceRate(double rate)
{
    std::lock_guard lock(state_->flagsLock);
    state_->sourceRate = rate;
}

bool TrackWriter::failed() const
{
    return state_->isFailed();
}

void TrackWriter::append(std::vector<float> samples, double sourceRate)
{
    if (samples.empty() || state_->isFailed())
        return;
    // Jobs keep this raw pointer; it stays valid because the destructor closes, and so waits for
    // them, before the state goes.
    State* s = state_.get();
    const std::size_t count = samples.size();
    {
        // The wait releases this lock while it sleeps, so the worker can lower the count.
        std::unique_lock lock(s->queueLock);
        // The writer's own thread never waits for itself.
        if (!s->worker.isCurrent())
            s->queueRoom.wait(lock, [s, count] { return s->queued == 0 || s->queued + count <= s->queueLimit; });
        // Counted before the job is posted: a job that finished first would take the unsigned
        // count below zero.
        s->queued += count;
    }
    s->worker.post([s, samples = std::move(samples), sourceRate] {
        s->write(samples, sourceRate);
        {
            // Lowered even when the write dropped the samples, so a failed file does not leave
            // producers waiting.
            std::lock_guard lock(s->queueLock);
            s->queued -= samples.size();
        }
        // Wakes every waiter, since each may need a different amount of room.
        s->queueRoom.notify_all();
    });
}

void TrackWriter::close()
{
    State* s = state_.get();
    s->worker.runAndWait([s] {
        if (s->encoder) {
            // A trailer that cannot be written costs nothing: every fragment
            // written so far is readable without it.
            s->encoder->finish();
            // Without an encoder a second close does nothing and later jobs drop their samples.
            s->encoder.reset();
        }
    });
}

std::function<void()> TrackWriter::stallForTesting()
{
    auto release = std::make_shared<std::promise<void>>();
    state_->worker.post([stalled = release->get_future().share()] { stalled.wait(); });
    // Call it once: a second set_value throws.
    return [release] { release->set_value(); };
}

void TrackWriter::failWritesForTesting()
{
    State* s = state_.get();
    s->worker.runAndWait([s] {
        if (s->encoder)
            s->encoder->failWritesForTesting();
    });
}
} // namespace mivato
