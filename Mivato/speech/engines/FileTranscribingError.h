#pragma once
// Failures of a FileTranscribing conformer. The description is the translatable leading text
// followed by the underlying failure's own description, unchanged.
#include "speech/engines/SpeechModelError.h"

#include <QString>

namespace mivato {
enum class FileTranscribingErrorKind { prepareFailed, transcriptionFailed };

class FileTranscribingError : public SpeechModelError<FileTranscribingError, FileTranscribingErrorKind> {
public:
    QString localizedDescription() const override;

private:
    friend SpeechModelError;
    FileTranscribingError(Kind kind, QString detail);
};
} // namespace mivato
