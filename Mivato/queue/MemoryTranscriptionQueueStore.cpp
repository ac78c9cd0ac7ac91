/*
 * Holds the job list in memory; each save replaces the whole list and raises the counter, while
 * loading changes neither.
 */
#include "queue/MemoryTranscriptionQueueStore.h"

namespace mivato {
MemoryTranscriptionQueueStore::MemoryTranscriptionQueueStore(QList<TranscriptionJob> stored)
    : jobs_(std::move(stored))
{
}

QList<TranscriptionJob> MemoryTranscriptionQueueStore::load()
{
    return jobs_;
}

void MemoryTranscriptionQueueStore::save(const QList<TranscriptionJob>& jobs)
{
    jobs_ = jobs;
    ++saveCount_;
}
} // namespace mivato
