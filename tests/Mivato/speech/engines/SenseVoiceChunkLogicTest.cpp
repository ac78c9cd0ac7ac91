/*
 * Checks how long audio is cut into windows and how the texts of those windows become one
 * transcript. The planned ranges are fixed first, and the streaming cutter must then deliver the
 * same ranges whatever the size of the pieces it is fed. Neighbouring windows overlap, so the
 * later tests cover removing words heard twice and spreading word times over a window. The last
 * test covers the other way of cutting, at quiet moments and without overlap.
 */
#include "speech/engines/SenseVoiceChunkLogic.h"
#include "base/SpeechSampleRate.h"
#include "speech/decoding/AudioWindowStream.h"

#include <gmock/gmock.h>

using namespace mivato;
namespace logic = mivato::SenseVoiceChunkLogic;
using Range = logic::SampleRange;

namespace {
QStringList words(const char* text)
{
    return QString(text).split(' ', Qt::SkipEmptyParts);
}

TEST(SenseVoiceChunkLogicTest, windowPlan)
{
    EXPECT_TRUE(logic::windows(0).empty());
    EXPECT_EQ(logic::windows(1000), (std::vector<Range> { { 0, 1000 } }));
    EXPECT_EQ(logic::windows(480'000), (std::vector<Range> { { 0, 480'000 } }));
    // Windows hold 480,000 samples and start 448,000 apart, so neighbours share 32,000, or 2 s at
    // 16 kHz. One sample over the limit already needs a second window, which starts back at
    // 448,000.
    EXPECT_EQ(logic::windows(480'001), (std::vector<Range> { { 0, 480'000 }, { 448'000, 480'001 } }));
    EXPECT_EQ(logic::windows(1'000'000),
        (std::vector<Range> { { 0, 480'000 }, { 448'000, 928'000 }, { 896'000, 1'000'000 } }));
    // The second window ends exactly at 448,000 + 480,000 = 928,000, so no third one is added that
    // would hold only overlap.
    EXPECT_EQ(logic::windows(928'000), (std::vector<Range> { { 0, 480'000 }, { 448'000, 928'000 } }));
}

TEST(SenseVoiceChunkLogicTest, shortWindowsArePaddedWithZeros)
{
    const std::vector<float> samples(1000, 0.5f);
    const std::vector<float> input = logic::windowInput(samples.data(), 1000);
    // 1,000 samples are filled up to the minimum of 3,200, while an empty window stays empty.
    ASSERT_EQ(input.size(), 3200u);
    EXPECT_EQ(input[999], 0.5f);
    EXPECT_EQ(input[1000], 0.0f);
    EXPECT_EQ(logic::windowInput(samples.data(), 0).size(), 0u);
}

// Streaming the samples in pieces gives exactly the planned windows.
TEST(SenseVoiceChunkLogicTest, streamedWindowsMatchThePlan)
{
    for (std::int64_t count : { 1'000LL, 480'000LL, 480'001LL, 928'000LL, 1'000'000LL, 1'400'123LL }) {
        for (std::size_t piece : { 16'384u, 100'000u }) {
            std::vector<float> samples(static_cast<std::size_t>(count));
            // Every sample holds its own index, so the first value of a window tells where it was
            // cut. A float keeps whole numbers of this size exactly.
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<float>(i);
            AudioWindowStream stream = AudioWindowStream::fixed(logic::windowLength, logic::windowStep);
            std::vector<Range> seen;
            auto check = [&](const AudioWindow& window) {
                seen.push_back({ window.start, window.end() });
                EXPECT_EQ(window.samples.front(), static_cast<float>(window.start));
            };
            for (std::size_t at = 0; at < samples.size(); at += piece) {
                stream.append(std::span(samples).subspan(at, std::min(piece, samples.size() - at)));
                // One piece may complete a window or leave it unfinished, so the stream is emptied
                // after every append.
                while (auto window = stream.next())
                    check(*window);
            }
            // The tail shorter than a full window comes out only through finish().
            while (auto window = stream.finish())
                check(*window);
            EXPECT_EQ(seen, logic::windows(count)) << count << " in pieces of " << piece;
        }
    }
}

