#pragma once
// The dictation engine for the SenseVoice model (sherpa-onnx). Recordings
// longer than 30 s are recognised in overlapping windows and merged. The
// model identifies the language itself; the hint is not used. Its work runs
// on its own worker; isReady answers from any thread.
#include "base/LockedFlag.h"
#include "base/SerialWorker.h"
#include "speech/engines/ASREngine.h"
#include "speech/models/SpeechModelFiles.h"

#include <QString>
#include <memory>

namespace mivato {
class SherpaOnnxRecognizer;

class SenseVoiceASREngine : public ASREngine {
public:
    // `modelsDirectory`: the model's own folder. Reads nothing yet.
    SenseVoiceASREngine(QString modelsDirectory, SenseVoiceEncoderPrecision encoderPrecision);
    ~SenseVoiceASREngine() override;

    bool isReady() const override;
    QCoro::Task<void> prepare() override;
    QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) override;
    QCoro::Task<void> unload() override;

private:
    const QString modelsDirectory_;
    const SenseVoiceEncoderPrecision encoderPrecision_;
    LockedFlag readyFlag_;
    std::unique_ptr<SherpaOnnxRecognizer> manager_; // touched on worker_ only
    SerialWorker worker_;
};

// A window's text as the engines use it: without the model's tags, trimmed.
QString recognizedText(const SherpaOnnxRecognizer& recognizer, const std::vector<float>& input);
} // namespace mivato
