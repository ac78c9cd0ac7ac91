/*
 * Builds the engine's failures and puts their translated texts together from the kind and the
 * detail.
 */
#include "speech/engines/ASREngineError.h"

#include "base/Localized.h"

#include <utility>

namespace mivato {
ASREngineError::ASREngineError(Kind kind, QString detail)
    : SpeechModelError(kind, std::move(detail))
{
    // Runs in this body because, during the base constructor, a virtual call would not yet reach
    // this class's localizedDescription().
    describe();
}

ASREngineError ASREngineError::notPrepared()
{
    return ASREngineError(Kind::notPrepared, {});
}

QString ASREngineError::detailOf(const std::exception& error)
{
    // Only this class is unwrapped; a FileTranscribingError is a sibling type and gives its
    // what().
    if (const auto* engineError = dynamic_cast<const ASREngineError*>(&error))
        return engineError->detail;
    return QString::fromUtf8(error.what());
}

QString ASREngineError::localizedDescription() const
{
    switch (kind()) {
    case Kind::prepareFailed:
        return Localized::string("ASR engine failed to prepare: %@", { detail });
    case Kind::transcriptionFailed:
        return Localized::string("ASR transcription failed: %@", { detail });
    case Kind::notPrepared:
        return Localized::string("ASR engine is not prepared. Call prepare() before transcribe().");
    }
    // Reached only by a value outside the enumeration.
    return {};
}
} // namespace mivato
