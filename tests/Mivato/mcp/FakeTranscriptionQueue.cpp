/*
 * Stands in for the transcription queue with a list that the tests read and change directly.
 * enqueue() records the request, then either answers at once or stores a waiting job with its
 * receiver. cancel(), setState() and complete() later act on that job by its id, and list changes
 * are announced through jobsChanged().
 */
#include "FakeTranscriptionQueue.h"

namespace mivato::test {
std::optional<TranscriptionJob> FakeTranscriptionQueue::enqueue(
    const JobSource& source, std::optional<QString> language, CompletionReceiver completion)
{
    enqueued.push_back({ source, language });
    if (answerAtOnce) {
        if (completion)
            completion(*answerAtOnce);
        return std::nullopt;
    }
    const TranscriptionJob job = TranscriptionJob::make(source, language);
    list.append(job);
    receivers.insert(job.id, std::move(completion));
    emit jobsChanged();
    return job;
}

void FakeTranscriptionQueue::cancel(QUuid jobID)
{
    // Noted even when the id is unknown or the job is already active.
    cancelled.append(jobID);
    for (const TranscriptionJob& job : list) {
        if (job.id == jobID && job.state == JobState::waiting()) {
            // The state changes first, so a receiver that reads jobs() already sees the job as
            // cancelled.
            setState(jobID, JobState::cancelled());
            complete(jobID, TranscriptionCompletion::cancelled());
            return;
        }
    }
}

void FakeTranscriptionQueue::setState(const QUuid& id, const JobState& state)
{
    for (TranscriptionJob& job : list) {
        if (job.id == id)
            job.state = state;
    }
    emit jobsChanged();
}

void FakeTranscriptionQueue::complete(const QUuid& id, const TranscriptionCompletion& completion)
{
    if (auto receiver = receivers.value(id))
        receiver(completion);
}
} // namespace mivato::test
