/*
 * Checks which media files are admitted for transcription and which reason is given for the
 * others, then the list of supported file types. The probe helper waits for the asynchronous
 * inspection, so each test compares a finished outcome. An outcome is either an acceptance with
 * duration and channel count or a rejection with one reason.
 */
#include "speech/decoding/MediaProbe.h"
#include "platform/media/FFmpegAudioReader.h"
#include "speech/decoding/SupportedMediaTypes.h"
#include "support/AwaitTask.h"
#include "support/MediaFixtures.h"

#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mivato;
using test::MediaFixtures;

namespace mivato {
// GoogleTest finds this overload by argument-dependent lookup, so it must live in the namespace of
// MediaProbeOutcome. It makes failed comparisons readable.
void PrintTo(const MediaProbeOutcome& outcome, std::ostream* out)
{
    if (const auto* accepted = outcome.acceptance())
        *out << "accepted(" << accepted->duration << " s, " << accepted->channelCount << " channels)";
    else
        *out << "rejected(" << static_cast<int>(*outcome.rejection()) << ")";
}
} // namespace mivato

namespace {
const QStringList encryption { "-encryption_scheme", "cenc-aes-ctr", "-encryption_key",
    "00112233445566778899aabbccddeeff", "-encryption_kid", "0123456789abcdef0123456789abcdef" };

// Blocks until the inspection task has finished, which lets plain tests use its result directly.
MediaProbeOutcome probe(const QString& path)
{
    return test::run(MediaProbe::inspect(path));
}
} // namespace

TEST(MediaProbe, AcceptsAudioWithItsDurationAndChannelCount)
{
    // Declared first so that the fixtures outlive each probe of a file they made.
    MediaFixtures media;
    const QString stereo = media.tone("stereo.wav", "3", 44100, 2);
    const auto wav = probe(stereo);
    ASSERT_TRUE(wav.isAccepted());
    // WAV stores its exact length, 132300 frames / 44100 Hz = 3.0, so equality holds. AAC adds
    // padding, which is why the M4A below gets a tolerance.
    EXPECT_EQ(*wav.acceptance(), (MediaProbeOutcome::Accepted { 3.0, 2 }));

    const auto m4a = probe(media.ffmpeg("stereo.m4a", { "-i", stereo, "-c:a", "aac" }));
    ASSERT_TRUE(m4a.isAccepted());
    EXPECT_NEAR(m4a.acceptance()->duration, 3.0, 0.05);
    EXPECT_EQ(m4a.acceptance()->channelCount, 2u);

    // Unlike decoding, admission does not look at the length.
    const QByteArray emptyWav = QByteArray::fromHex("52494646240000005741564566"
                                                    "6d7420100000000100010080"
                                                    "3e0000007d0000020010006461746100000000");
    EXPECT_EQ(probe(media.file("empty.wav", emptyWav)), MediaProbeOutcome::accepted(0, 1));
}

TEST(MediaProbe, RejectsEachKindOfUnusableFileWithItsReason)
{
    MediaFixtures media;
    const QByteArray text = "Shopping list\nmilk, bread, apples\n";
    const QString speech = media.speech("speech.wav", "Protected words.");
    const QString tone = media.tone("tone.wav", "4", 44100, 2);
    const QString indexLast = media.ffmpeg("index-last.m4a", { "-i", tone, "-c:a", "aac" });
    // Input and codec options are kept together without an audio stream, so the same list serves
    // the plain and the encrypted video.
    const QStringList video { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", "-c:v", "mpeg4" };
    // The reason follows the content, not the extension. Text named .m4a is an unsupported format,
    // while a real M4A without its index is still recognised as one and counts as damaged. A
    // missing file shares that reason, since it cannot be read either.
    const struct {
        const char* name;
        QString path;
        MediaRejection rejection;
    } cases[] = {
        { "text named .wav", media.file("list.wav", text), MediaRejection::unsupportedFormat },
        { "text named .mp3", media.file("list.mp3", text), MediaRejection::unsupportedFormat },
        { "text named .m4a", media.file("list.m4a", text), MediaRejection::unsupportedFormat },
        { "video without audio", media.ffmpeg("silent.mp4", video), MediaRejection::noAudioTrack },
        { "encrypted audio", media.ffmpeg("encrypted.m4a", QStringList { "-i", speech, "-c:a", "aac" } + encryption),
            MediaRejection::protectedContent },
        // Protection is checked before the audio track.
        { "encrypted video without audio", media.ffmpeg("encrypted.mp4", video + encryption),
            MediaRejection::protectedContent },
        { "M4A cut before its index", media.truncated("cut.m4a", indexLast, QFileInfo(indexLast).size() / 2),
            MediaRejection::damaged },
        { "missing file", media.path("gone.wav"), MediaRejection::damaged },
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(probe(file.path), MediaProbeOutcome::rejected(file.rejection));
    }
}

TEST(MediaProbe, ReadErrorKindsMapToRejections)
{
    // Only the kind selects the rejection; the message is free text from the reader. A format that
    // is not recognised and a file that cannot be read must stay apart.
    EXPECT_EQ(MediaProbe::rejection({ MediaReadError::Kind::formatNotRecognised, "Invalid data" }),
        MediaRejection::unsupportedFormat);
    EXPECT_EQ(
        MediaProbe::rejection({ MediaReadError::Kind::unreadable, "Permission denied" }), MediaRejection::damaged);
}

TEST(SupportedMediaTypes, ExtensionsKeepFirstSeenOrderWithoutDuplicates)
{
    // The second type repeats "y" and "x" around the new "z". Only "z" is added, at the end,
    // giving x, y, z.
    const QList<MediaType> types { { "a", "audio/a", { "x", "y" } }, { "b", "audio/b", { "y", "z", "x" } } };
    EXPECT_EQ(supportedMediaFileExtensions(types), (QStringList { "x", "y", "z" }));

    const QStringList extensions = supportedMediaFileExtensions();
    // removeDuplicates() changes the list in place and returns how many entries it removed, so it
    // runs on a copy and must return 0.
    EXPECT_EQ(QStringList(extensions).removeDuplicates(), 0);
    // "m4a" is declared by MPEG-4 audio (second type) and again by the M4A type.
    EXPECT_EQ(supportedMediaTypes().size(), 8);
    // The position is fixed by the first mention, so exactly one extension may come before it.
    // Adding an extension to the first type would shift this index.
    EXPECT_EQ(extensions.indexOf("m4a"), 1);
    for (const char* extension : { "mp3", "m4a", "mov", "mp4", "wav", "aiff", "ogg", "opus" })
        EXPECT_TRUE(extensions.contains(extension)) << extension;
}
