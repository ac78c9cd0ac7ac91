/*
 * Runs the audio decoder on real files, most of them made with ffmpeg, and checks the signal, the
 * callbacks and the result. Most tests go through decodeFile, which records what a decode call
 * reports so that order and amounts can be checked afterwards. The fixture creates two source
 * recordings once, and the tests derive compressed, cut, encrypted or damaged files from them. The
 * remaining tests cover cancellation and the calls that return a whole result: duration, decodeAll
 * and peakEnvelope.
 */
#include "speech/decoding/MediaAudioDecoder.h"
#include "base/Cancellation.h"
#include "base/SpeechSampleRate.h"
#include "support/MediaFixtures.h"

#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace mivato;
using test::MediaFixtures;

namespace {
// These are output options for ffmpeg, so they are appended after the input and codec arguments.
const QStringList encryption { "-encryption_scheme", "cenc-aes-ctr", "-encryption_key",
    "00112233445566778899aabbccddeeff", "-encryption_kid", "0123456789abcdef0123456789abcdef" };

// Everything one decode() call reported, in order.
struct Decoded {
    bool whole = false;
    int durationCalls = 0;
    // No real duration is negative, so -1 shows that the callback never ran.
    double duration = -1;
    // Stays true when no chunk arrives, so it says something only together with a check that
    // samples exist.
    bool durationBeforeSamples = true;
    std::vector<float> samples;
    std::vector<uint32_t> chunkSizes;
    std::vector<double> progress;

    double seconds() const { return static_cast<double>(samples.size()) / speechSampleRate; }
    float peak() const
    {
        float peak = 0;
        for (float sample : samples)
            peak = std::max(peak, std::fabs(sample));
        return peak;
    }
};

// Without a second argument no length is refused. The empty argument between the callbacks is a
// stop token that can never request a stop.
Decoded decodeFile(const QString& path, double maxDuration = MediaAudioDecoder::noDurationLimit)
{
    Decoded decoded;
    decoded.whole = MediaAudioDecoder::decode(
        path, maxDuration,
        [&](double seconds) {
            ++decoded.durationCalls;
            decoded.duration = seconds;
        },
        [&](const float* samples, uint32_t count) {
            // Once false, this stays false. A chunk that arrives before the duration, or after a
            // second duration call, clears it for good.
            decoded.durationBeforeSamples = decoded.durationBeforeSamples && decoded.durationCalls == 1;
            decoded.chunkSizes.push_back(count);
            // The samples are copied during the callback, so the record does not depend on how
            // long the decoder keeps its buffer.
            decoded.samples.insert(decoded.samples.end(), samples, samples + count);
        },
        {}, [&](double fraction) { decoded.progress.push_back(fraction); });
    return decoded;
}

class MediaAudioDecoderTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, because producing the recordings is slow compared with
    // decoding them. The tests share one MediaFixtures, so a file name used by two tests would
    // refer to the same path.
    static void SetUpTestSuite()
    {
        media = std::make_unique<MediaFixtures>();
        speech = media->speech("speech.wav", "Hello world, this is a test of the decoder for files.");
        stereoTone = media->tone("stereo-tone.wav", "10", 48000, 2);
    }
    // Releases the fixtures after the last test instead of leaving them to static destruction at
    // program exit.
    static void TearDownTestSuite() { media.reset(); }

    static inline std::unique_ptr<MediaFixtures> media;
    static inline QString speech;
    static inline QString stereoTone;
};
} // namespace

