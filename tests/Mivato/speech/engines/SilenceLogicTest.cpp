/*
 * Checks how loudness is measured and how silence is decided from it. A PeakEnvelope reduces
 * samples to one absolute peak per window, either in one go or piece by piece through its Builder.
 * SilenceLogic works on these peaks alone: it adds up the loud time and drops segments that touch
 * no audible window. It also joins the segments' texts into one.
 */
#include "speech/engines/SilenceLogic.h"
#include "base/SpeechSampleRate.h"
#include "speech/decoding/PeakEnvelope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mivato;
using ::testing::ElementsAre;

TEST(PeakEnvelope, CutsSamplesIntoWindowsAndKeepsTheShortLastOne)
{
    // 0.12 s at 16 kHz: windows of 800, 800 and 320 samples.
    std::vector<float> samples(1920, 0.0f);
    // One peak per window, the last on the final sample; the negative ones must come out as
    // magnitudes.
    samples[10] = -0.7f;
    samples[900] = 0.25f;
    samples[1919] = -0.1f;
    const PeakEnvelope envelope(samples, speechSampleRate, 0.05);
    EXPECT_THAT(envelope.peaks, ElementsAre(0.7f, 0.25f, 0.1f));
    EXPECT_EQ(envelope.windowDuration, 0.05);

    // A window shorter than one sample still takes one sample.
    EXPECT_THAT(PeakEnvelope(std::vector<float> { 0.1f, -0.3f, 0.2f }, speechSampleRate, 0.00001).peaks,
        ElementsAre(0.1f, 0.3f, 0.2f));
}

TEST(PeakEnvelope, BuilderRunsWindowsOnAcrossPieces)
{
    std::vector<float> samples(2000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::sin(static_cast<float>(i) * 0.37f) * static_cast<float>(i % 97) / 97.0f;
    PeakEnvelope::Builder builder(speechSampleRate, 0.05);
    // Pieces of 333 samples do not line up with windows of 800: the first boundary falls inside
    // the third piece (666 to 998). The final piece holds only 2 samples.
    for (std::size_t start = 0; start < samples.size(); start += 333)
        builder.add(samples.data() + start, std::min<std::size_t>(333, samples.size() - start));
    EXPECT_EQ(std::move(builder).finish(), PeakEnvelope(samples, speechSampleRate, 0.05));
}

TEST(PeakEnvelope, NothingToMeasureGivesNoPeaksButKeepsTheWindow)
{
    const std::vector<float> samples { 0.5f, 0.5f };
    const struct {
        const char* name;
        PeakEnvelope envelope;
    } cases[] = {
        { "no samples", PeakEnvelope(std::vector<float> {}, speechSampleRate, 0.05) },
        { "rate 0", PeakEnvelope(samples, 0, 0.05) },
        { "negative window", PeakEnvelope(samples, speechSampleRate, -1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.envelope.peaks.empty());
    }
    // The window duration is handed through as given, even where it cannot be used.
    EXPECT_EQ(cases[1].envelope.windowDuration, 0.05);
    EXPECT_EQ(cases[2].envelope.windowDuration, -1);
}

TEST(SilenceLogic, LoudDurationCountsWindowsAtOrAboveTheThreshold)
{
    const PeakEnvelope envelope({ 0.01f, 0.0099f, 0.5f, 0.0f }, 0.05);
    // The threshold itself counts as loud: 0.01 and 0.5 do, 0.0099 does not, so two windows give
    // 0.1 s.
    EXPECT_DOUBLE_EQ(SilenceLogic::loudDuration(envelope, 0.01f), 0.1);
    // Compared exactly on purpose: adding 0.05 twenty times can drift by rounding, which would
    // matter to a limit of one second.
    EXPECT_EQ(SilenceLogic::loudDuration(PeakEnvelope(std::vector<float>(20, 0.02f), 0.05), 0.01f), 1.0);
    EXPECT_EQ(SilenceLogic::loudDuration(PeakEnvelope({}, 0.05), 0.01f), 0.0);
}

TEST(SilenceLogic, DropsSegmentsWhoseWindowsAreSilent)
{
    // Ten windows of 0.05 s; only windows 3 and 7 are audible.
    std::vector<float> peaks(10, 0.001f);
    peaks[3] = 0.002f;
    peaks[7] = 0.3f;
    const PeakEnvelope envelope(peaks, 0.05);
    // A segment is kept if at least one window it overlaps is audible, and 0.002 is just enough.
    // Times outside the audio are limited to its ten windows: -1.0 counts from window 0, and 1e300
    // ends at the last window, as its window number would fit no integer type. An empty span is
    // dropped even inside audible window 7.
    const struct {
        const char* name;
        Segment segment;
        bool kept;
    } cases[] = {
        { "from 0.1 to 0.2 s looks at windows 2 and 3", { "a", 0.1, 0.2 }, true },
        { "ending on the boundary of window 3 does not reach it", { "b", 0.05, 0.15 }, false },
        { "inside window 7", { "c", 0.36, 0.37 }, true },
        { "only silent windows", { "d", 0.4, 0.5 }, false },
        { "start equal to end", { "e", 0.36, 0.36 }, false },
        { "starting at the covered duration", { "f", 0.5, 0.9 }, false },
        { "starting before the audio", { "g", -1.0, 0.2 }, true },
        { "ending far beyond the audio", { "h", 0.3, 1e300 }, true },
        { "not a number", { "i", std::nan(""), 0.3 }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto kept = SilenceLogic::droppingSilentSegments({ c.segment }, envelope);
        EXPECT_EQ(kept.size(), c.kept ? 1 : 0);
    }
    const QList<Segment> segments { { "x", 0.0, 0.1 }, { "y", 0.15, 0.2 }, { "z", 0.35, 0.4 } };
    EXPECT_EQ(SilenceLogic::droppingSilentSegments(segments, envelope), (QList<Segment> { segments[1], segments[2] }));
    // Without peaks there is nothing to judge by, so the segments come back untouched.
    EXPECT_EQ(SilenceLogic::droppingSilentSegments(segments, PeakEnvelope({}, 0.05)), segments);
}

TEST(SilenceLogic, JoinedTextConcatenatesAndTrims)
{
    // No separator is added, since the pieces bring their own spaces; only the two ends are
    // trimmed.
    EXPECT_EQ(SilenceLogic::joinedText({ { " Hello", 0, 1 }, { " world\n", 1, 2 } }), "Hello world");
    EXPECT_EQ(SilenceLogic::joinedText({}), "");
}
