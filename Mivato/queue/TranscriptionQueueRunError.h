#pragma once
// The failures the transcription queue raises itself while running a job.
// Their description is the text the failed job shows.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class TranscriptionQueueRunErrorKind { mediaRejected, storageFailed, linkSourceNotSupportedYet };

class TranscriptionQueueRunError : public KindedError<TranscriptionQueueRunErrorKind> {
public:
    // Messages are already in the interface language.
    static TranscriptionQueueRunError mediaRejected(QString message);
    static TranscriptionQueueRunError storageFailed(QString message);
    static TranscriptionQueueRunError linkSourceNotSupportedYet();

    QString message; // empty for linkSourceNotSupportedYet
    QString localizedDescription() const override;

private:
    TranscriptionQueueRunError(Kind kind, QString message);
};

// The text a job that failed with `error` shows and hands to its receiver.
QString transcriptionFailureMessage(const std::exception& error);
} // namespace mivato
