/*
 * Hands the base engine two functions, one that loads and warms up the recogniser and one that
 * returns its text.
 */
#include "speech/engines/ParakeetASREngine.h"

#include "speech/engines/SherpaOnnxRecognizer.h"

namespace mivato {
ParakeetASREngine::ParakeetASREngine(
    QString modelsDirectory, ParakeetModelVersion version, ParakeetEncoderPrecision encoderPrecision)
    : RecognizerEngine(
        [modelsDirectory = std::move(modelsDirectory), version, encoderPrecision] {
            auto recognizer = SherpaOnnxRecognizer::loadShared(
                SherpaOnnxModelFiles::parakeet(modelsDirectory, version, encoderPrecision));
            // The result is ignored; if this throws, prepare() fails and the engine stays not
            // ready.
            recognizer->recognize(warmUpSilence());
            return recognizer;
        },
        [](SherpaOnnxRecognizer& recognizer, const std::vector<float>& samples, const std::optional<ASRLanguage>&) {
            // Only the text is taken; the segment list stays empty.
            return Transcript { recognizer.recognize(samples).text, {} };
        })
{
}

ParakeetASREngine::~ParakeetASREngine() = default;
} // namespace mivato
