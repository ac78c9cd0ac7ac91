/*
 * Checks the sample arithmetic behind call audio: splitting combined audio into a system side and
 * a microphone side, changing the sample rate, and generating a quiet tone that can be looped. The
 * layout tests cover both forms of input, interleaved frames in one buffer and a separate buffer
 * per side, with each side averaged to mono. Input that does not fit gives empty results instead
 * of reads outside the data.
 */
#include "platform/audio/AggregateChannelLayout.h"
#include "platform/audio/KeepAliveTone.h"
#include "platform/audio/ResampleLinear.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mivato;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// The view only points into the vector, which must outlive it. Its size is in bytes: four floats
// make 16.
AudioBufferView view(int64_t channels, const std::vector<float>& samples)
{
    return { channels, samples.data(), samples.size() * sizeof(float) };
}
} // namespace

TEST(AggregateChannelLayout, BuiltMicrophoneFirst)
{
    // The fields are the microphone and system channel counts, the first channel of each, and the
    // channels per frame. One microphone channel puts the system side at channel 1 of 3; with none
    // it starts at 0.
    EXPECT_EQ(AggregateChannelLayout::microphoneFirst(1, 2), (AggregateChannelLayout { 1, 2, 0, 1, 3 }));
    EXPECT_EQ(AggregateChannelLayout::microphoneFirst(0, 2), (AggregateChannelLayout { 0, 2, 0, 0, 2 }));
}

TEST(AggregateChannelLayout, InterleavedFramesAreFoldedPerSideAndATailIsIgnored)
{
    const AggregateChannelLayout layout { 1, 2, 0, 1, 3 };
    const std::vector<float> frames { 0.5f, 1, 3, -0.5f, 2, 4, 9, 9 }; // two frames and two stray samples
    const auto sides = layout.splitInterleaved(frames);
    // In the first frame 0.5 is the microphone and 1 and 3 average to 2; in the second, 2 and 4
    // average to 3. The two nines do not fill a frame.
    EXPECT_THAT(sides.system, ElementsAre(2.0f, 3.0f));
    EXPECT_THAT(sides.microphone, ElementsAre(0.5f, -0.5f));

    const auto noMicrophone = AggregateChannelLayout { 0, 2, 0, 0, 2 }.splitInterleaved({ 1, 3, 5, 7 });
    EXPECT_THAT(noMicrophone.system, ElementsAre(2.0f, 6.0f));
    EXPECT_THAT(noMicrophone.microphone, IsEmpty());

    EXPECT_THAT(layout.splitInterleaved({ 1, 2 }).system, IsEmpty()); // less than a frame
    // A side that does not fit into the frame gives nothing rather than reading past it.
    const auto broken = AggregateChannelLayout { 2, 2, 0, 2, 3 }.splitInterleaved({ 1, 2, 3, 4, 5, 6 });
    // The system side would need channels 2 and 3 of a three-channel frame, so it stays empty,
    // while the microphone still averages 1 and 2, then 4 and 5.
    EXPECT_THAT(broken.system, IsEmpty());
    EXPECT_THAT(broken.microphone, ElementsAre(1.5f, 4.5f));
}

TEST(AggregateChannelLayout, BufferChoiceFollowsChannelCounts)
{
    struct Case {
        std::vector<int64_t> counts;
        int64_t system, microphone;
        AggregateChannelLayout::BufferChoice expected;
    };
    // A choice names the system buffer first, then the microphone buffer. When the counts cannot
    // tell the sides apart, the microphone takes buffer 0 and the system buffer 1. Counts 1, 1, 2
    // with two channels wanted on both sides end the same way, as just one buffer matches.
    const std::vector<Case> cases {
        { {}, 2, 1, {} }, { { 2 }, 2, 1, { 0, std::nullopt } }, { { 2, 1 }, 2, 0, { 0, std::nullopt } },
        { { 1, 2 }, 2, 1, { 1, 0 } }, { { 2, 1 }, 2, 1, { 0, 1 } }, { { 2, 2 }, 2, 2, { 1, 0 } },
        { { 1, 1, 2 }, 2, 2, { 1, 0 } }, { { 4, 4 }, 2, 1, { 1, 0 } }, // nothing matches
    };
    for (const Case& c : cases)
        EXPECT_EQ(AggregateChannelLayout::selectBuffers(c.counts, c.system, c.microphone), c.expected)
            << c.counts.size() << " buffers, system " << c.system << ", microphone " << c.microphone;
}

