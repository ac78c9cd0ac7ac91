/*
 * Reduces three sample streams to block envelopes and correlates two of them with the third
 * through running sums, so no signal is held whole. Each add call folds its block into the sums
 * and then calls pair(), which matches envelope values by block index once both sides have them.
 * accepts() only reads what has been summed so far, so it belongs after the last block of all
 * three signals.
 */
#include "calls/EchoGuard.h"

#include "calls/EchoSuppressionLogic.h"

#include <algorithm>
#include <cmath>

namespace mivato {
namespace {
double correlation(double product, double powerA, double powerB)
{
    const double denominator = std::sqrt(powerA * powerB);
    return denominator == 0 ? 0 : product / denominator;
}

double rootMeanSquare(double power, std::size_t count)
{
    return count == 0 ? 0 : std::sqrt(power / double(count));
}

// Summed into the running total sample by sample, as over the whole signal at once.
void addPower(std::span<const float> samples, double& sum)
{
    for (const float sample : samples)
        sum += double(sample) * double(sample);
}
} // namespace

EchoGuard::EchoGuard(double microphoneEnvelopeMean, double farEndEnvelopeMean)
    : microphoneEnvelope_(EchoSuppressionLogic::hopSize)
    , farEndEnvelope_(EchoSuppressionLogic::hopSize)
    , resultEnvelope_(EchoSuppressionLogic::hopSize)
    , microphoneMean_(microphoneEnvelopeMean)
    , farEndMean_(farEndEnvelopeMean)
{
}

void EchoGuard::addMicrophone(std::span<const float> samples)
{
    addPower(samples, microphoneLoudness_);
    microphoneSamples_ += samples.size();
    values_.clear();
    microphoneEnvelope_.add(samples, values_);
    for (const double value : values_)
        microphoneWaiting_.push_back(value - microphoneMean_);
    pair();
}

void EchoGuard::addFarEnd(std::span<const float> samples)
{
    values_.clear();
    farEndEnvelope_.add(samples, values_);
    for (const double value : values_)
        farEnd_.push_back(value - farEndMean_);
    pair();
}

void EchoGuard::addResult(std::span<const float> samples)
{
    addPower(samples, resultLoudness_);
    resultSamples_ += samples.size();
    values_.clear();
    resultEnvelope_.add(samples, values_);
    resultWaiting_.insert(resultWaiting_.end(), values_.begin(), values_.end());
    pair();
}

void EchoGuard::pair()
{
    // One past the newest far-end block. With farEndFirst_ at 10 and 5 values held, blocks 10 to
    // 14 can be paired, and block 12 sits at index 2.
    const std::size_t farEndEnd = farEndFirst_ + farEnd_.size();
    for (; !microphoneWaiting_.empty() && microphonePaired_ < farEndEnd; ++microphonePaired_) {
        const double a = microphoneWaiting_.front();
        const double b = farEnd_[microphonePaired_ - farEndFirst_];
        productBefore_ += a * b;
        microphonePower_ += a * a;
        farEndPowerBefore_ += b * b;
        microphoneWaiting_.pop_front();
    }
    for (; !resultWaiting_.empty() && resultPaired_ < farEndEnd; ++resultPaired_) {
        const double r = resultWaiting_.front();
        const double b = farEnd_[resultPaired_ - farEndFirst_];
        productAfter_ += r * b;
        farEndSumAfter_ += b;
        farEndPowerAfter_ += b * b;
        // Welford's update: the spread around a mean that is not known yet.
        const double delta = r - resultMean_;
        resultMean_ += delta / double(resultPaired_ + 1);
        resultSpread_ += delta * (r - resultMean_);
        resultWaiting_.pop_front();
    }
    // The slower reader decides what may go: with 8 microphone and 5 result blocks paired, far-end
    // blocks 0 to 4 are dropped and 5 to 7 stay for the result.
    const std::size_t used = std::min(microphonePaired_, resultPaired_);
    while (farEndFirst_ < used) {
        farEnd_.pop_front();
        ++farEndFirst_;
    }
}

double EchoGuard::correlationBefore() const
{
    return correlation(productBefore_, microphonePower_, farEndPowerBefore_);
}

double EchoGuard::correlationAfter() const
{
    // The result's mean is that of all its values, also those past the far end's length.
    const std::size_t paired = resultPaired_;
    double rest = 0;
    for (const double r : resultWaiting_)
        rest += r;
    const std::size_t count = paired + resultWaiting_.size();
    // Unpaired values still shift the mean: 4 paired blocks with mean 2 and one leftover of 7 give
    // (8 + 7) / 5 = 3.
    const double mean = count == 0 ? 0 : (resultMean_ * double(paired) + rest) / double(count);
    // Σ (r − mean)·f equals Σ r·f − mean·Σ f, which is why Σ f is kept as well.
    const double product = productAfter_ - mean * farEndSumAfter_;
    // Moves the squared spread from the paired values' own mean to the overall one; for means 2
    // and 3 over 4 blocks it grows by 4·1² = 4.
    const double spread = resultSpread_ + double(paired) * (resultMean_ - mean) * (resultMean_ - mean);
    return correlation(product, spread, farEndPowerAfter_);
}

bool EchoGuard::accepts() const
{
    const double before = correlationBefore();
    // With a correlation of 0.5 before, the one after must stay below 0.45. Loudness is compared
    // per sample, as the two counts are kept separately.
    return before >= 0.1 && correlationAfter() < 0.9 * before
        && rootMeanSquare(resultLoudness_, resultSamples_) <= rootMeanSquare(microphoneLoudness_, microphoneSamples_);
}
} // namespace mivato
