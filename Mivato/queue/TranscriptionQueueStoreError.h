#pragma once
// The one failure the queue's store reports: the data folder cannot be made,
// so there is nowhere to keep the job list and no queue is assembled.
#include "base/Error.h"

namespace mivato {
enum class TranscriptionQueueStoreErrorKind { baseDirectoryUnavailable };

class TranscriptionQueueStoreError : public KindedError<TranscriptionQueueStoreErrorKind> {
public:
    explicit TranscriptionQueueStoreError(Kind kind);
    // A developer text for logs; the user never sees this error.
    QString localizedDescription() const override;

    friend bool operator==(const TranscriptionQueueStoreError& a, const TranscriptionQueueStoreError& b)
    {
        return a.kind() == b.kind();
    }
};
} // namespace mivato
