#include "speech/engines/ASREngineError.h"

#include "base/Localized.h"

#include <utility>

namespace mivato {
ASREngineError::ASREngineError(Kind kind, QString detail)
    : kind_(kind)
    , detail_(std::move(detail))
{
    what_ = localizedDescription().toStdString();
}

ASREngineError ASREngineError::prepareFailed(QString detail)
{
    return ASREngineError(Kind::prepareFailed, std::move(detail));
}

ASREngineError ASREngineError::transcriptionFailed(QString detail)
{
    return ASREngineError(Kind::transcriptionFailed, std::move(detail));
}

ASREngineError ASREngineError::notPrepared()
{
    return ASREngineError(Kind::notPrepared, {});
}

QString ASREngineError::localizedDescription() const
{
    switch (kind_) {
    case Kind::prepareFailed:
        return Localized::string("ASR engine failed to prepare: %@", { detail_ });
    case Kind::transcriptionFailed:
        return Localized::string("ASR transcription failed: %@", { detail_ });
    case Kind::notPrepared:
        return Localized::string("ASR engine is not prepared. Call prepare() before transcribe().");
    }
    return {};
}
} // namespace mivato
