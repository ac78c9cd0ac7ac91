#include "history/TranscriptHistoryError.h"

#include "base/CanonicalUuid.h"

namespace mivato {
TranscriptHistoryError::TranscriptHistoryError(Kind kind, const QUuid& id, const QString& description)
    : std::runtime_error(description.toStdString())
    , kind_(kind)
    , id_(id)
{
}

TranscriptHistoryError TranscriptHistoryError::recordNotFound(const QUuid& id)
{
    return { Kind::recordNotFound, id, QStringLiteral("no dictation record with id %1").arg(canonicalUuidString(id)) };
}

TranscriptHistoryError TranscriptHistoryError::baseDirectoryUnavailable()
{
    return { Kind::baseDirectoryUnavailable, {}, QStringLiteral("the data folder is unavailable") };
}

QString TranscriptHistoryError::localizedDescription() const
{
    return QString::fromUtf8(what());
}
} // namespace mivato
