#pragma once
// Where the transcription queue keeps its job list between runs. Neither
// operation fails: a list that cannot be read counts as empty, and a list that
// cannot be written leaves the previous one in place.
#include "queue/TranscriptionJob.h"

#include <QList>

namespace mivato {
class TranscriptionQueueStoring {
public:
    virtual ~TranscriptionQueueStoring() = default;
    virtual QList<TranscriptionJob> load() = 0;
    // Always the queue's whole current list.
    virtual void save(const QList<TranscriptionJob>& jobs) = 0;
    // Returns once every list handed to `save` has been written (a store
    // that writes on its own thread); at once for a store that writes in `save`.
    virtual void flush() { }
};
} // namespace mivato
