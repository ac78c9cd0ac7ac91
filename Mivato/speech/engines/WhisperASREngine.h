#pragma once
// The dictation engine for Whisper models (whisper.cpp). Checks the
// installation, loads the model and warms it up once; the language hint
// fixes the language when Whisper knows it, else Whisper detects it. Its work
// runs on its own worker; isReady answers from any thread.
#include "base/LockedFlag.h"
#include "base/SerialWorker.h"
#include "speech/engines/ASREngine.h"
#include "speech/models/ModelDescriptor.h"

#include <memory>

namespace mivato {
class WhisperRecognizer;

class WhisperASREngine : public ASREngine {
public:
    // `modelFolder`: where the variant's files are installed. Reads nothing yet.
    WhisperASREngine(ModelDescriptor model, QString modelFolder);
    ~WhisperASREngine() override;

    bool isReady() const override;
    QCoro::Task<void> prepare() override;
    QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) override;
    QCoro::Task<void> unload() override;

private:
    const ModelDescriptor model_;
    const QString modelFolder_;
    LockedFlag readyFlag_;
    std::unique_ptr<WhisperRecognizer> pipeline_; // touched on worker_ only
    SerialWorker worker_;
};

namespace WhisperInstallation {
// Throws ASREngineError (prepareFailed) saying what is missing: a descriptor of
// another family, or a folder without the variant's model file.
void verify(const ModelDescriptor& model, const QString& modelFolder);
// Verifies, then loads the variant's model.
std::unique_ptr<WhisperRecognizer> load(const ModelDescriptor& model, const QString& modelFolder);
} // namespace WhisperInstallation
} // namespace mivato