TEST_F(MediaAudioDecoderTest, DecodesEveryKindOfFileToTheSameSixteenKilohertzMonoSignal)
{
    const Decoded reference = decodeFile(speech);
    // The other formats are compared with this result, so it must be complete, long enough and
    // audible first; two empty results would otherwise agree with each other.
    ASSERT_TRUE(reference.whole);
    ASSERT_GT(reference.seconds(), 2.0);
    ASSERT_GT(reference.peak(), 0.2f);

    // The picture lasts 4 seconds and -shortest ends the file with the shorter stream. The spoken
    // sentence must therefore stay under 4 seconds, or its end would be cut off and the durations
    // would no longer match.
    const QString video = media->ffmpeg("video.mp4",
        { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=4", "-i", speech, "-map", "0:v", "-map", "1:a",
            "-c:v", "mpeg4", "-c:a", "aac", "-shortest" });
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        { "WAV", speech },
        { "MP3", media->ffmpeg("speech.mp3", { "-i", speech, "-c:a", "libmp3lame" }) },
        { "M4A/AAC", media->ffmpeg("speech.m4a", { "-i", speech, "-c:a", "aac" }) },
        { "Opus", media->ffmpeg("speech.opus", { "-i", speech, "-c:a", "libopus" }) },
        { "AIFF", media->ffmpeg("speech.aiff", { "-i", speech }) },
        { "video with an audio track", video },
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        const Decoded decoded = decodeFile(file.path);
        EXPECT_TRUE(decoded.whole);
        EXPECT_EQ(decoded.durationCalls, 1);
        EXPECT_TRUE(decoded.durationBeforeSamples);
        // The duration is announced before any samples arrive, so it is compared separately from
        // the length actually decoded.
        EXPECT_NEAR(decoded.duration, reference.seconds(), 0.1);
        // Codecs keep some end padding (about 40 ms for AAC).
        EXPECT_NEAR(decoded.seconds(), reference.seconds(), 0.06);
        // Lossy codecs change the waveform slightly, so peaks are only expected to be close.
        EXPECT_NEAR(decoded.peak(), reference.peak(), 0.15);
        for (uint32_t size : decoded.chunkSizes) {
            EXPECT_GE(size, 1u);
            EXPECT_LE(size, MediaAudioDecoder::chunkCapacity);
        }
        // Must stop the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(decoded.progress.empty());
        EXPECT_TRUE(std::is_sorted(decoded.progress.begin(), decoded.progress.end()));
        EXPECT_EQ(decoded.progress.back(), 1.0);
        // Progress may repeat a value on its way up, but 1.0 is reported exactly once, as the last
        // step.
        EXPECT_EQ(std::count(decoded.progress.begin(), decoded.progress.end(), 1.0), 1);
    }
}

TEST_F(MediaAudioDecoderTest, StereoAt44100GivesThreeSecondsOfMonoSamples)
{
    const Decoded decoded = decodeFile(media->tone("stereo.wav", "3", 44100, 2));
    ASSERT_TRUE(decoded.whole);
    EXPECT_EQ(decoded.duration, 3.0);
    // 132300 frames at 44100 Hz become 132300 * 16000 / 44100 = 48000 samples. The tolerance of 16
    // samples is one millisecond, which leaves room for the resampler's edges.
    EXPECT_NEAR(static_cast<double>(decoded.samples.size()), 48000, 16);
    // Both channels carry the same tone at 0.5; the equal-power down-mix
    // weighs each by 1/sqrt(2).
    EXPECT_NEAR(decoded.peak(), 0.5f * std::sqrt(2.0f), 0.02f);
    // Shows that this signal does not fit into one chunk, which the cancellation test needs with
    // its longer tone.
    EXPECT_GT(decoded.chunkSizes.size(), 1u);
}

TEST_F(MediaAudioDecoderTest, DurationLimitPassesEqualAndRefusesLongerBeforeAnyChunk)
{
    // The "s" suffix counts samples: 88200 / 44100 is exactly 2.0, so this file sits right on the
    // limit. One more frame gives about 2.00002 seconds, which must already be refused, so the
    // comparison has no tolerance.
    const Decoded equal = decodeFile(media->tone("two-seconds.wav", "88200s", 44100, 1), 2.0);
    EXPECT_TRUE(equal.whole);
    EXPECT_EQ(equal.duration, 2.0);

    const Decoded longer = decodeFile(media->tone("one-frame-longer.wav", "88201s", 44100, 1), 2.0);
    EXPECT_FALSE(longer.whole);
    // The refusal comes before the duration callback too, so a caller never sees a length that it
    // is not going to get.
    EXPECT_EQ(longer.durationCalls, 0);
    EXPECT_TRUE(longer.samples.empty());
}

