#pragma once
// Failures of the dictation history that are not the file system's own.
// Neither has a text for the user; callers log them.
#include <QString>
#include <QUuid>
#include <stdexcept>

namespace mivato {
class TranscriptHistoryError : public std::runtime_error {
public:
    enum class Kind { recordNotFound, baseDirectoryUnavailable };

    static TranscriptHistoryError recordNotFound(const QUuid& id);
    static TranscriptHistoryError baseDirectoryUnavailable();

    Kind kind() const { return kind_; }
    QUuid id() const { return id_; } // for recordNotFound
    QString localizedDescription() const;

    friend bool operator==(const TranscriptHistoryError& a, const TranscriptHistoryError& b)
    {
        return a.kind_ == b.kind_ && (a.kind_ != Kind::recordNotFound || a.id_ == b.id_);
    }

private:
    TranscriptHistoryError(Kind kind, const QUuid& id, const QString& description);
    Kind kind_;
    QUuid id_;
};
} // namespace mivato
