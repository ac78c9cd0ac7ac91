#include "calls/EchoSuppressionLogic.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace mivato::EchoSuppressionLogic {
EchoEstimate echoEstimate(int bin, const FilterState& state)
{
    EchoEstimate estimate;
    const std::size_t n = std::size_t(state.binCount);
    for (int k = 0; k < partitionCount; ++k) {
        const int slot = (state.position - k + partitionCount) % partitionCount;
        const std::size_t x = std::size_t(slot) * n + std::size_t(bin);
        const std::size_t w = std::size_t(k) * n + std::size_t(bin);
        const float xr = state.historyReal[x];
        const float xi = state.historyImaginary[x];
        const float wr = state.weightsReal[w];
        const float wi = state.weightsImaginary[w];
        estimate.real += xr * wr - xi * wi;
        estimate.imaginary += xi * wr + xr * wi;
        estimate.farEndPower += xr * xr + xi * xi;
    }
    return estimate;
}
} // namespace mivato::EchoSuppressionLogic

namespace mivato::EchoSuppressionLogic {
namespace {
// The system track moved later by `delay` and cut to `length` samples: the
// far end as the microphone hears it, read in place instead of copied.
struct DelayedSignal {
    const std::vector<float>& system;
    std::size_t delay = 0;
    std::size_t length = 0;
    std::size_t size() const { return length; }
    float operator[](std::size_t i) const { return i >= delay && i - delay < system.size() ? system[i - delay] : 0.0f; }
};

template <typename Signal> double rootMeanSquare(const Signal& samples, std::size_t from, std::size_t count)
{
    if (count == 0)
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += double(samples[from + i]) * double(samples[from + i]);
    return std::sqrt(sum / double(count));
}

double rootMeanSquare(const std::vector<float>& samples)
{
    return rootMeanSquare(samples, 0, samples.size());
}

template <typename Signal> std::vector<double> envelopeOf(const Signal& samples, int blockSize)
{
    std::vector<double> values;
    if (blockSize <= 0)
        return values;
    const std::size_t blocks = samples.size() / std::size_t(blockSize);
    values.reserve(blocks);
    double total = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        values.push_back(rootMeanSquare(samples, b * std::size_t(blockSize), std::size_t(blockSize)));
        total += values.back();
    }
    if (!values.empty()) {
        const double mean = total / double(values.size());
        for (double& v : values)
            v -= mean;
    }
    return values;
}

// |Σ m[o+k+l]·s[o+k]| / √(Σs²·Σm²) over a window of at most 3 s in the
// middle of the overlap.
double fineScore(const std::vector<float>& m, const std::vector<float>& s, long lag)
{
    const long n = std::min(long(s.size()), long(m.size()) - lag);
    if (n <= 0)
        return 0;
    const long g = std::min(n, long(fineWindowSamples));
    const long o = (n - g) / 2;
    double product = 0, systemPower = 0, microphonePower = 0;
    for (long k = 0; k < g; ++k) {
        const double mv = m[std::size_t(o + k + lag)];
        const double sv = s[std::size_t(o + k)];
        product += mv * sv;
        systemPower += sv * sv;
        microphonePower += mv * mv;
    }
    const double denominator = std::sqrt(systemPower * microphonePower);
    return denominator == 0 ? 0 : std::abs(product) / denominator;
}

long bestFineLag(
    const std::vector<float>& m, const std::vector<float>& s, long from, long to, long step, double& bestScore)
{
    long best = from;
    bestScore = 0;
    for (long lag = from; lag <= to; lag += step) {
        const double score = fineScore(m, s, lag);
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}
} // namespace

FilterState makeFilterState()
{
    FilterState state;
    state.binCount = filterBinCount;
    const std::size_t count = std::size_t(partitionCount * filterBinCount);
    state.weightsReal.assign(count, 0);
    state.weightsImaginary.assign(count, 0);
    state.historyReal.assign(count, 0);
    state.historyImaginary.assign(count, 0);
    return state;
}

std::vector<double> envelope(const std::vector<float>& samples, int blockSize)
{
    return envelopeOf(samples, blockSize);
}

double envelopeCorrelation(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    double product = 0, powerA = 0, powerB = 0;
    for (std::size_t k = 0; k < n; ++k) {
        product += a[k] * b[k];
        powerA += a[k] * a[k];
        powerB += b[k] * b[k];
    }
    const double denominator = std::sqrt(powerA * powerB);
    return denominator == 0 ? 0 : product / denominator;
}

std::optional<int> estimateDelay(
    const std::vector<float>& microphone, const std::vector<float>& system, double sampleRate)
{
    const int frame = int(std::lround(sampleRate * envelopeFrameSeconds));
    const std::vector<double> em = envelope(microphone, frame);
    const std::vector<double> es = envelope(system, frame);
    if (em.size() < std::size_t(minimumEnvelopeFrames) || es.size() < std::size_t(minimumEnvelopeFrames))
        return std::nullopt;

    double best = 0;
    int bestLag = 0;
    for (int lag = 0; lag <= maximumCoarseLag; ++lag) {
        if (std::size_t(lag) >= em.size())
            break;
        const std::size_t n = std::min(em.size() - std::size_t(lag), es.size());
        double product = 0, powerM = 0, powerS = 0;
        for (std::size_t k = 0; k < n; ++k) {
            product += em[std::size_t(lag) + k] * es[k];
            powerM += em[std::size_t(lag) + k] * em[std::size_t(lag) + k];
            powerS += es[k] * es[k];
        }
        const double denominator = std::sqrt(powerM * powerS);
        if (denominator == 0)
            continue;
        if (const double value = product / denominator; value > best) {
            best = value;
            bestLag = lag;
        }
    }
    if (best < coarseThreshold)
        return std::nullopt;

    const long coarse = std::lround(double(bestLag) * envelopeFrameSeconds * sampleRate);
    const long w = std::lround(sampleRate * envelopeFrameSeconds);
    double score = 0;
    const long first = bestFineLag(microphone, system, std::max(0L, coarse - w), coarse + w, 8, score);
    const long fine = bestFineLag(microphone, system, std::max(0L, first - 8), first + 8, 1, score);
    if (score < fineThreshold)
        return std::nullopt;
    return int(fine);
}

void filterFrame(std::vector<float>& microphoneReal, std::vector<float>& microphoneImaginary,
    const std::vector<float>& farEndReal, const std::vector<float>& farEndImaginary, bool farEndActive, bool suppress,
    FilterState& state)
{
    const int bins = state.binCount;
    state.position = (state.position + 1) % partitionCount;
    const std::size_t slot = std::size_t(state.position) * std::size_t(bins);
    for (int i = 0; i < bins; ++i) {
        state.historyReal[slot + std::size_t(i)] = farEndReal[std::size_t(i)];
        state.historyImaginary[slot + std::size_t(i)] = farEndImaginary[std::size_t(i)];
    }
    if (!farEndActive)
        return;

    float farPower = 0;
    for (int i = 0; i < bins; ++i)
        farPower += farEndReal[std::size_t(i)] * farEndReal[std::size_t(i)]
            + farEndImaginary[std::size_t(i)] * farEndImaginary[std::size_t(i)];

    const int size = (bins - 1) * 2;
    for (int i = 0; i < bins; ++i) {
        const EchoEstimate e = echoEstimate(i, state);
        const float rr = microphoneReal[std::size_t(i)] - e.real;
        const float ri = microphoneImaginary[std::size_t(i)] - e.imaginary;
        if (suppress) {
            const float residual = rr * rr + ri * ri;
            const float echo = e.real * e.real + e.imaginary * e.imaginary;
            const float gain = std::max(0.05f, residual / (0.09f * echo + residual + 1.1754944e-38f));
            microphoneReal[std::size_t(i)] = rr * gain;
            microphoneImaginary[std::size_t(i)] = ri * gain;
            if (i >= 1 && i <= bins - 2) {
                microphoneReal[std::size_t(size - i)] = rr * gain;
                microphoneImaginary[std::size_t(size - i)] = -ri * gain;
            }
            continue;
        }
        const float o = 0.01f * farPower / float(bins) + e.farEndPower;
        if (!(o > 0))
            continue;
        const float step = 0.5f / o;
        for (int j = 0; j < partitionCount; ++j) {
            const int historySlot = (state.position - j + partitionCount) % partitionCount;
            const std::size_t x = std::size_t(historySlot) * std::size_t(bins) + std::size_t(i);
            const std::size_t w = std::size_t(j) * std::size_t(bins) + std::size_t(i);
            const float xr = state.historyReal[x];
            const float xi = state.historyImaginary[x];
            // R · conj(X)
            float wr = state.weightsReal[w] + step * (rr * xr + ri * xi);
            float wi = state.weightsImaginary[w] + step * (ri * xr - rr * xi);
            const float magnitude = std::sqrt(wr * wr + wi * wi);
            if (magnitude > 4) {
                wr *= 4 / magnitude;
                wi *= 4 / magnitude;
            }
            state.weightsReal[w] = wr;
            state.weightsImaginary[w] = wi;
        }
    }
}

namespace {
// One sweep of `pass` over signals read as if `leadingZeros` zeros stood in front.
template <typename FarEnd>
std::vector<float> sweep(const Pass& pass, const std::vector<float>& microphone, const FarEnd& farEnd,
    FilterState& state, bool produceOutput, std::size_t leadingZeros)
{
    const auto& [transform, window, threshold, frameCount, length] = pass;
    std::vector<float> output;
    if (produceOutput)
        output.assign(std::size_t(length), 0.0f);
    const auto sample = [leadingZeros](const auto& signal, std::size_t at) {
        return at >= leadingZeros && at - leadingZeros < signal.size() ? signal[at - leadingZeros] : 0.0f;
    };
    std::vector<float> mr(frameSize), mi(frameSize), yr(frameSize), yi(frameSize);
    for (int f = 0; f < frameCount; ++f) {
        const std::size_t start = std::size_t(f) * hopSize;
        double farPower = 0;
        for (std::size_t i = 0; i < std::size_t(frameSize); ++i) {
            const std::size_t at = start + i;
            mr[i] = sample(microphone, at) * window[i];
            yr[i] = sample(farEnd, at) * window[i];
            mi[i] = yi[i] = 0;
            farPower += double(yr[i]) * double(yr[i]);
        }
        const bool active = std::sqrt(farPower / frameSize) > double(threshold);
        transform.transform(mr, mi, false);
        transform.transform(yr, yi, false);
        filterFrame(mr, mi, yr, yi, active, produceOutput, state);
        if (!produceOutput)
            continue;
        transform.transform(mr, mi, true);
        for (std::size_t i = 0; i < std::size_t(frameSize) && start + i < output.size(); ++i)
            output[start + i] += mr[i] * window[i];
    }
    return output;
}
} // namespace

std::vector<float> Pass::run(const std::vector<float>& microphone, const std::vector<float>& farEnd, FilterState& state,
    bool produceOutput, std::size_t leadingZeros) const
{
    return sweep(*this, microphone, farEnd, state, produceOutput, leadingZeros);
}

Pass makePass(std::size_t count, double farEndRMS)
{
    Pass pass { *FourierTransform::make(frameSize), std::vector<float>(frameSize), 0, 0, 0 };
    pass.threshold = float(0.1 * farEndRMS);
    pass.frameCount = int((count + hopSize - 1) / hopSize) + 2;
    pass.length = pass.frameCount * hopSize + frameSize;
    for (int i = 0; i < frameSize; ++i)
        pass.window[std::size_t(i)]
            = float(std::sqrt(0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(frameSize))));
    return pass;
}

