#pragma once
// Failures of a FileTranscribing conformer. The description is the translatable leading text
// followed by the underlying failure's own description, unchanged.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class FileTranscribingErrorKind { prepareFailed, transcriptionFailed };

class FileTranscribingError : public KindedError<FileTranscribingErrorKind> {
public:
    static FileTranscribingError prepareFailed(QString detail);
    static FileTranscribingError transcriptionFailed(QString detail);

    // The underlying failure's description.
    QString detail;

    QString localizedDescription() const override;

    friend bool operator==(const FileTranscribingError& a, const FileTranscribingError& b)
    {
        return a.kind() == b.kind() && a.detail == b.detail;
    }

private:
    FileTranscribingError(Kind kind, QString detail);
};
} // namespace mivato