TEST(SenseVoiceChunkLogicTest, overlapMergeRemovesWordsHeardTwice)
{
    // The comparison ignores the full stop after "market", and the earlier window's spelling is
    // the one kept.
    EXPECT_EQ(
        logic::merge({ "We went to the market.", "the market then we left" }), "We went to the market. then we left");
    // A word cut off at the end of the earlier window may stand after the shared words; "uh" is
    // dropped with the join.
    EXPECT_EQ(logic::merge({ "we walked to the market uh", "the market then" }), "we walked to the market then");
    EXPECT_EQ(logic::merge({ "one two", "", "two three" }), "one two three");
    EXPECT_EQ(logic::merge({ "", "" }), "");
    EXPECT_EQ(logic::merge({ "alpha beta", "gamma delta" }), "alpha beta gamma delta");
    // The pair counts the words to drop from the end of the old text and from the start of the new
    // one: none of "a b c", and "x b c" of the new words, which leaves "d".
    EXPECT_EQ(logic::overlap(words("a b c"), words("x b c d")), (std::pair { 0, 3 })); // one leading new word ignored
    EXPECT_EQ(logic::overlap({}, words("a")), (std::pair { 0, 0 }));
}

TEST(SenseVoiceChunkLogicTest, wordSegmentsSpreadEvenlyAndSkipTheOverlap)
{
    const QList<Segment> first = logic::wordSegments("a b c d", 10.0, 12.0, 0.0);
    ASSERT_EQ(first.size(), 4);
    // Four words over 2 s get 0.5 s each. Every word after the first carries a leading space, so
    // the pieces join into the text.
    EXPECT_EQ(first[0], (Segment { "a", 10.0, 10.5 }));
    EXPECT_EQ(first[3], (Segment { " d", 11.5, 12.0 }));

    EXPECT_EQ(logic::wordSegments("1 2 3 4 5 6 7", 0, 7, logic::segmentSkipFraction).size(), 7);
    // Times are spread before the skip. Seven words lose none, eight lose the first, and " 2"
    // keeps its place from 1 to 2 s.
    const QList<Segment> eight = logic::wordSegments("1 2 3 4 5 6 7 8", 0, 8, logic::segmentSkipFraction);
    ASSERT_EQ(eight.size(), 7);
    EXPECT_EQ(eight[0], (Segment { " 2", 1, 2 }));
    EXPECT_TRUE(logic::wordSegments("", 0, 1, 0).isEmpty());
    // A range without length yields no segments, even with a word in it.
    EXPECT_TRUE(logic::wordSegments("a", 1, 1, 0).isEmpty());
}

TEST(AudioWindowStreamTest, quietCutsFallInTheQuietestMomentAndCoverEverything)
{
    // Loud everywhere except a quiet stretch at 27.0-27.1 s.
    std::vector<float> samples(70 * speechSampleRate, 0.5f);
    std::fill(samples.begin() + 27 * speechSampleRate, samples.begin() + 27 * speechSampleRate + 1600, 0.0f);
    // The quiet stretch at 27 s lies in the last 5 s before the 30 s limit, where the first cut
    // may fall.
    AudioWindowStream stream = AudioWindowStream::quietCut(30 * speechSampleRate, 5 * speechSampleRate);
    stream.append(samples);
    std::vector<AudioWindow> windows;
    while (auto window = stream.next())
        windows.push_back(std::move(*window));
    while (auto window = stream.finish())
        windows.push_back(std::move(*window));
    ASSERT_GE(windows.size(), 3u);
    EXPECT_GE(windows[0].end(), 27 * speechSampleRate);
    EXPECT_LE(windows[0].end(), 27 * speechSampleRate + 1600);
    std::int64_t expectedStart = 0;
    for (const AudioWindow& window : windows) {
        // Each window starts where the one before ended, so no sample is lost or heard twice, and
        // the final check confirms that the last window reaches the end.
        EXPECT_EQ(window.start, expectedStart);
        EXPECT_LE(window.samples.size(), 30u * speechSampleRate);
        expectedStart = window.end();
    }
    EXPECT_EQ(expectedStart, static_cast<std::int64_t>(samples.size()));
}
} // namespace