TEST_F(MediaAudioDecoderTest, FilesThatAreNoReadableAudioGiveFalseWithoutCallbacks)
{
    const QByteArray text = "These are notes, not a recording.\nSecond line of plain text.\n";
    // A WAV header for 16 kHz mono 16-bit samples with a data chunk of no bytes.
    const QByteArray emptyWav = QByteArray::fromHex("52494646240000005741564566"
                                                    "6d7420100000000100010080"
                                                    "3e0000007d0000020010006461746100000000");
    // ffmpeg writes the index after the audio unless told otherwise.
    const QString indexLast = media->ffmpeg("index-last.m4a", { "-i", stereoTone, "-c:a", "aac" });
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        { "text named .wav", media->file("notes.wav", text) },
        { "text named .mp3", media->file("notes.mp3", text) },
        { "missing file", media->path("absent.wav") },
        { "WAV without frames", media->file("empty.wav", emptyWav) },
        { "video without audio",
            media->ffmpeg("silent-video.mp4",
                { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", "-c:v", "mpeg4" }) },
        { "M4A cut short before its index",
            media->truncated("cut-index.m4a", indexLast, QFileInfo(indexLast).size() / 2) },
    };
    // The half-length M4A loses the index at its end, so nothing in it can be located. The files
    // made by the truncation test keep theirs and fail only later.
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        const Decoded decoded = decodeFile(file.path);
        EXPECT_FALSE(decoded.whole);
        EXPECT_EQ(decoded.durationCalls, 0);
        EXPECT_TRUE(decoded.samples.empty());
    }
    // A valid header without frames has a known length of zero, even though decode() refuses the
    // file. Text has no length at all, which is reported as no value rather than as zero.
    EXPECT_EQ(MediaAudioDecoder::duration(media->path("empty.wav")), 0.0);
    EXPECT_EQ(MediaAudioDecoder::duration(media->path("notes.wav")), std::nullopt);
    EXPECT_FALSE(MediaAudioDecoder::decodeAll(media->path("notes.mp3")));
    EXPECT_FALSE(MediaAudioDecoder::peakEnvelope(media->path("notes.mp3"), 0.05));
}

TEST_F(MediaAudioDecoderTest, EncryptedAudioIsNeverDecodedToNoise)
{
    // The container and codec are the same as for ordinary AAC files, so only the encryption
    // stands in the way of decoding.
    const QString encrypted = media->ffmpeg("encrypted.mp4", QStringList { "-i", speech, "-c:a", "aac" } + encryption);
    const Decoded decoded = decodeFile(encrypted);
    EXPECT_FALSE(decoded.whole);
    EXPECT_TRUE(decoded.samples.empty());
}

// A file that stops part-way must not pass for a complete one: the samples so
// far are only part of it. FFmpeg reports such files as a plain end of file.
TEST_F(MediaAudioDecoderTest, FileCutShortFailsAfterTheChunksBeforeTheCut)
{
    // With the index moved to the front, half of the file can still be opened and decoded up to
    // the cut.
    const QString indexFirst
        = media->ffmpeg("index-first.m4a", { "-i", stereoTone, "-c:a", "aac", "-movflags", "+faststart" });
    const QString mp3 = media->ffmpeg("tone.mp3", { "-i", stereoTone, "-c:a", "libmp3lame" });
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        { "M4A", media->truncated("cut.m4a", indexFirst, QFileInfo(indexFirst).size() / 2) },
        { "WAV", media->truncated("cut.wav", stereoTone, QFileInfo(stereoTone).size() / 2) },
        { "MP3", media->truncated("cut.mp3", mp3, QFileInfo(mp3).size() / 2) },
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        const Decoded decoded = decodeFile(file.path);
        EXPECT_FALSE(decoded.whole);
        EXPECT_EQ(decoded.durationCalls, 1);
        // The full 10 seconds are still announced, because the length comes from what the file
        // declares and not from the audio that is left.
        EXPECT_NEAR(decoded.duration, 10.0, 0.1);
        // Half of the bytes hold roughly 5 seconds. The bounds are wide because headers and
        // varying packet sizes shift the exact point.
        EXPECT_GT(decoded.seconds(), 3.0);
        EXPECT_LT(decoded.seconds(), 7.0);
        // Reaching 1.0 would tell a listener that the file was complete, so a failed decode must
        // stop short of it.
        EXPECT_THAT(decoded.progress, ::testing::Not(::testing::Contains(1.0)));
    }
}

