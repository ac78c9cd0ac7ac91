#include "speech/engines/SenseVoiceASREngine.h"

#include "base/SpeechSampleRate.h"
#include "speech/engines/ASREngineError.h"
#include "speech/engines/SenseVoiceChunkLogic.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/SpecialTokenFilter.h"

namespace mivato {
namespace {
constexpr std::size_t warmUpSamples = speechSampleRate * 6 / 10; // 0.6 s of silence
} // namespace

QString recognizedText(const SherpaOnnxRecognizer& recognizer, const std::vector<float>& input)
{
    // The library drops only the four prompt tags; the model may write more.
    return SpecialTokenFilter::strip(recognizer.recognize(input).text).trimmed();
}

SenseVoiceASREngine::SenseVoiceASREngine(QString modelsDirectory, SenseVoiceEncoderPrecision encoderPrecision)
    : modelsDirectory_(std::move(modelsDirectory))
    , encoderPrecision_(encoderPrecision)
{
}

SenseVoiceASREngine::~SenseVoiceASREngine() = default;

bool SenseVoiceASREngine::isReady() const
{
    return readyFlag_.value();
}

QCoro::Task<void> SenseVoiceASREngine::prepare()
{
    return worker_.call([this] {
        if (readyFlag_.value())
            return;
        try {
            auto recognizer
                = SherpaOnnxRecognizer::load(SherpaOnnxModelFiles::senseVoice(modelsDirectory_, encoderPrecision_));
            recognizer->recognize(std::vector<float>(warmUpSamples, 0.0f));
            manager_ = std::move(recognizer);
        } catch (const std::exception& error) {
            throw ASREngineError::prepareFailed(ASREngineError::detailOf(error));
        }
        readyFlag_.set(true);
    });
}

QCoro::Task<Transcript> SenseVoiceASREngine::transcribe(std::vector<float> samples, std::optional<ASRLanguage>)
{
    return worker_.call([this, samples = std::move(samples)] {
        if (!readyFlag_.value() || !manager_)
            throw ASREngineError::notPrepared();
        QStringList texts;
        try {
            for (const auto& range : SenseVoiceChunkLogic::windows(static_cast<std::int64_t>(samples.size())))
                texts.append(recognizedText(*manager_,
                    SenseVoiceChunkLogic::windowInput(samples.data() + range.begin, range.end - range.begin)));
        } catch (const std::exception& error) {
            throw ASREngineError::transcriptionFailed(ASREngineError::detailOf(error));
        }
        return Transcript { SenseVoiceChunkLogic::merge(texts), {} };
    });
}

QCoro::Task<void> SenseVoiceASREngine::unload()
{
    return worker_.call([this] {
        manager_.reset();
        readyFlag_.set(false);
    });
}
} // namespace mivato
