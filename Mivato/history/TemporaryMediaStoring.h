#pragma once
// Per-job folders for media that exist only for one transcription job, as the
// transcription queue holds them.
#include <QString>
#include <QUuid>

namespace mivato {
class TemporaryMediaStoring {
public:
    virtual ~TemporaryMediaStoring() = default;
    virtual QString baseDirectory() const = 0;
    // The job's folder, which exists afterwards. Throws FileSystemError.
    virtual QString makeJobDirectory(const QUuid& jobID) = 0;
    // Removes a job's folder, or everything when given the base folder. Never
    // fails; failures are logged.
    virtual void remove(const QString& location) = 0;
};
} // namespace mivato
