/*
 * Gives the store's failure one fixed text, whatever kind it is built with.
 */
#include "queue/TranscriptionQueueStoreError.h"

namespace mivato {
TranscriptionQueueStoreError::TranscriptionQueueStoreError(Kind kind)
    : KindedError(kind)
{
    describe();
}

QString TranscriptionQueueStoreError::localizedDescription() const
{
    return QStringLiteral("the data folder is unavailable");
}
} // namespace mivato
