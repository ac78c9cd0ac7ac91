/*
 * Builds the history's two errors through named factories, so an identifier is asked for only
 * where the text uses it.
 */
#include "history/TranscriptHistoryError.h"

#include "base/CanonicalUuid.h"

namespace mivato {
TranscriptHistoryError::TranscriptHistoryError(Kind kind, const QUuid& id)
    : KindedError(kind)
    , id(id)
{
    // Comes after `id` is set, because the text for recordNotFound contains it.
    describe();
}

TranscriptHistoryError TranscriptHistoryError::recordNotFound(const QUuid& id)
{
    return { Kind::recordNotFound, id };
}

TranscriptHistoryError TranscriptHistoryError::baseDirectoryUnavailable()
{
    // The null identifier is a filler that neither the text nor the equality test reads for this
    // kind.
    return { Kind::baseDirectoryUnavailable, {} };
}

QString TranscriptHistoryError::localizedDescription() const
{
    if (kind() == Kind::recordNotFound)
        return QStringLiteral("no dictation record with id %1").arg(canonicalUuidString(id));
    return QStringLiteral("the data folder is unavailable");
}
} // namespace mivato