TEST_F(MediaAudioDecoderTest, OneCorruptPacketThatTheDecoderSkipsIsNoFailure)
{
    const QString mp3 = media->ffmpeg("whole.mp3", { "-i", stereoTone, "-c:a", "libmp3lame" });
    // The middle lies well away from the headers and the end, so the file still opens and sound
    // audio follows the damage.
    const qint64 middle = QFileInfo(mp3).size() / 2;
    // A frame header whose fields are invalid, then bytes no frame can start with.
    const QString damaged
        = media->patched("damaged.mp3", mp3, middle, QByteArray("\xff\xfb\xf4\x00", 4) + QByteArray(200, '\x5a'));
    const Decoded decoded = decodeFile(damaged);
    // Unlike a cut file, this one continues to its real end, so losing a few frames still counts
    // as whole.
    EXPECT_TRUE(decoded.whole);
    EXPECT_NEAR(decoded.seconds(), 10.0, 0.2);
}

TEST_F(MediaAudioDecoderTest, StopRequestEndsDecodingWithinOneChunk)
{
    // The stop is requested from inside the first chunk callback, so the decoder must look at the
    // token again before delivering another chunk. Cancellation arrives as an exception, which
    // keeps it apart from the false returned for unusable files.
    std::stop_source stop;
    int chunks = 0;
    EXPECT_THROW(MediaAudioDecoder::decode(
                     stereoTone, MediaAudioDecoder::noDurationLimit, {},
                     [&](const float*, uint32_t) {
                         ++chunks;
                         stop.request_stop();
                     },
                     stop.get_token()),
        CancellationError);
    EXPECT_EQ(chunks, 1);
}

TEST_F(MediaAudioDecoderTest, DecodeAllCollectsWhatTheChunksDeliver)
{
    const Decoded streamed = decodeFile(stereoTone);
    // The limit equals the length of the tone and passes, as in decode(). With 9.5 the result is
    // empty rather than the first 9.5 seconds.
    const auto collected = MediaAudioDecoder::decodeAll(stereoTone, 10.0);
    ASSERT_TRUE(collected);
    EXPECT_EQ(*collected, streamed.samples);
    EXPECT_FALSE(MediaAudioDecoder::decodeAll(stereoTone, 9.5));
}

TEST_F(MediaAudioDecoderTest, FileEnvelopeKeepsTheShortLastWindow)
{
    // The source is already 16 kHz mono, so neither resampling nor down-mixing changes the sample
    // count or the peak of 0.5.
    const auto envelope = MediaAudioDecoder::peakEnvelope(media->tone("short.wav", "1920s", 16000, 1), 0.05);
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->windowDuration, 0.05);
    ASSERT_EQ(envelope->peaks.size(), 3u); // 800 + 800 + 320 samples
    for (float peak : envelope->peaks)
        EXPECT_NEAR(peak, 0.5f, 0.02f);

    const auto silent = MediaAudioDecoder::peakEnvelope(media->silence("silence.wav", "1", 16000, 1), 0.05);
    ASSERT_TRUE(silent);
    EXPECT_THAT(silent->peaks, ::testing::Each(0.0f));
    // Each() also accepts an empty list, so the size matters: 16000 / 800 = 20, with no extra
    // window when the length divides evenly.
    EXPECT_EQ(silent->peaks.size(), 20u);
}
