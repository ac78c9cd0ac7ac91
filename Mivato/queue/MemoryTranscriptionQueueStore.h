#pragma once
// A queue store that keeps the list in memory, for tests of the queue: it
// hands out what it was given and counts the saves.
#include "queue/TranscriptionQueueStoring.h"

namespace mivato {
class MemoryTranscriptionQueueStore : public TranscriptionQueueStoring {
public:
    MemoryTranscriptionQueueStore() = default;
    explicit MemoryTranscriptionQueueStore(QList<TranscriptionJob> stored);

    QList<TranscriptionJob> load() override;
    void save(const QList<TranscriptionJob>& jobs) override;

    const QList<TranscriptionJob>& jobs() const { return jobs_; }
    int saveCount() const { return saveCount_; }

private:
    QList<TranscriptionJob> jobs_;
    int saveCount_ = 0;
};
} // namespace mivato
