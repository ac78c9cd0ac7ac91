/*
 * Reports a Whisper variant that was not recognised, quoting its name in the message.
 */
#include "speech/models/WhisperModelInstallerError.h"

#include "base/Localized.h"

namespace mivato {
WhisperModelInstallerError::WhisperModelInstallerError(QString variant)
    : KindedError(Kind::unrecognizedVariant)
    , variant(std::move(variant))
{
    // Runs after variant is set, because the message quotes it.
    describe();
}

QString WhisperModelInstallerError::localizedDescription() const
{
    return Localized::string("Unrecognized Whisper variant: %@", { variant });
}
} // namespace mivato
