#pragma once
// The dictation engine for Whisper models (whisper.cpp). Checks the
// installation, loads the model and warms it up once; the language hint
// fixes the language when Whisper knows it, else Whisper detects it. Its work
// runs on its own worker; isReady answers from any thread.
#include "speech/engines/RecognizerEngine.h"
#include "speech/models/ModelDescriptor.h"

#include <memory>

namespace mivato {
class WhisperRecognizer;

class WhisperASREngine : public RecognizerEngine<WhisperRecognizer> {
public:
    // `modelFolder`: where the variant's files are installed. Reads nothing yet.
    WhisperASREngine(ModelDescriptor model, QString modelFolder);
    ~WhisperASREngine() override;
};

namespace WhisperInstallation {
// Throws ASREngineError (prepareFailed) saying what is missing: a descriptor of
// another family, or a folder without the variant's model file.
void verify(const ModelDescriptor& model, const QString& modelFolder);
// Verifies, then loads the variant's model or shares the copy the process holds.
std::shared_ptr<WhisperRecognizer> load(const ModelDescriptor& model, const QString& modelFolder);
} // namespace WhisperInstallation
} // namespace mivato
