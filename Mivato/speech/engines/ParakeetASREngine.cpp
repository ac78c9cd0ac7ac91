#include "speech/engines/ParakeetASREngine.h"

#include "base/SpeechSampleRate.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/SherpaOnnxRecognizer.h"

namespace mivato {
namespace {
constexpr std::size_t warmUpSamples = speechSampleRate * 6 / 10; // 0.6 s of silence
} // namespace

ParakeetASREngine::ParakeetASREngine(
    QString modelsDirectory, ParakeetModelVersion version, ParakeetEncoderPrecision encoderPrecision)
    : modelsDirectory_(std::move(modelsDirectory))
    , version_(version)
    , encoderPrecision_(encoderPrecision)
{
}

ParakeetASREngine::~ParakeetASREngine() = default;

bool ParakeetASREngine::isReady() const
{
    return readyFlag_.value();
}

QCoro::Task<void> ParakeetASREngine::prepare()
{
    return worker_.call([this] {
        if (readyFlag_.value())
            return;
        try {
            auto recognizer = SherpaOnnxRecognizer::load(
                SherpaOnnxModelFiles::parakeet(modelsDirectory_, version_, encoderPrecision_));
            recognizer->recognize(std::vector<float>(warmUpSamples, 0.0f));
            manager_ = std::move(recognizer);
        } catch (const std::exception& error) {
            throw ASREngineError::prepareFailed(ASREngineError::detailOf(error));
        }
        readyFlag_.set(true);
    });
}

QCoro::Task<Transcript> ParakeetASREngine::transcribe(std::vector<float> samples, std::optional<ASRLanguage>)
{
    return worker_.call([this, samples = std::move(samples)] {
        if (!readyFlag_.value() || !manager_)
            throw ASREngineError::notPrepared();
        try {
            return Transcript { manager_->recognize(samples).text, {} };
        } catch (const std::exception& error) {
            throw ASREngineError::transcriptionFailed(ASREngineError::detailOf(error));
        }
    });
}

QCoro::Task<void> ParakeetASREngine::unload()
{
    return worker_.call([this] {
        manager_.reset();
        readyFlag_.set(false);
    });
}
} // namespace mivato
