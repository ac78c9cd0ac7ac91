#include "platform/audio/TrackWriter.h"
#include "base/SpeechSampleRate.h"
#include "platform/media/FFmpegAudioReader.h"
#include "support/TempHome.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <numbers>
#include <thread>

using namespace mivato;

namespace {
std::vector<float> sine(double seconds, double rate, double frequency = 440, float amplitude = 0.5f)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    return samples;
}

// Appends in 10 ms hand-offs, as the capture's I/O thread does.
void feed(TrackWriter& writer, const std::vector<float>& samples, double rate)
{
    const auto step = static_cast<std::size_t>(rate / 100);
    for (std::size_t at = 0; at < samples.size(); at += step) {
        const std::size_t end = std::min(samples.size(), at + step);
        writer.append(std::vector<float>(samples.begin() + long(at), samples.begin() + long(end)), rate);
    }
}

struct Decoded {
    bool ok = false;
    std::vector<float> samples; // 16 kHz
    double seconds() const { return double(samples.size()) / speechSampleRate; }
    double rms() const
    {
        double sum = 0;
        for (float s : samples)
            sum += double(s) * s;
        return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
    }
};

Decoded decode(const QString& path)
{
    Decoded result;
    FFmpegAudioReader reader(path);
    if (reader.error())
        return result;
    for (;;) {
        const auto status = reader.read(result.samples, 16384);
        if (status == FFmpegAudioReader::ReadStatus::end) {
            result.ok = true;
            return result;
        }
        if (status == FFmpegAudioReader::ReadStatus::failed)
            return result;
    }
}

QString probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name,channels,sample_rate"), QStringLiteral("-of"),
            QStringLiteral("default=noprint_wrappers=1"), path });
    ffprobe.waitForFinished(30000);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}
} // namespace

TEST(TrackWriter, SamplesAppendedFromAnotherThreadBecomeAMonoAacTrackOfTheSameLength)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.m4a"));
    QString error;
    auto writer = TrackWriter::create(path, 48000, &error);
    ASSERT_TRUE(writer) << error.toStdString();
    EXPECT_EQ(writer->sourceRate(), 48000);
    EXPECT_EQ(test::fileMode(path), 0600u); // whatever the umask lets through

    const auto tone = sine(3.0, 48000);
    std::thread io([&] { feed(*writer, tone, 48000); });
    io.join();
    writer->close();
    writer->append(sine(1.0, 48000), 48000); // after close: dropped without a trace
    writer->close();

    EXPECT_EQ(probe(path), QStringLiteral("codec_name=aac\nsample_rate=48000\nchannels=1"));
    const Decoded decoded = decode(path);
    ASSERT_TRUE(decoded.ok);
    EXPECT_NEAR(decoded.seconds(), 3.0, 0.05);
    EXPECT_NEAR(decoded.rms(), 0.5 / std::sqrt(2.0), 0.05);
}

TEST(TrackWriter, ConvertsFromTheSourceRateAfterTheOutputChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("microphone.m4a"));
    QString error;
    auto writer = TrackWriter::create(path, 48000, &error);
    ASSERT_TRUE(writer);
    feed(*writer, sine(1.0, 48000), 48000);
    writer->setSourceRate(16000);
    feed(*writer, sine(2.0, 16000), writer->sourceRate());
    writer->close();
    const Decoded decoded = decode(path);
    ASSERT_TRUE(decoded.ok);
    EXPECT_NEAR(decoded.seconds(), 3.0, 0.05);
    EXPECT_NEAR(decoded.rms(), 0.5 / std::sqrt(2.0), 0.05);
}

TEST(TrackWriter, RefusedRatesAndUncreatableFilesAreReported)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(TrackWriter::create(dir.filePath(QStringLiteral("a.m4a")), 1000, &error));
    EXPECT_EQ(error, QStringLiteral("unsupported sample rate 1000.0"));
    EXPECT_FALSE(TrackWriter::create(dir.filePath(QStringLiteral("a.m4a")), 44100.5, &error));
    EXPECT_EQ(error, QStringLiteral("unsupported sample rate 44100.5"));
    error.clear();
    EXPECT_FALSE(TrackWriter::create(dir.filePath(QStringLiteral("missing/a.m4a")), 48000, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TrackWriter, AWriteTheFileRefusesMarksTheWriterFailedAndLaterSamplesAreDropped)
{
    QTemporaryDir dir;
    QString error;
    auto failing = TrackWriter::create(dir.filePath(QStringLiteral("failing.m4a")), 48000, &error);
    ASSERT_TRUE(failing);
    feed(*failing, sine(2.5, 48000), 48000);
    failing->failWritesForTesting();
    EXPECT_FALSE(failing->failed());
    feed(*failing, sine(2.0, 48000), 48000); // the first fragment that reaches the file fails
    failing->failWritesForTesting(); // waits until the queued appends are through
    EXPECT_TRUE(failing->failed());
    const qint64 sizeAtFailure = QFile(dir.filePath(QStringLiteral("failing.m4a"))).size();
    feed(*failing, sine(2.0, 48000), 48000);
    failing->close();
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("failing.m4a"))).size(), sizeAtFailure);
    // What reached the file before the failure still decodes.
    const Decoded decoded = decode(dir.filePath(QStringLiteral("failing.m4a")));
    EXPECT_GT(decoded.seconds(), 1.5);
    EXPECT_LT(decoded.seconds(), 3.0);
}

