#include "calls/EchoSuppressionPasses.h"
#include "SpeechLikeNoise.h"
#include "calls/EchoDelaySearch.h"
#include "calls/SampleVectorTrack.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace mivato;

namespace {
constexpr int rate = 16000;
constexpr std::size_t echoDelay = 3200; // 200 ms

using test::speechLike;

double rms(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    double total = 0;
    for (std::size_t i = from; i < to; ++i)
        total += double(samples[i]) * samples[i];
    return std::sqrt(total / double(to - from));
}

// The far side talks for the first 7 s and is heard again 200 ms later at half
// its level; the user, quieter, talks from 7.5 s on. The system track may stop
// early.
struct Call {
    std::vector<float> microphone, system;
};

Call makeCall(double systemSeconds)
{
    const std::vector<float> far = speechLike(12, 3, 0, 7);
    std::vector<float> microphone = speechLike(12, 4, 7.5, 12);
    for (float& sample : microphone)
        sample *= 0.3f;
    for (std::size_t i = 0; i + echoDelay < microphone.size(); ++i)
        microphone[i + echoDelay] += 0.5f * far[i];
    return { microphone, std::vector<float>(far.begin(), far.begin() + long(systemSeconds * rate)) };
}

struct Cleaned {
    std::optional<int> delay;
    EchoSuppressionPasses::Outcome outcome = EchoSuppressionPasses::Outcome::unreadable;
    std::vector<float> samples;
};

Cleaned clean(const Call& call, std::size_t microphoneBlock, std::size_t systemBlock)
{
    const SampleVectorTrack microphone(call.microphone, microphoneBlock);
    const SampleVectorTrack system(call.system, systemBlock);
    Cleaned cleaned;
    const auto search = EchoDelaySearch::find(microphone, system, rate);
    cleaned.delay = search.delay;
    if (search.delay)
        cleaned.outcome = EchoSuppressionPasses::run(
            microphone, system, search.microphoneCount, *search.delay, [&](std::span<const float> block) {
                cleaned.samples.insert(cleaned.samples.end(), block.begin(), block.end());
            });
    return cleaned;
}
} // namespace

// A recorded call is cleaned from its files block by block, and the blocks end
// wherever the decoder's do: the delay, the guard's verdict and every sample
// must be those of the whole call handed over at once.
TEST(EchoSuppressionPasses, TheResultDoesNotDependOnWhereTheBlocksEnd)
{
    struct Blocks {
        const char* name;
        std::size_t microphone, system;
    };
    const std::vector<Blocks> blocks {
        { "blocks shorter than the echo's delay", 1000, 1000 }, // ends at 1000, 2000 and 3000 fall inside it
        { "a block ending one sample into the echo", echoDelay + 1, echoDelay + 1 },
        { "the two tracks cut differently, off the frames", 511, 1777 },
        { "single samples", 1, 1 },
    };
    for (const double systemSeconds : { 12.0, 9.5 }) {
        const Call call = makeCall(systemSeconds);
        const Cleaned whole = clean(call, call.microphone.size(), call.system.size());
        ASSERT_EQ(whole.delay, int(echoDelay)) << systemSeconds;
        ASSERT_EQ(whole.outcome, EchoSuppressionPasses::Outcome::accepted) << systemSeconds;
        ASSERT_EQ(whole.samples.size(), call.microphone.size());
        const std::size_t echoFrom = std::size_t(0.5 * rate), echoTo = std::size_t(7 * rate);
        EXPECT_LT(rms(whole.samples, echoFrom, echoTo), 0.1 * rms(call.microphone, echoFrom, echoTo));

        for (const Blocks& b : blocks) {
            const Cleaned cut = clean(call, b.microphone, b.system);
            EXPECT_EQ(cut.delay, whole.delay) << b.name << ", system of " << systemSeconds << " s";
            EXPECT_EQ(cut.outcome, whole.outcome) << b.name << ", system of " << systemSeconds << " s";
            EXPECT_TRUE(cut.samples == whole.samples) << b.name << ", system of " << systemSeconds << " s";
        }
    }
}