namespace {
bool guardAcceptsEnvelope(
    const std::vector<float>& microphone, const std::vector<double>& farEndEnvelope, const std::vector<float>& result)
{
    const double before = envelopeCorrelation(envelope(microphone, hopSize), farEndEnvelope);
    const double after = envelopeCorrelation(envelope(result, hopSize), farEndEnvelope);
    return before >= 0.1 && after < 0.9 * before && rootMeanSquare(result) <= rootMeanSquare(microphone);
}
} // namespace

bool guardAccepts(
    const std::vector<float>& microphone, const std::vector<float>& farEnd, const std::vector<float>& result)
{
    return guardAcceptsEnvelope(microphone, envelope(farEnd, hopSize), result);
}

std::optional<std::vector<float>> suppress(
    const std::vector<float>& microphone, const std::vector<float>& system, int delay)
{
    const std::size_t n = microphone.size();
    if (n == 0)
        return std::nullopt;
    // The far end is the system track moved later by `delay`, read in place;
    // both sweeps read the signals behind 512 zeros, and the result is the
    // output cut in place: a two-hour call holds the two inputs and the
    // output, and no other whole-track array.
    const DelayedSignal farEnd { system, std::size_t(std::max(delay, 0)), n };
    const Pass pass = makePass(n, rootMeanSquare(farEnd, 0, n));
    FilterState state = makeFilterState();
    sweep(pass, microphone, farEnd, state, false, hopSize);
    std::vector<float> result = sweep(pass, microphone, farEnd, state, true, hopSize);
    result.erase(result.begin(), result.begin() + hopSize);
    result.resize(n);
    if (!guardAcceptsEnvelope(microphone, envelopeOf(farEnd, hopSize), result))
        return std::nullopt;
    return result;
}
} // namespace mivato::EchoSuppressionLogic