// A recording in progress when the application ends (or crashes) must stay
// readable: the file carries its audio in fragments and needs no trailer.
TEST(TrackWriter, AFileCutInHalfStillDecodesToAboutHalf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.m4a"));
    QString error;
    auto writer = TrackWriter::create(path, 48000, &error);
    ASSERT_TRUE(writer);
    feed(*writer, sine(10.0, 48000), 48000);
    writer->close();

    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile half(dir.filePath(QStringLiteral("half.m4a")));
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(bytes.left(bytes.size() / 2));
    half.close();

    const MediaInspection inspection = FFmpegAudioReader::inspect(half.fileName());
    EXPECT_FALSE(inspection.openError);
    EXPECT_TRUE(inspection.hasAudioTrack);
    FFmpegAudioReader reader(half.fileName());
    ASSERT_FALSE(reader.error());
    std::vector<float> samples;
    while (reader.read(samples, 16384) == FFmpegAudioReader::ReadStatus::more) { }
    EXPECT_NEAR(double(samples.size()) / speechSampleRate, 5.0, 1.2);
}

// The echo filter makes a clean track much faster than the encoder takes it:
// the queue holds the producer back instead of growing, and every sample
// handed over reaches the file, as with a writer that was never held up.
TEST(TrackWriter, AProducerAheadOfTheEncoderWaitsForRoomAndNothingIsLost)
{
    QTemporaryDir dir;
    const auto tone = sine(15.0, 16000); // more than the queue takes
    constexpr std::size_t handOff = 1600;
    const auto handOver = [&](TrackWriter& writer, std::atomic<std::size_t>& handedOver) {
        for (std::size_t at = 0; at < tone.size(); at += handOff) {
            writer.append(std::vector<float>(tone.begin() + long(at), tone.begin() + long(at + handOff)), 16000);
            ++handedOver;
        }
    };
    QString error;
    const QString path = dir.filePath(QStringLiteral("microphone-clean.m4a"));
    auto writer = TrackWriter::create(path, 16000, &error);
    ASSERT_TRUE(writer);
    const auto resume = writer->stallForTesting();
    std::atomic<std::size_t> handedOver = 0;
    std::thread producer([&] { handOver(*writer, handedOver); });
    const auto fitting = std::size_t(16000 * TrackWriter::queueLimitSeconds) / handOff;
    for (int i = 0; i < 10000 && handedOver < fitting; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Long enough for a producer that is not held back to hand over the rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(handedOver.load(), fitting);
    resume();
    producer.join();
    writer->close();
    EXPECT_FALSE(writer->failed());

    const QString unhindered = dir.filePath(QStringLiteral("unhindered.m4a"));
    auto reference = TrackWriter::create(unhindered, 16000, &error);
    ASSERT_TRUE(reference);
    std::atomic<std::size_t> ignored = 0;
    handOver(*reference, ignored);
    reference->close();
    const Decoded decoded = decode(path);
    ASSERT_TRUE(decoded.ok);
    EXPECT_NEAR(decoded.seconds(), 15.0, 0.15); // the encoder's padding aside
    EXPECT_TRUE(decoded.samples == decode(unhindered).samples);
}

namespace {
// Writes for a while and is then killed without any chance to finish the file.
[[noreturn]] void writeAndGetKilled(const QString& path)
{
    QString error;
    auto writer = TrackWriter::create(path, 48000, &error);
    if (!writer)
        std::_Exit(3);
    feed(*writer, sine(4.0, 48000), 48000);
    // Let the writer thread reach the file with its fragments.
    QThread::msleep(1500);
    std::raise(SIGKILL);
    std::_Exit(4);
}
} // namespace

TEST(TrackWriter, AWriterKilledMidRecordingLeavesAReadableFile)
{
    // The death test runs this body again in a fresh process; the path has to be the same there.
    static QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("MIVATO_KILLED_WRITER_FILE"))
        qputenv("MIVATO_KILLED_WRITER_FILE", dir.filePath(QStringLiteral("killed.m4a")).toUtf8());
    const QString path = qEnvironmentVariable("MIVATO_KILLED_WRITER_FILE");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(writeAndGetKilled(path), ::testing::KilledBySignal(SIGKILL), "");

    const Decoded decoded = decode(path);
    EXPECT_TRUE(decoded.ok);
    // Everything but the last unfinished fragment.
    EXPECT_GT(decoded.seconds(), 2.5);
    EXPECT_LE(decoded.seconds(), 4.05);
}
