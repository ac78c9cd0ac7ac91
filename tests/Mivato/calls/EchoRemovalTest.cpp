/*
 * Builds calls whose echo is known exactly, usually the far-end track added to the microphone 3200
 * samples later at half its level, and checks the stages that find and remove it. The first tests
 * work on vectors in memory: the Fourier transform, the delay estimate, the suppression and the
 * guard that accepts or refuses its result. The later ones give the canceller two files and expect
 * either a cleaned AAC file or no result and no file. The captured log tells apart the reasons for
 * which nothing was written.
 */
#include "calls/AcousticEchoCanceller.h"
#include "calls/EchoSuppressionLogic.h"
#include "calls/FourierTransform.h"
#include "platform/media/FFmpegAudioReader.h"

#include "SpeechLikeNoise.h"
#include "support/LogCapture.h"
#include "support/MediaFixtures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

using namespace mivato;
namespace Logic = mivato::EchoSuppressionLogic;

namespace {
constexpr int rate = 16000;

using test::speechLike;

// The result keeps the input's length: the first samples are silent and the last ones fall off the
// end. At 16 kHz a shift of 3200 puts sample 0 at 200 ms. A shift of 0 makes this a plain change
// of level, which several tests use.
std::vector<float> delayed(const std::vector<float>& samples, std::size_t by, float gain)
{
    std::vector<float> out(samples.size(), 0.0f);
    for (std::size_t i = 0; i + by < samples.size(); ++i)
        out[i + by] = gain * samples[i];
    return out;
}

// The result is as long as the first argument; a longer second one is cut off, a shorter one
// leaves the rest unchanged.
std::vector<float> sum(std::vector<float> a, const std::vector<float>& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        a[i] += b[i];
    return a;
}

double rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    // The default end is clamped to the real length, and an empty range gives 0 instead of a
    // division by zero.
    to = std::min(to, samples.size());
    double total = 0;
    for (std::size_t i = from; i < to; ++i)
        total += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(total / double(to - from)) : 0;
}

// A float WAV at 16 kHz.
QString writeWav(const QString& path, const std::vector<float>& samples)
{
    const quint32 dataBytes = quint32(samples.size()) * 4;
    QByteArray bytes("RIFF");
    const auto u32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto u16 = [&](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), 2);
    };
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(3); // IEEE float
    u16(1);
    u32(rate);
    // Bytes per second, then below it bytes per frame and bits per sample: one channel of 4-byte
    // floats gives 64000, 4 and 32. They have to change together with the format.
    u32(rate * 4);
    u16(4);
    u16(32);
    bytes.append("data");
    u32(dataBytes);
    bytes.append(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 4));
    QFile file(path);
    // ASSERT_TRUE can't be used here, as it returns without a value and this function returns the
    // path. The file is closed when it goes out of scope, so the samples are on disk before a
    // caller opens the path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QString probe(const QString& path)
{
    QProcess ffprobe;
    // ffprobe has to be found on the PATH. If it can't be started the result is empty, so the
    // comparison in the test fails.
    ffprobe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name,sample_rate,channels"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            path });
    ffprobe.waitForFinished();
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}
} // namespace

TEST(FourierTransformTest, TablesExistOnlyForPowersOfTwoAndTheTransformIsExact)
{
    EXPECT_FALSE(FourierTransform::make(1000));
    // 1 is a power of two as well, but is refused too.
    EXPECT_FALSE(FourierTransform::make(1));
    const auto t = FourierTransform::make(1024);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->cosine.size(), 512u);
    EXPECT_EQ(t->sine.size(), 512u);
    EXPECT_EQ(t->reversedIndices.size(), 1024u);
    // Indices are reversed over the 10 bits of 1024, so 0000000001 becomes 1000000000, which is
    // 512, and the other way round.
    EXPECT_EQ(t->reversedIndices[1], 512);
    EXPECT_EQ(t->reversedIndices[512], 1);
    EXPECT_FLOAT_EQ(t->sine[256], -1.0f); // sin(-π/2)

    // A cosine of bin 5 lands in bins 5 and 1019 only, and comes back.
    std::vector<float> re(1024), im(1024, 0.0f);
    for (int i = 0; i < 1024; ++i)
        re[std::size_t(i)] = float(std::cos(2 * std::numbers::pi * 5 * i / 1024));
    const auto original = re;
    t->transform(re, im, false);
    // A real cosine splits evenly between a bin and its mirror, 1024 - 5 = 1019, and the forward
    // direction doesn't scale, so each holds 1024 / 2 = 512.
    EXPECT_NEAR(re[5], 512, 1e-2);
    EXPECT_NEAR(re[1019], 512, 1e-2);
    EXPECT_NEAR(re[6], 0, 1e-2);
    // The transform works in place, so the inverse starts from the spectrum left in both vectors.
    // It has to divide by 1024 for the samples to return at their old level.
    t->transform(re, im, true);
    for (std::size_t i = 0; i < 1024; ++i)
        ASSERT_NEAR(re[i], original[i], 1e-5);
}