TEST(AggregateChannelLayout, SeparateBuffersAreFoldedToMonoEach)
{
    const AggregateChannelLayout layout { 1, 2, 0, 1, 3 };
    const std::vector<float> stereo { 1, 3, 5, 7 }, mono { 0.25f, 0.75f };
    const auto sides = layout.split({ view(2, stereo), view(1, mono) });
    EXPECT_THAT(sides.system, ElementsAre(2.0f, 6.0f));
    EXPECT_THAT(sides.microphone, ElementsAre(0.25f, 0.75f));

    // One buffer is read as interleaved frames; none gives nothing.
    const std::vector<float> interleaved { 0.5f, 1, 3 };
    EXPECT_THAT(layout.split({ view(3, interleaved) }).system, ElementsAre(2.0f));
    EXPECT_THAT(layout.split({}).system, IsEmpty());

    // Buffers without channels, data or a whole sample give nothing.
    const std::vector<AudioBufferView> odd { { 0, stereo.data(), 16 }, { 1, nullptr, 16 }, { 1, stereo.data(), 3 } };
    for (std::size_t i = 0; i < odd.size(); ++i)
        EXPECT_THAT(monoSamples(odd, i), IsEmpty()) << i;
}

TEST(ResampleLinear, ConvertsFrom441To480AndHoldsTheLastSample)
{
    // Each sample equals its index, so an output value shows the input position it was read from.
    std::vector<float> ramp(441);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i);
    const auto out = resampleLinear(ramp, 44100, 48000);
    // 441 samples at 44100 Hz last 10 ms, which is 480 samples at 48000 Hz. The last output
    // position is 479 * 0.91875, about 440.08, just past the final input index 440.
    ASSERT_EQ(out.size(), 480u);
    EXPECT_EQ(out.front(), 0.0f);
    EXPECT_NEAR(out[1], 44100.0 / 48000.0, 1e-4);
    // Positions at or past the last input sample take the last sample.
    EXPECT_EQ(out.back(), 440.0f);
    for (std::size_t i = 1; i < out.size(); ++i)
        EXPECT_GE(out[i], out[i - 1]);
    // Down to 16 kHz as after a move to a 16 kHz output.
    EXPECT_EQ(resampleLinear(std::vector<float>(480, 0.5f), 48000, 16000), std::vector<float>(160, 0.5f));
}

TEST(ResampleLinear, LeavesSamplesUnchangedWhereThereIsNothingToConvert)
{
    const std::vector<float> samples { 0.1f, -0.2f, 0.3f };
    EXPECT_EQ(resampleLinear(samples, 48000, 48000), samples);
    // A rate of zero or below cannot give a ratio, so the input comes back as it is.
    EXPECT_EQ(resampleLinear(samples, 0, 48000), samples);
    EXPECT_EQ(resampleLinear(samples, 48000, -1), samples);
    // A single sample has no neighbour to interpolate with and is not stretched to three.
    EXPECT_EQ(resampleLinear({ 0.7f }, 16000, 48000), std::vector<float> { 0.7f });
    // Two samples at a forty-eighth of the rate come to about 0.04 of a sample.
    EXPECT_THAT(resampleLinear({ 0.1f, 0.2f }, 48000, 1000), IsEmpty()); // rounds to no sample
}

TEST(KeepAliveTone, IsOneSecondOfAThousandHertzAtMinusEightyDecibels)
{
    const auto tone = keepAliveTone(48000, 48000);
    ASSERT_EQ(tone.size(), 48000u);
    EXPECT_EQ(tone[0], 0.0f);
    // A period is 48000 / 1000 = 48 samples, so index 12 is the crest. The amplitude 0.0001 is 10
    // to the power of -80/20.
    EXPECT_FLOAT_EQ(tone[12], 0.0001f); // a quarter period: sin(pi/2)
    float peak = 0;
    for (float s : tone)
        peak = std::max(peak, std::abs(s));
    EXPECT_FLOAT_EQ(peak, 0.0001f);
    // Exactly 1000 periods, so the loop joins without a step.
    EXPECT_NEAR(tone[47999], -tone[1], 1e-9);
    EXPECT_EQ(keepAliveTone(44100, 44100).size(), 44100u);
    // A zero in either argument gives no samples.
    EXPECT_THAT(keepAliveTone(0, 48000), IsEmpty());
    EXPECT_THAT(keepAliveTone(100, 0), IsEmpty());
}
