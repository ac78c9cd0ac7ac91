#pragma once
// An ASREngine that wraps another and guards dictation against two failures of
// on-device models on real audio: an empty result although at least a second
// of the audio is loud (the same request is made again, up to three attempts
// in all), and text placed where the audio is silent (those segments are
// dropped and the text rebuilt from the rest). Control tags are removed from
// the result. Readiness, preparing and unloading are the wrapped engine's, and
// its errors reach the caller unchanged; the wrapper adds none and logs nothing.
#include "speech/engines/ASREngine.h"

#include <memory>

namespace mivato {
class SilenceGuardedASREngine : public ASREngine {
public:
    static constexpr double envelopeWindow = 0.05; // seconds (800 samples)
    static constexpr float loudThreshold = 0.01f; // a window's peak counts as loud from here
    static constexpr double loudDurationForRetry = 1.0; // seconds; exactly 1.0 is enough
    static constexpr int attempts = 3; // in all, the first included

    explicit SilenceGuardedASREngine(std::shared_ptr<ASREngine> wrapped);

    bool isReady() const override;
    QCoro::Task<void> prepare() override;
    QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) override;
    QCoro::Task<void> unload() override;

    const std::shared_ptr<ASREngine>& wrapped() const { return wrapped_; }

private:
    std::shared_ptr<ASREngine> wrapped_;
};
} // namespace mivato
