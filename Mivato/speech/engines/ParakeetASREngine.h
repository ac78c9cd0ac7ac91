#pragma once
// The dictation engine for Parakeet models (sherpa-onnx: a NeMo TDT transducer,
// or the CTC head of TDT-CTC 110M). Loads once, proves the model with a short
// warm-up, and returns the recognised text without segments. Its work runs on
// its own worker; isReady answers from any thread.
#include "speech/engines/RecognizerEngine.h"
#include "speech/models/ModelFamily.h"
#include "speech/models/SpeechModelFiles.h"

#include <QString>

namespace mivato {
class SherpaOnnxRecognizer;

// The NeMo models detect the language themselves: the hint is accepted and not used.
class ParakeetASREngine : public RecognizerEngine<SherpaOnnxRecognizer> {
public:
    // `modelsDirectory`: the model's own folder. Reads nothing yet.
    ParakeetASREngine(QString modelsDirectory, ParakeetModelVersion version, ParakeetEncoderPrecision encoderPrecision);
    ~ParakeetASREngine() override;
};
} // namespace mivato
