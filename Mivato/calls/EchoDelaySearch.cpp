#include "calls/EchoDelaySearch.h"

#include "calls/BlockEnvelope.h"
#include "calls/EchoSuppressionLogic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace mivato::EchoDelaySearch {
namespace {
using namespace EchoSuppressionLogic;

struct TrackFigures {
    std::size_t samples = 0;
    std::size_t envelopeFrames = 0;
    double envelopeMean = 0;
};

std::optional<TrackFigures> measure(const SampleTrack& track, int frame)
{
    BlockEnvelope envelope(frame);
    TrackFigures figures;
    const bool read = SampleTrack::readBlocks(track, [&](std::span<const float> block) {
        figures.samples += block.size();
        envelope.add(block);
        return true;
    });
    if (!read)
        return std::nullopt;
    figures.envelopeFrames = envelope.count();
    figures.envelopeMean = envelope.mean();
    return figures;
}

// The correlations of the microphone's envelope em, shifted by each lag L of
// 0…50 frames, with the system's es: Σ em[L+k]·es[k] ÷ √(Σ em[L+k]² · Σ es[k]²)
// over every k both have. The values arrive in order, each side at its own
// pace; a system value is summed into every lag once the microphone's values
// it pairs with are in, so each lag sums its pairs in the order of k.
class LagCorrelations {
public:
    LagCorrelations(std::size_t microphoneFrames, std::size_t systemFrames)
        : microphoneFrames_(microphoneFrames)
        , systemFrames_(systemFrames)
    {
    }

    void addMicrophone(double value)
    {
        // Past every lag of the last system value it is of no use.
        if (microphoneReceived_++ < systemFrames_ + maximumCoarseLag)
            microphone_.push_back(value);
        pair();
    }
    void addSystem(double value)
    {
        system_.push_back(value);
        pair();
    }

    // The lag of the largest correlation (a later lag wins only when strictly
    // larger; lags without values are skipped) and that correlation, 0 at least.
    int bestLag(double& best) const
    {
        best = 0;
        int bestLag = 0;
        for (int lag = 0; lag <= maximumCoarseLag; ++lag) {
            const Sums& s = sums_[std::size_t(lag)];
            const double denominator = std::sqrt(s.microphonePower * s.systemPower);
            if (denominator == 0)
                continue;
            if (const double value = s.product / denominator; value > best) {
                best = value;
                bestLag = lag;
            }
        }
        return bestLag;
    }

private:
    struct Sums {
        double product = 0, microphonePower = 0, systemPower = 0;
    };

    void pair()
    {
        while (!system_.empty()) {
            const std::size_t k = next_;
            if (k >= microphoneFrames_) {
                system_.clear(); // nothing left to pair with
                return;
            }
            const std::size_t lags = std::min<std::size_t>(maximumCoarseLag, microphoneFrames_ - 1 - k) + 1;
            if (microphoneFirst_ + microphone_.size() < k + lags)
                return;
            const double s = system_.front();
            for (std::size_t lag = 0; lag < lags; ++lag) {
                const double m = microphone_[k + lag - microphoneFirst_];
                sums_[lag].product += m * s;
                sums_[lag].microphonePower += m * m;
                sums_[lag].systemPower += s * s;
            }
            system_.pop_front();
            ++next_;
            microphone_.pop_front();
            ++microphoneFirst_;
        }
    }

