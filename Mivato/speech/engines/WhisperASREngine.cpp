/*
 * Supplies the base class with two callables: one verifies, loads and warms up the model, the
 * other turns samples and a language hint into a transcript. The installation check and the load
 * stand apart as free functions, because the file transcriber loads its model through them too.
 */
#include "speech/engines/WhisperASREngine.h"

#include "speech/engines/ASREngineError.h"
#include "speech/engines/WhisperRecognizer.h"
#include "speech/models/SpeechModelFiles.h"

#include <QDir>

namespace mivato {
void WhisperInstallation::verify(const ModelDescriptor& model, const QString& modelFolder)
{
    // Tested before a file name is derived from the descriptor, so a model of another family is
    // reported as such and not as a missing file.
    if (model.family.kind() != ModelFamily::Kind::whisper)
        throw ASREngineError::prepareFailed("model " + model.identifier + " is not a Whisper model");
    if (!SpeechModelFiles::isComplete(modelFolder, { SpeechModelFiles::whisperModel(model) }))
        throw ASREngineError::prepareFailed("speech model is not installed at " + QDir::toNativeSeparators(modelFolder)
            + " — install it in Models library");
}

std::shared_ptr<WhisperRecognizer> WhisperInstallation::load(const ModelDescriptor& model, const QString& modelFolder)
{
    verify(model, modelFolder);
    return WhisperRecognizer::loadShared(QDir(modelFolder).filePath(SpeechModelFiles::whisperModel(model)));
}

WhisperASREngine::WhisperASREngine(ModelDescriptor model, QString modelFolder)
    : RecognizerEngine(
        [model = std::move(model), modelFolder = std::move(modelFolder)] {
            auto pipeline = WhisperInstallation::load(model, modelFolder);
            // The result is discarded. A model that loads but cannot recognise fails here, before
            // the pipeline is handed out.
            pipeline->recognize(warmUpSilence(), WhisperDecodingLogic::options(std::nullopt, false));
            return pipeline;
        },
        [](WhisperRecognizer& pipeline, const std::vector<float>& samples, const std::optional<ASRLanguage>& language) {
            const auto options
                = WhisperDecodingLogic::options(language ? std::optional(language->code) : std::nullopt, false);
            // Joined as bytes and decoded once at the end, since a character split between two
            // segments would be garbled if each were decoded alone.
            QByteArray text;
            for (const WhisperSegment& segment : pipeline.recognize(samples, options))
                text += segment.text;
            return Transcript { QString::fromUtf8(text), {} };
        })
{
}

WhisperASREngine::~WhisperASREngine() = default;
} // namespace mivato
