/*
 * Gives RecognizerEngine two functions: one loads and warms up the recogniser, the other turns a
 * recording into a Transcript. For the latter, SenseVoiceChunkLogic cuts the samples into windows,
 * recognizedText runs them through the model in time order, and merge joins the texts. The
 * Transcript carries no segments.
 */
#include "speech/engines/SenseVoiceASREngine.h"

#include "speech/engines/SenseVoiceChunkLogic.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/SpecialTokenFilter.h"

namespace mivato {
QString recognizedText(const SherpaOnnxRecognizer& recognizer, const std::vector<float>& input)
{
    // The library drops only the four prompt tags; the model may write more.
    return SpecialTokenFilter::strip(recognizer.recognize(input).text).trimmed();
}

SenseVoiceASREngine::SenseVoiceASREngine(QString modelsDirectory, SenseVoiceEncoderPrecision encoderPrecision)
    : RecognizerEngine(
        [modelsDirectory = std::move(modelsDirectory), encoderPrecision] {
            auto recognizer
                = SherpaOnnxRecognizer::loadShared(SherpaOnnxModelFiles::senseVoice(modelsDirectory, encoderPrecision));
            // Runs the model once on silence and drops the text. An exception here leaves the
            // loader just as a failed load would.
            recognizer->recognize(warmUpSilence());
            return recognizer;
        },
        [](SherpaOnnxRecognizer& recognizer, const std::vector<float>& samples, const std::optional<ASRLanguage>&) {
            QStringList texts;
            // An empty recording has no windows, so the model is not run and the text is empty.
            for (const auto& range : SenseVoiceChunkLogic::windows(static_cast<std::int64_t>(samples.size())))
                texts.append(recognizedText(recognizer,
                    SenseVoiceChunkLogic::windowInput(samples.data() + range.begin, range.end - range.begin)));
            return Transcript { SenseVoiceChunkLogic::merge(texts), {} };
        })
{
}

SenseVoiceASREngine::~SenseVoiceASREngine() = default;
} // namespace mivato
