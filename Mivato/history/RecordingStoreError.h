#pragma once
// The call-recording store cannot be built: the data folder is unavailable.
// Every other failure is the file system's or the encoder's own.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class RecordingStoreErrorKind { baseDirectoryUnavailable };

class RecordingStoreError : public KindedError<RecordingStoreErrorKind> {
public:
    explicit RecordingStoreError(Kind kind);

    QString localizedDescription() const override;

    friend bool operator==(const RecordingStoreError& a, const RecordingStoreError& b) { return a.kind() == b.kind(); }
};
} // namespace mivato
