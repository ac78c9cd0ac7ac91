#pragma once
// A Whisper variant whose name begins with no Whisper base-model name.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class WhisperModelInstallerErrorKind { unrecognizedVariant };

class WhisperModelInstallerError : public KindedError<WhisperModelInstallerErrorKind> {
public:
    explicit WhisperModelInstallerError(QString variant);
    QString variant;
    QString localizedDescription() const override;
};
} // namespace mivato
