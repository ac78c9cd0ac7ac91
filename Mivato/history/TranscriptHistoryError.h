#pragma once
// Failures of the dictation history that are not the file system's own.
// Neither has a text for the user; callers log them.
#include "base/Error.h"

#include <QString>
#include <QUuid>

namespace mivato {
enum class TranscriptHistoryErrorKind { recordNotFound, baseDirectoryUnavailable };

class TranscriptHistoryError : public KindedError<TranscriptHistoryErrorKind> {
public:
    static TranscriptHistoryError recordNotFound(const QUuid& id);
    static TranscriptHistoryError baseDirectoryUnavailable();

    QString localizedDescription() const override;

    QUuid id; // for recordNotFound

    friend bool operator==(const TranscriptHistoryError& a, const TranscriptHistoryError& b)
    {
        return a.kind() == b.kind() && (a.kind() != Kind::recordNotFound || a.id == b.id);
    }

private:
    TranscriptHistoryError(Kind kind, const QUuid& id);
};
} // namespace mivato
