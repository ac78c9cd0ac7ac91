/*
 * Measures the recording's loudness, runs the wrapped engine once or more, then filters the result
 * in two passes: control tags first, silent segments second. One peak envelope serves both the
 * retry decision and the silence check.
 */
#include "speech/engines/SilenceGuardedASREngine.h"

#include "base/SpeechSampleRate.h"
#include "speech/decoding/PeakEnvelope.h"
#include "speech/engines/SilenceLogic.h"
#include "speech/engines/SpecialTokenFilter.h"

namespace mivato {
SilenceGuardedASREngine::SilenceGuardedASREngine(std::shared_ptr<ASREngine> wrapped)
    : wrapped_(std::move(wrapped))
{
}

bool SilenceGuardedASREngine::isReady() const
{
    return wrapped_->isReady();
}

QCoro::Task<void> SilenceGuardedASREngine::prepare()
{
    co_await wrapped_->prepare();
}

QCoro::Task<void> SilenceGuardedASREngine::unload()
{
    co_await wrapped_->unload();
}

QCoro::Task<Transcript> SilenceGuardedASREngine::transcribe(
    std::vector<float> samples, std::optional<ASRLanguage> language)
{
    // Built before any recognition because the last attempt gives the samples away. With 0.05 s
    // windows, 20 loud ones reach the 1.0 s that permits a retry, while 19 give 0.95 s and do not.
    const PeakEnvelope envelope(samples, speechSampleRate, envelopeWindow);
    // A retry repeats the whole recognition, so quiet audio is never asked twice.
    const bool loudEnoughToRetry = SilenceLogic::loudDuration(envelope, loudThreshold) >= loudDurationForRetry;

    Transcript result = co_await wrapped_->transcribe(samples, language);
    for (int attempt = 2; attempt <= attempts; ++attempt) {
        // Tags are stripped before the test, so a result holding nothing but "<|nospeech|>" counts
        // as empty.
        if (!SpecialTokenFilter::strip(result.text).trimmed().isEmpty() || !loudEnoughToRetry)
            break;
        // Moving the buffer any earlier would leave the next attempt without audio.
        if (attempt == attempts)
            result = co_await wrapped_->transcribe(std::move(samples), language);
        else
            result = co_await wrapped_->transcribe(samples, language);
    }

    Transcript cleaned = SpecialTokenFilter::clean(result);
    if (!cleaned.segments.isEmpty() && !envelope.peaks.empty()) {
        QList<Segment> audible = SilenceLogic::droppingSilentSegments(cleaned.segments, envelope);
        // An equal count means nothing was dropped, and the engine's own text is kept.
        if (audible.size() != cleaned.segments.size()) {
            QString text = SilenceLogic::joinedText(audible);
            co_return Transcript { std::move(text), std::move(audible) };
        }
    }
    co_return cleaned;
}
} // namespace mivato
