#pragma once
// A speech recogniser over 16 kHz mono float samples. The asynchronous
// operations are coroutines that begin on the caller's (main) thread and do
// their work on the engine's own worker; failures are ASREngineError.
#include "base/ASRLanguage.h"
#include "speech/engines/Transcript.h"

#include <QCoro/QCoroTask>
#include <optional>
#include <vector>

namespace mivato {
class ASREngine {
public:
    virtual ~ASREngine() = default;

    // True after a successful prepare() and until unload(); any thread.
    virtual bool isReady() const = 0;
    // Loads the model; throws ASREngineError::prepareFailed.
    virtual QCoro::Task<void> prepare() = 0;
    // Throws ASREngineError::notPrepared or ::transcriptionFailed.
    virtual QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) = 0;
    // Drops the recogniser; never fails.
    virtual QCoro::Task<void> unload() = 0;
};
} // namespace mivato
