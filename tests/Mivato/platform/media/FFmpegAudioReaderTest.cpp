/*
 * Reads generated media files through FFmpegAudioReader and checks the samples, statuses and track
 * facts it gives. A reader is opened on a path, asked for error(), then read in bounded calls for
 * as long as the status is more; both end and failed are final. inspect() answers questions about
 * a file without a reader. The last test decodes one long track with both scan modes and expects
 * the same samples.
 */
#include "platform/media/FFmpegAudioReader.h"
#include "platform/media/AacFileEncoder.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <random>

using namespace mivato;
using Status = FFmpegAudioReader::ReadStatus;

TEST(FFmpegAudioReader, PullsBoundedPiecesUntilTheEndAndStaysThere)
{
    test::MediaFixtures media;
    FFmpegAudioReader reader(media.tone("tone.wav", "2", 48000, 2));
    ASSERT_FALSE(reader.error());
    EXPECT_EQ(reader.duration(), 2.0);
    EXPECT_EQ(reader.sourceSampleRate(), 48000);
    EXPECT_EQ(reader.sourceChannelCount(), 2u);

    std::vector<float> piece;
    std::size_t total = 0;
    int pieces = 0;
    Status status = Status::more;
    while (status == Status::more) {
        // read() appends to the vector, so it is emptied before each call to measure that call
        // alone.
        piece.clear();
        status = reader.read(piece, 1000);
        ++pieces;
        if (status == Status::more) {
            EXPECT_GE(piece.size(), 1u);
        }
        EXPECT_LE(piece.size(), 1000u);
        // Counted after the final call too, as the end status may arrive together with the last
        // samples.
        total += piece.size();
    }
    EXPECT_EQ(status, Status::end);
    // Two seconds come out as about 32000 samples, 16000 a second in a single channel whatever the
    // source has. At no more than 1000 a call that takes at least 32 calls.
    EXPECT_GE(pieces, 32);
    EXPECT_NEAR(static_cast<double>(total), 32000, 16);
    piece.clear();
    EXPECT_EQ(reader.read(piece, 1000), Status::end);
    EXPECT_TRUE(piece.empty());
}

TEST(FFmpegAudioReader, FailureIsReportedOnceAndSticks)
{
    test::MediaFixtures media;
    const QString tone = media.tone("tone.wav", "4", 16000, 1);
    // Only the second half is missing, so the header is intact and opening works; the failure must
    // show up during reading instead.
    FFmpegAudioReader reader(media.truncated("cut.wav", tone, QFileInfo(tone).size() / 2));
    ASSERT_FALSE(reader.error());
    std::vector<float> samples;
    Status status = Status::more;
    while (status == Status::more)
        status = reader.read(samples, 4096);
    EXPECT_EQ(status, Status::failed);
    ASSERT_TRUE(reader.error());
    EXPECT_EQ(reader.error()->kind, MediaReadError::Kind::unreadable);
    EXPECT_FALSE(reader.error()->detail.isEmpty());
    EXPECT_EQ(reader.read(samples, 4096), Status::failed);
}

// A file name is only ever a file name: FFmpeg would otherwise read
// "concat:a.wav|b.wav" as an instruction to join two other files.
TEST(FFmpegAudioReader, NameThatLooksLikeAProtocolOpensThatVeryFile)
{
    test::MediaFixtures media;
    media.tone("a.wav", "2", 16000, 1);
    media.tone("b.wav", "2", 16000, 1);
    // All three files exist, so the length tells which was opened: joining the first two would
    // give 4 seconds, the file of this very name lasts 1.
    media.tone("concat:a.wav|b.wav", "1", 16000, 1);
    // The name has to be passed as it is, because a folder in front would hide the protocol
    // prefix. That needs the working folder changed for a moment; it is restored before the
    // checks.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(media.path("a.wav")).absolutePath()));
    const MediaInspection inspection = FFmpegAudioReader::inspect("concat:a.wav|b.wav");
    FFmpegAudioReader reader("concat:a.wav|b.wav");
    QDir::setCurrent(previous);
    EXPECT_FALSE(inspection.openError);
    EXPECT_EQ(inspection.duration, 1.0);
    EXPECT_EQ(reader.duration(), 1.0);
}

