#pragma once
// Decides whether the echo filter's result is worth using while the result is
// made: the microphone must have followed the far end (correlation u of their
// envelopes at least 0.1), the result must follow it clearly less (below
// 0.9 u), and the result must not be louder than the microphone. Envelopes are
// the RMS of each 512 samples with their mean taken out; the microphone's and
// the far end's means come from an earlier pass, the result's is known only
// at the end, so its correlation is summed in a form that takes the mean out
// afterwards. The three signals arrive in blocks, each at its own pace.
//
//     EchoGuard guard(microphoneEnvelope.mean(), farEndEnvelope.mean());
//     guard.addMicrophone(block); guard.addFarEnd(block); guard.addResult(block);
//     if (guard.accepts()) ...
//
// Thread rule: a plain value.
#include "calls/BlockEnvelope.h"

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

namespace mivato {
class EchoGuard {
public:
    EchoGuard(double microphoneEnvelopeMean, double farEndEnvelopeMean);

    void addMicrophone(std::span<const float> samples);
    void addFarEnd(std::span<const float> samples);
    void addResult(std::span<const float> samples);
    bool accepts() const;

private:
    // Signed correlation with the far end's envelope over the common length,
    // before (microphone) and after (result) the filter; 0 when either is flat.
    double correlationBefore() const;
    double correlationAfter() const;
    void pair();

    BlockEnvelope microphoneEnvelope_, farEndEnvelope_, resultEnvelope_;
    double microphoneMean_, farEndMean_;
    std::vector<double> values_; // scratch
    // Envelope values not yet paired with the far end's of the same block.
    std::deque<double> microphoneWaiting_, resultWaiting_;
    // The far end's values (mean taken out) from block farEndFirst_ on, kept
    // until both others have passed them.
    std::deque<double> farEnd_;
    std::size_t farEndFirst_ = 0, microphonePaired_ = 0, resultPaired_ = 0;

    double productBefore_ = 0, microphonePower_ = 0, farEndPowerBefore_ = 0;
    // Σ r·f, Σ f and Σ f² over the paired blocks, and the running mean and
    // squared spread of their result values r.
    double productAfter_ = 0, farEndSumAfter_ = 0, farEndPowerAfter_ = 0;
    double resultMean_ = 0, resultSpread_ = 0;

    double microphoneLoudness_ = 0, resultLoudness_ = 0; // Σ s² of the samples
    std::size_t microphoneSamples_ = 0, resultSamples_ = 0;
};
} // namespace mivato