TEST(EchoSuppressionLogicTest, FindsTheDelayOfAnAttenuatedEchoUnderNearSpeech)
{
    const auto far = speechLike(8, 1);
    const auto near = delayed(speechLike(8, 2, 3, 8), 0, 0.5f);
    const auto microphone = sum(delayed(far, 3200, 0.5f), near);
    // The delay must be right to the sample, although the near voice is mixed in at the same gain
    // as the echo.
    EXPECT_EQ(Logic::estimateDelay(microphone, far, rate), 3200);
    // Below three seconds, or a silent far end: no delay.
    const std::vector<float> shortMic(microphone.begin(), microphone.begin() + 2 * rate);
    const std::vector<float> shortFar(far.begin(), far.begin() + 2 * rate);
    EXPECT_EQ(Logic::estimateDelay(shortMic, shortFar, rate), std::nullopt);
    // No delay is distinct from a delay of 0, which would be a usable answer.
    EXPECT_EQ(Logic::estimateDelay(microphone, std::vector<float>(far.size(), 0.0f), rate), std::nullopt);
}

TEST(EchoSuppressionLogicTest, SuppressionTakesOutTheEchoAndLeavesSpeechWhereTheFarEndIsQuiet)
{
    // The far side talks in the first half, the user in the second.
    const auto far = speechLike(12, 3, 0, 5);
    const auto near = speechLike(12, 4, 6.5, 12);
    const auto microphone = sum(delayed(far, 3200, 0.5f), near);
    const auto clean = Logic::suppress(microphone, far, 3200);
    ASSERT_TRUE(clean);
    ASSERT_EQ(clean->size(), microphone.size());
    // In this window the microphone holds nothing but echo, so whatever is left in the result is
    // residue. The window checked further down starts at 7 s, well after the echo has ended at 5.2
    // s.
    const std::size_t echoFrom = std::size_t(0.5 * rate), echoTo = std::size_t(5 * rate);
    EXPECT_LT(rms(*clean, echoFrom, echoTo), 0.1 * rms(microphone, echoFrom, echoTo)); // > 20 dB less
    // Where the far end is silent in both frames, the user passes unchanged.
    for (std::size_t i = std::size_t(7 * rate); i < std::size_t(11 * rate); ++i)
        ASSERT_NEAR((*clean)[i], microphone[i], 1e-4) << i;
}

TEST(EchoSuppressionLogicTest, AnInactiveFarEndLeavesEverySampleAsItWas)
{
    const auto microphone = speechLike(2, 5);
    const std::vector<float> far(microphone.size(), 0.0f);
    const Logic::Pass pass = Logic::makePass(microphone.size(), 0);
    // Both inputs get 512 zeros in front and must stay equally long. The output is in step with
    // the padded input, hence the offset of 512 in the comparison.
    std::vector<float> paddedMicrophone(512, 0.0f), paddedFar(512 + far.size(), 0.0f);
    paddedMicrophone.insert(paddedMicrophone.end(), microphone.begin(), microphone.end());
    auto state = Logic::makeFilterState();
    // This run's output is dropped, but its filter state goes on into the second run. With a
    // silent far end the state must not pick up anything that would alter the samples there.
    pass.run(paddedMicrophone, paddedFar, state, false);
    const auto out = pass.run(paddedMicrophone, paddedFar, state, true);
    for (std::size_t i = 0; i < microphone.size(); ++i)
        ASSERT_NEAR(out[512 + i], microphone[i], 1e-5);
    // The all-zero far end gives the guard nothing to go by.
    EXPECT_EQ(Logic::suppress(microphone, far, 0), std::nullopt);
}

