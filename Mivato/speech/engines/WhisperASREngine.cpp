#include "speech/engines/WhisperASREngine.h"

#include "base/SpeechSampleRate.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/WhisperRecognizer.h"
#include "speech/models/SpeechModelFiles.h"

#include <QDir>

namespace mivato {
namespace {
constexpr std::size_t warmUpSamples = speechSampleRate * 6 / 10; // 0.6 s of silence
} // namespace

void WhisperInstallation::verify(const ModelDescriptor& model, const QString& modelFolder)
{
    if (model.family.kind() != ModelFamily::Kind::whisper)
        throw ASREngineError::prepareFailed("model " + model.identifier + " is not a Whisper model");
    if (!SpeechModelFiles::isComplete(modelFolder, { SpeechModelFiles::whisperModel(model) }))
        throw ASREngineError::prepareFailed("speech model is not installed at " + QDir::toNativeSeparators(modelFolder)
            + " — install it in Models library");
}

std::unique_ptr<WhisperRecognizer> WhisperInstallation::load(const ModelDescriptor& model, const QString& modelFolder)
{
    verify(model, modelFolder);
    return WhisperRecognizer::load(QDir(modelFolder).filePath(SpeechModelFiles::whisperModel(model)));
}

WhisperASREngine::WhisperASREngine(ModelDescriptor model, QString modelFolder)
    : model_(std::move(model))
    , modelFolder_(std::move(modelFolder))
{
}

WhisperASREngine::~WhisperASREngine() = default;

bool WhisperASREngine::isReady() const
{
    return readyFlag_.value();
}

QCoro::Task<void> WhisperASREngine::prepare()
{
    return worker_.call([this] {
        if (readyFlag_.value())
            return;
        try {
            auto pipeline = WhisperInstallation::load(model_, modelFolder_);
            WhisperDecodingOptions warmUp = WhisperDecodingLogic::options(std::nullopt, false);
            pipeline->recognize(std::vector<float>(warmUpSamples, 0.0f), warmUp);
            pipeline_ = std::move(pipeline);
        } catch (const std::exception& error) {
            throw ASREngineError::prepareFailed(ASREngineError::detailOf(error));
        }
        readyFlag_.set(true);
    });
}

QCoro::Task<Transcript> WhisperASREngine::transcribe(std::vector<float> samples, std::optional<ASRLanguage> language)
{
    return worker_.call([this, samples = std::move(samples), language] {
        if (!readyFlag_.value() || !pipeline_)
            throw ASREngineError::notPrepared();
        try {
            const auto options
                = WhisperDecodingLogic::options(language ? std::optional(language->code) : std::nullopt, false);
            QByteArray text;
            for (const WhisperSegment& segment : pipeline_->recognize(samples, options))
                text += segment.text;
            return Transcript { QString::fromUtf8(text), {} };
        } catch (const std::exception& error) {
            throw ASREngineError::transcriptionFailed(ASREngineError::detailOf(error));
        }
    });
}

QCoro::Task<void> WhisperASREngine::unload()
{
    return worker_.call([this] {
        pipeline_.reset();
        readyFlag_.set(false);
    });
}
} // namespace mivato
