/*
 * Passes calls through to the one queue it refers to and relays that queue's change signal as its
 * own. It holds no list or other state, so a caller reads the queue's current jobs.
 */
#include "queue/TranscriptionQueueAdapter.h"

namespace mivato {
TranscriptionQueueAdapter::TranscriptionQueueAdapter(TranscriptionQueue& queue, QObject* parent)
    : TranscriptionQueueing(parent)
    , queue_(queue)
{
    connect(&queue_, &TranscriptionQueue::jobsChanged, this, &TranscriptionQueueing::jobsChanged);
}

std::optional<TranscriptionJob> TranscriptionQueueAdapter::enqueue(
    const JobSource& source, std::optional<QString> language, CompletionReceiver completion)
{
    return queue_.enqueue(source, std::move(language), std::move(completion));
}

void TranscriptionQueueAdapter::cancel(QUuid jobID)
{
    queue_.cancel(jobID);
}

QList<TranscriptionJob> TranscriptionQueueAdapter::jobs() const
{
    return queue_.jobs();
}
} // namespace mivato
