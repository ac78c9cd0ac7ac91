/*
 * Makes new queue jobs and supplies the ended-job tests by which lists are filtered and counted.
 */
#include "queue/TranscriptionJob.h"

#include <algorithm>

namespace mivato {
TranscriptionJob TranscriptionJob::make(JobSource source, std::optional<QString> language)
{
    return { QUuid::createUuid(), std::move(source), std::move(language), JobState::waiting(), std::nullopt };
}

bool TranscriptionJob::isNotEndedJob(const QUuid& other) const
{
    // With its own id, a done job gives false and a running one true.
    return !(matchesID(other) && state.isEnded());
}

qsizetype finishedJobCount(const QList<TranscriptionJob>& jobs)
{
    return std::count_if(jobs.begin(), jobs.end(), [](const TranscriptionJob& job) { return job.state.isEnded(); });
}
} // namespace mivato