TEST(EchoSuppressionLogicTest, TheGuardTakesOnlyAResultWithClearlyLessEchoThatIsNotLouder)
{
    const auto far = speechLike(6, 6);
    const auto near = speechLike(6, 7);
    const auto echoed = sum(far, near);
    // This result contains no echo at all, so only its level, three times the near voice, can get
    // it refused.
    const auto louderNear = delayed(near, 0, 3.0f);
    struct Case {
        const char* name;
        std::vector<float> microphone, result;
        bool accepted;
    };
    const std::vector<Case> cases {
        { "echo removed", echoed, near, true },
        { "microphone did not follow the far end", near, near, false },
        { "echo barely reduced", echoed, sum(delayed(far, 0, 0.95f), near), false },
        { "result louder than the microphone", echoed, louderNear, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Logic::guardAccepts(c.microphone, far, c.result), c.accepted) << c.name;
}

TEST(AcousticEchoCancellerTest, WritesTheCleanTrackAndNamesTheDelay)
{
    test::MediaFixtures media;
    const auto far = speechLike(10, 8, 0, 5);
    const auto microphone = sum(delayed(far, 3200, 0.5f), delayed(speechLike(10, 9, 6.5, 10), 0, 0.3f));
    const QString output = media.path(QStringLiteral("microphone-clean.m4a"));
    // The capture has to exist before the canceller runs, or its messages would be missed.
    test::LogCapture logs;
    const auto clean
        = AcousticEchoCanceller().cleanMicrophoneTrack(writeWav(media.path(QStringLiteral("mic.wav")), microphone),
            writeWav(media.path(QStringLiteral("sys.wav")), far), output);
    EXPECT_EQ(clean, output);
    // 3200 samples at 16000 per second are the 200 ms named in the message.
    EXPECT_EQ(logs.messages(QStringLiteral("echo-cancellation")),
        QStringList { QStringLiteral("эхо подавлено, задержка 200 мс") });
    EXPECT_EQ(probe(output), QStringLiteral("aac,16000,1"));
}

TEST(AcousticEchoCancellerTest, AnEchoTheFilterCannotTakeOutLeavesTheRecordingAsItIs)
{
    // Half of the echo is a linear copy, half a different sound with the same
    // rhythm: the delay is found, but no linear filter takes the rhythm out.
    test::MediaFixtures media;
    const auto far = speechLike(10, 10);
    std::vector<float> sameRhythm = far;
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0, 1);
    // The absolute value keeps the loudness of the far end at each moment, while the noise
    // replaces sign and waveform. Pauses stay silent, so both signals start and stop together. The
    // fixed seed repeats the same noise on each run.
    for (float& s : sameRhythm)
        s = std::abs(s) * noise(random);
    const auto microphone = sum(delayed(far, 3200, 0.5f), delayed(sameRhythm, 3200, 0.5f));
    const QString output = media.path(QStringLiteral("microphone-clean.m4a"));
    test::LogCapture logs;
    EXPECT_EQ(AcousticEchoCanceller().cleanMicrophoneTrack(writeWav(media.path(QStringLiteral("mic.wav")), microphone),
                  writeWav(media.path(QStringLiteral("sys.wav")), far), output),
        std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(output));
    const auto lines = logs.lines();
    // The count is asserted because the checks below read the first entry.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].type, QtDebugMsg); // info level: nothing went wrong
    EXPECT_TRUE(lines[0].message.startsWith(QStringLiteral("эхо не подавлено")));
}