TEST(FFmpegAudioReader, InspectionTellsTracksProtectionAndFormat)
{
    test::MediaFixtures media;
    const QString tone = media.tone("tone.wav", "1", 22050, 2);
    const MediaInspection plain = FFmpegAudioReader::inspect(tone);
    EXPECT_FALSE(plain.openError);
    EXPECT_TRUE(plain.hasAudioTrack);
    EXPECT_FALSE(plain.isProtected);
    EXPECT_FALSE(plain.decoderError);
    EXPECT_EQ(plain.sampleRate, 22050);
    EXPECT_EQ(plain.channelCount, 2u);
    EXPECT_EQ(plain.duration, 1.0);

    const MediaInspection encrypted = FFmpegAudioReader::inspect(media.ffmpeg("encrypted.m4a",
        { "-i", tone, "-c:a", "aac", "-encryption_scheme", "cenc-aes-ctr", "-encryption_key",
            "00112233445566778899aabbccddeeff", "-encryption_kid", "0123456789abcdef0123456789abcdef" }));
    // Encryption of this kind leaves the track visible in the container, so a protected file is
    // still reported as having audio.
    EXPECT_TRUE(encrypted.isProtected);
    EXPECT_TRUE(encrypted.hasAudioTrack);

    const MediaInspection text = FFmpegAudioReader::inspect(media.file("text.m4a", "just some words\n"));
    ASSERT_TRUE(text.openError);
    EXPECT_EQ(text.openError->kind, MediaReadError::Kind::formatNotRecognised);
}

namespace {
struct Decoding {
    std::vector<float> samples;
    Status status = Status::more;
};

// Collects the whole track in one vector and keeps the final status beside it, so two runs can be
// compared in how they end as well as in what they deliver.
Decoding decodeAll(const QString& path, FFmpegAudioReader::Scan scan)
{
    Decoding decoding;
    FFmpegAudioReader reader(path, scan);
    while (decoding.status == Status::more)
        decoding.status = reader.read(decoding.samples, 16384);
    return decoding;
}
} // namespace

// The echo filter reads a call's tracks, fragmented MP4 files, several times
// from start to end. Read as reached, the demuxer is replaced along the way;
// the decoder must not notice, in a finished track (with its index of
// fragments at the end) or in one cut short by a crash (without it).
TEST(FFmpegAudioReader, ALongFragmentedTrackReadAsReachedDecodesToTheSameSamples)
{
    test::MediaFixtures media;
    const QString track = media.path("microphone.m4a");
    {
        // Eight minutes at 48 kHz: more packets than a demuxer is kept for.
        // Sound only from the fifth minute on, around where it is renewed
        // (silence encodes fast).
        QString error;
        const auto encoder = AacFileEncoder::create(track, 48000, &error);
        ASSERT_TRUE(encoder) << error.toStdString();
        // A fixed seed makes the noise the same in each run.
        std::mt19937 random(1);
        std::normal_distribution<float> noise(0, 0.1f);
        std::vector<float> second(48000);
        for (int s = 0; s < 8 * 60; ++s) {
            for (float& sample : second)
                sample = s < 4 * 60 ? 0.0f : noise(random) * float(s % 3 + 1);
            ASSERT_TRUE(encoder->write(second.data(), second.size()));
        }
        ASSERT_TRUE(encoder->finish());
    }
    // Drops the last tenth of the bytes and with it the index at the end. Were the bytes spread
    // evenly over the eight minutes, that would cost 48 seconds and leave 7 minutes 12 seconds,
    // still above the seven minutes required below.
    const QString cut = media.truncated("cut.m4a", track, QFileInfo(track).size() * 9 / 10);
    for (const QString& file : { track, cut }) {
        const Decoding whole = decodeAll(file, FFmpegAudioReader::Scan::whole);
        const Decoding reached = decodeAll(file, FFmpegAudioReader::Scan::asReached);
        // The cut file may end in another status than the complete one; what counts is that both
        // scan modes agree on it.
        EXPECT_EQ(reached.status, whole.status) << file.toStdString();
        // Without this lower bound two decodings that both stopped early would match and pass.
        EXPECT_GT(whole.samples.size(), std::size_t(7 * 60 * 16000)) << file.toStdString();
        // Compared exactly, with no tolerance: a decoder that lost its state at the renewal would
        // give slightly different samples there.
        EXPECT_TRUE(reached.samples == whole.samples) << file.toStdString();
    }
}