    std::size_t microphoneFrames_, systemFrames_;
    std::array<Sums, maximumCoarseLag + 1> sums_ {};
    std::deque<double> microphone_; // from frame microphoneFirst_ on
    std::deque<double> system_; // from frame next_ on
    std::size_t microphoneFirst_ = 0, next_ = 0, microphoneReceived_ = 0;
};

std::optional<int> coarseLag(const SampleTrack& microphone, const SampleTrack& system, int frame,
    const TrackFigures& microphoneFigures, const TrackFigures& systemFigures, bool& readable)
{
    LagCorrelations lags(microphoneFigures.envelopeFrames, systemFigures.envelopeFrames);
    std::array<BlockEnvelope, 2> envelopes { BlockEnvelope(frame), BlockEnvelope(frame) };
    std::vector<double> values;
    readable = SampleTrack::readBlocksSideBySide(microphone, system, [&](int side, std::span<const float> block) {
        values.clear();
        envelopes[std::size_t(side)].add(block, values);
        for (const double value : values) {
            if (side == 0)
                lags.addMicrophone(value - microphoneFigures.envelopeMean);
            else
                lags.addSystem(value - systemFigures.envelopeMean);
        }
    });
    double best = 0;
    const int lag = lags.bestLag(best);
    if (!readable || best < coarseThreshold)
        return std::nullopt;
    return lag;
}

// Samples [first, first + size) of a track, read by their index in the track.
struct Stretch {
    std::size_t first = 0;
    std::vector<float> samples;
    float operator[](std::size_t i) const { return samples[i - first]; }
};

// Where the fine search of lag `lag` compares: a window of at most 3 s in
// the middle of the overlap of m moved earlier by the lag and s.
struct FineWindow {
    long length = 0; // 0: no overlap
    long offset = 0;
};

FineWindow fineWindow(std::size_t microphoneCount, std::size_t systemCount, long lag)
{
    const long n = std::min(long(systemCount), long(microphoneCount) - lag);
    if (n <= 0)
        return {};
    const long g = std::min(n, long(fineWindowSamples));
    return { g, (n - g) / 2 };
}

// |Σ m[o+k+l]·s[o+k]| / √(Σs²·Σm²) over the window of the lag.
double fineScore(const Stretch& m, const Stretch& s, std::size_t microphoneCount, std::size_t systemCount, long lag)
{
    const FineWindow window = fineWindow(microphoneCount, systemCount, lag);
    double product = 0, systemPower = 0, microphonePower = 0;
    for (long k = 0; k < window.length; ++k) {
        const double mv = m[std::size_t(window.offset + k + lag)];
        const double sv = s[std::size_t(window.offset + k)];
        product += mv * sv;
        systemPower += sv * sv;
        microphonePower += mv * mv;
    }
    const double denominator = std::sqrt(systemPower * microphonePower);
    return denominator == 0 ? 0 : std::abs(product) / denominator;
}

long bestFineLag(const Stretch& m, const Stretch& s, std::size_t microphoneCount, std::size_t systemCount, long from,
    long to, long step, double& bestScore)
{
    long best = from;
    bestScore = 0;
    for (long lag = from; lag <= to; lag += step) {
        const double score = fineScore(m, s, microphoneCount, systemCount, lag);
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// Reads samples [from, to) of a track; the rest of it is not decoded.
std::optional<Stretch> readStretch(const SampleTrack& track, std::size_t from, std::size_t to)
{
    Stretch stretch { from, {} };
    if (to <= from)
        return stretch;
    stretch.samples.reserve(to - from);
    std::size_t at = 0;
    const bool read = SampleTrack::readBlocks(track, [&](std::span<const float> block) {
        const std::size_t begin = std::clamp(from, at, at + block.size());
        const std::size_t end = std::clamp(to, at, at + block.size());
        stretch.samples.insert(stretch.samples.end(), block.begin() + long(begin - at), block.begin() + long(end - at));
        at += block.size();
        return at < to;
    });
    if (!read)
        return std::nullopt;
    return stretch;
}
} // namespace

Outcome find(const SampleTrack& microphone, const SampleTrack& system, double sampleRate)
{
    Outcome outcome;
    const int frame = int(std::lround(sampleRate * envelopeFrameSeconds));
    const auto microphoneFigures = measure(microphone, frame);
    if (!microphoneFigures || microphoneFigures->samples == 0)
        return outcome;
    const auto systemFigures = measure(system, frame);
    if (!systemFigures || systemFigures->samples == 0)
        return outcome;
    outcome.readable = true;
    outcome.microphoneCount = microphoneFigures->samples;
    if (microphoneFigures->envelopeFrames < std::size_t(minimumEnvelopeFrames)
        || systemFigures->envelopeFrames < std::size_t(minimumEnvelopeFrames))
        return outcome;

    const auto lag = coarseLag(microphone, system, frame, *microphoneFigures, *systemFigures, outcome.readable);
    if (!lag)
        return outcome;

    // Every lag either sweep of the fine search may try, and the stretches of
    // both tracks their windows cover.
    const long coarse = std::lround(double(*lag) * envelopeFrameSeconds * sampleRate);
    const long w = std::lround(sampleRate * envelopeFrameSeconds);
    const std::size_t m = microphoneFigures->samples, s = systemFigures->samples;
    std::size_t microphoneFrom = m, microphoneTo = 0, systemFrom = s, systemTo = 0;
    for (long l = std::max(0L, coarse - w - 8); l <= coarse + w + 8; ++l) {
        const FineWindow window = fineWindow(m, s, l);
        if (window.length == 0)
            continue;
        systemFrom = std::min(systemFrom, std::size_t(window.offset));
        systemTo = std::max(systemTo, std::size_t(window.offset + window.length));
        microphoneFrom = std::min(microphoneFrom, std::size_t(window.offset + l));
        microphoneTo = std::max(microphoneTo, std::size_t(window.offset + l + window.length));
    }
    const auto microphoneStretch = readStretch(microphone, microphoneFrom, microphoneTo);
    const auto systemStretch = readStretch(system, systemFrom, systemTo);
    if (!microphoneStretch || !systemStretch) {
        outcome.readable = false;
        return outcome;
    }
    double score = 0;
    const long first
        = bestFineLag(*microphoneStretch, *systemStretch, m, s, std::max(0L, coarse - w), coarse + w, 8, score);
    const long fine
        = bestFineLag(*microphoneStretch, *systemStretch, m, s, std::max(0L, first - 8), first + 8, 1, score);
    if (score >= fineThreshold)
        outcome.delay = int(fine);
    return outcome;
}
} // namespace mivato::EchoDelaySearch
