#pragma once
// The dictation engine for the SenseVoice model (sherpa-onnx). Recordings
// longer than 30 s are recognised in overlapping windows and merged. The
// model identifies the language itself; the hint is not used. Its work runs
// on its own worker; isReady answers from any thread.
#include "speech/engines/RecognizerEngine.h"
#include "speech/models/SpeechModelFiles.h"

#include <QString>

namespace mivato {
class SherpaOnnxRecognizer;

class SenseVoiceASREngine : public RecognizerEngine<SherpaOnnxRecognizer> {
public:
    // `modelsDirectory`: the model's own folder. Reads nothing yet.
    SenseVoiceASREngine(QString modelsDirectory, SenseVoiceEncoderPrecision encoderPrecision);
    ~SenseVoiceASREngine() override;
};

// A window's text as the engines use it: without the model's tags, trimmed.
QString recognizedText(const SherpaOnnxRecognizer& recognizer, const std::vector<float>& input);
} // namespace mivato
