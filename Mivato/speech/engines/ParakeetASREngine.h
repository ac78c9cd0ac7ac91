#pragma once
// The dictation engine for Parakeet models (sherpa-onnx: a NeMo TDT transducer,
// or the CTC head of TDT-CTC 110M). Loads once, proves the model with a short
// warm-up, and returns the recognised text without segments. Its work runs on
// its own worker; isReady answers from any thread.
#include "base/LockedFlag.h"
#include "base/SerialWorker.h"
#include "speech/engines/ASREngine.h"
#include "speech/models/ModelFamily.h"
#include "speech/models/SpeechModelFiles.h"

#include <QString>
#include <memory>

namespace mivato {
class SherpaOnnxRecognizer;

class ParakeetASREngine : public ASREngine {
public:
    // `modelsDirectory`: the model's own folder. Reads nothing yet.
    ParakeetASREngine(QString modelsDirectory, ParakeetModelVersion version, ParakeetEncoderPrecision encoderPrecision);
    ~ParakeetASREngine() override;

    bool isReady() const override;
    QCoro::Task<void> prepare() override;
    // The NeMo models detect the language themselves: the hint is accepted and not used.
    QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) override;
    QCoro::Task<void> unload() override;

private:
    const QString modelsDirectory_;
    const ParakeetModelVersion version_;
    const ParakeetEncoderPrecision encoderPrecision_;
    LockedFlag readyFlag_;
    std::unique_ptr<SherpaOnnxRecognizer> manager_; // touched on worker_ only
    SerialWorker worker_; // last: joins before the state above goes
};
} // namespace mivato