TEST(AcousticEchoCancellerTest, MissingShortSilentOrOverlongTracksGiveNothing)
{
    test::MediaFixtures media;
    const QString speech = writeWav(media.path(QStringLiteral("speech.wav")), speechLike(8, 12));
    const QString output = media.path(QStringLiteral("out.m4a"));
    struct Case {
        const char* name;
        QString microphone, system;
        QString logged;
    };
    const QString noDelay = QStringLiteral("эхо в микрофонной дорожке не обнаружено — чистка не требуется");
    // An empty last field means that nothing may be logged at all. 7201 s is one second over the
    // limit; 8 kHz with one byte per sample keeps that file at about 58 MB. The 2.5 s tracks stay
    // under the three seconds that a delay estimate needs.
    const std::vector<Case> cases {
        { "missing", media.path(QStringLiteral("none.m4a")), speech, {} },
        { "not audio", media.file(QStringLiteral("junk.m4a"), "not audio at all"), speech, {} },
        { "over two hours",
            media.ffmpeg(QStringLiteral("long.wav"),
                { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("anullsrc=r=8000:cl=mono"), QStringLiteral("-t"), QStringLiteral("7201"),
                    QStringLiteral("-c:a"), QStringLiteral("pcm_u8") }),
            speech, {} },
        { "short", writeWav(media.path(QStringLiteral("short.wav")), speechLike(2.5, 14)),
            writeWav(media.path(QStringLiteral("short2.wav")), speechLike(2.5, 14)), noDelay },
        { "silent far end", speech, writeWav(media.path(QStringLiteral("silent.wav")), std::vector<float>(8 * rate)),
            noDelay },
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the messages of earlier ones out of the comparison.
        // The output path is shared, so a file left by one case would fail the later ones as well.
        test::LogCapture logs;
        EXPECT_EQ(AcousticEchoCanceller().cleanMicrophoneTrack(c.microphone, c.system, output), std::nullopt) << c.name;
        EXPECT_EQ(logs.messages(), c.logged.isEmpty() ? QStringList {} : QStringList { c.logged }) << c.name;
        EXPECT_FALSE(QFileInfo::exists(output)) << c.name;
    }
}

TEST(AcousticEchoCancellerTest, SpokenTracksInAacComeOutAsSixteenKilohertzMonoAac)
{
    test::MediaFixtures media;
    const QString far = media.speech(QStringLiteral("far.wav"),
        QStringLiteral("Good morning, thanks for joining the call. Let us go through the numbers for this quarter."));
    const QString near = media.speech(QStringLiteral("near.wav"), QStringLiteral("Sounds good, I am ready."));
    const QString system = media.ffmpeg(QStringLiteral("system.m4a"),
        { QStringLiteral("-i"), far, QStringLiteral("-ar"), QStringLiteral("16000"), QStringLiteral("-c:a"),
            QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("32k") });
    // The far voice is mixed in 200 ms late at half volume, the near voice from 7 s on. Without
    // normalize=0 amix would scale its inputs down, and the echo would no longer be at half level.
    const QString microphone = media.ffmpeg(QStringLiteral("microphone.m4a"),
        { QStringLiteral("-i"), far, QStringLiteral("-i"), near, QStringLiteral("-filter_complex"),
            QStringLiteral("[0]adelay=200,volume=0.5[e];[1]adelay=7000[n];[e][n]amix=inputs=2:normalize=0"),
            QStringLiteral("-ar"), QStringLiteral("16000"), QStringLiteral("-ac"), QStringLiteral("1"),
            QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("32k") });
    const QString output = media.path(QStringLiteral("microphone-clean.m4a"));
    test::LogCapture logs;
    ASSERT_EQ(AcousticEchoCanceller().cleanMicrophoneTrack(microphone, system, output), output)
        << logs.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(probe(output), QStringLiteral("aac,16000,1"));
    const auto written = AcousticEchoCanceller::readMonoSamples(output);
    const auto recorded = AcousticEchoCanceller::readMonoSamples(microphone);
    // Both reads must have succeeded before the sizes are taken.
    ASSERT_TRUE(written && recorded);
    // The tolerance is 1600 samples, about one and a half AAC frames of 1024.
    EXPECT_NEAR(double(written->size()), double(recorded->size()), 0.1 * rate); // encoder priming aside
}
