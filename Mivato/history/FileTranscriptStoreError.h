#pragma once
// Failures of the file-transcript store that are not the file system's own.
// Neither has a text for the user.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class FileTranscriptStoreErrorKind { baseDirectoryUnavailable, corruptedFile };

class FileTranscriptStoreError : public KindedError<FileTranscriptStoreErrorKind> {
public:
    explicit FileTranscriptStoreError(Kind kind);

    QString localizedDescription() const override;

    friend bool operator==(const FileTranscriptStoreError& a, const FileTranscriptStoreError& b)
    {
        return a.kind() == b.kind();
    }
};
} // namespace mivato
