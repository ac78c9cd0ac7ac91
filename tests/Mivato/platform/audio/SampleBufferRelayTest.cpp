/*
 * Checks the averaging decimator by itself, then pushes hand-made float buffers through a relay
 * and looks at both results: the samples and peak held in the shared capture state, and the
 * callbacks, which the fixture logs in order. Resetting that state begins a new capture, after
 * which the once-per-capture callbacks can fire again.
 */
#include "platform/audio/SampleBufferRelay.h"
#include "platform/audio/DecimateByAveraging.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(DecimateByAveraging, AveragesWholeGroupsAndDropsTheTail)
{
    const std::vector<float> samples { 1, 2, 3, 4, 5 };
    // (1+2)/2 = 1.5 and (3+4)/2 = 3.5; the 5 has no partner.
    EXPECT_EQ(decimateByAveraging(samples, 2), (std::vector<float> { 1.5f, 3.5f }));
    EXPECT_EQ(decimateByAveraging(samples, 1), samples);
    EXPECT_EQ(decimateByAveraging(samples, 5), (std::vector<float> { 3 }));
    EXPECT_TRUE(decimateByAveraging(samples, 0).empty());
    EXPECT_TRUE(decimateByAveraging(samples, -2).empty());
    EXPECT_TRUE(decimateByAveraging(samples, 6).empty());
    EXPECT_TRUE(decimateByAveraging(std::vector<float> {}, 1).empty());
}

class SampleBufferRelayTest : public ::testing::Test {
protected:
    SampleBufferRelayTest()
    {
        relay.onAudioFlowing = [this] { events.push_back("flowing"); };
        relay.onMicrophoneLive = [this] { events.push_back("live"); };
        relay.onUnusableFormat = [this](const AudioCaptureError& error) { formatErrors.push_back(error); };
    }
    void deliver(std::vector<float> samples, int64_t channels = 1, double rate = 16000)
    {
        // The size counts single samples across all channels, not frames.
        relay.deliver(rate, channels, samples.data(), samples.size());
    }

    // Must stay above the relay, which is constructed from it: members initialise in declaration
    // order.
    CaptureBufferState state;
    SampleBufferRelay relay { state };
    std::vector<std::string> events;
    std::vector<AudioCaptureError> formatErrors;
};

TEST_F(SampleBufferRelayTest, MixesInterleavedChannelsToTheirMean)
{
    deliver({ 0.5f, -0.5f, 0.25f, 0.75f, 0.1f }, 2); // the odd sample is half a frame
    EXPECT_EQ(state.drain(), (std::vector<float> { 0.0f, 0.5f }));
    // The 0.1 left over above is not carried into this buffer: with it, four samples would make
    // two frames instead of one.
    deliver({ 0.2f, 0.4f, 0.6f }, 2);
    EXPECT_EQ(state.drain().size(), 1u);
}

TEST_F(SampleBufferRelayTest, ZerosFlowWithoutGoingLiveUntilTheFirstSound)
{
    deliver({ 0, 0, 0 });
    deliver({ 0, 0 });
    EXPECT_EQ(events, std::vector<std::string> { "flowing" });
    // A single sample of 0.01 is enough to go live, and the louder buffer after it raises nothing
    // more.
    deliver({ 0, 0.01f });
    deliver({ 0.5f });
    EXPECT_EQ(events, (std::vector<std::string> { "flowing", "live" }));

    // Both at once on a first buffer come in this order.
    state.reset();
    events.clear();
    deliver({ 0.3f });
    EXPECT_EQ(events, (std::vector<std::string> { "flowing", "live" }));
}

TEST_F(SampleBufferRelayTest, LevelIsThePeakOfTheLastBufferAndZeroAfterADrain)
{
    // The peak is by magnitude, so -0.5 counts as 0.5.
    deliver({ 0.1f, -0.5f, 0.2f });
    EXPECT_FLOAT_EQ(state.peak(), 0.5f);
    deliver({ 0.05f });
    EXPECT_FLOAT_EQ(state.peak(), 0.05f);
    // Draining returns both buffers, 3 + 1 samples, though the peak covered only the last.
    EXPECT_EQ(state.drain().size(), 4u);
    EXPECT_EQ(state.peak(), 0.0f);
}

TEST_F(SampleBufferRelayTest, UnusableFormatIsReportedOncePerCaptureAndDropped)
{
    deliver({ 0.5f }, 1, 0);
    deliver({ 0.5f }, 0, 16000);
    deliver({ 0.5f }, 1, std::nan(""));
    // Only the first of the three is reported, hence rate 0 with 1 channel below.
    ASSERT_EQ(formatErrors.size(), 1u);
    EXPECT_EQ(formatErrors[0], AudioCaptureError::invalidInputFormat(0, 1));
    EXPECT_EQ(state.sampleCount(), 0u);
    EXPECT_TRUE(events.empty());

    state.reset(); // the next capture reports again
    deliver({ 0.5f }, 0, 16000);
    ASSERT_EQ(formatErrors.size(), 2u);
    EXPECT_EQ(formatErrors[1], AudioCaptureError::invalidInputFormat(16000, 0));
}

TEST_F(SampleBufferRelayTest, NothingIsTakenWhileBuffersAreNotAccepted)
{
    state.setAcceptingBuffers(false);
    deliver({ 0.5f });
    // Even an unusable format goes unreported while the state refuses buffers.
    deliver({ 0.5f }, 1, 0);
    EXPECT_EQ(state.sampleCount(), 0u);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(formatErrors.empty());
}
