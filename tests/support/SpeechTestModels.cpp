/*
 * Makes test inputs by running the Python generators and ffmpeg as child processes, writing WAV
 * bytes directly and computing samples in memory. Failures are reported through gtest, and the two
 * functions that run a process also return false so the caller can stop. speechLikeSignal()
 * produces samples at the rate writeWav() puts in its header.
 */
#include "support/SpeechTestModels.h"

#include "base/SpeechSampleRate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mivato::test {
bool runModelGenerator(const QString& script, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/usr/bin/python3"),
        QStringList { QDir(QStringLiteral(MIVATO_SOURCE_DIR "/scripts/models")).filePath(script) } + arguments);
    // The exit status is checked too, because the exit code means nothing after a crash.
    const bool ok
        = process.waitForFinished(300'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(ok) << script.toStdString() << ": " << process.readAll().toStdString();
    return ok;
}

void writeWav(const QString& path, const std::vector<float>& samples)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    QByteArray out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36: 16,000
    // samples give 32,000 data bytes and 32,036 here.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(speechSampleRate);
    u32(speechSampleRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    // Clamping first makes loud samples saturate instead of wrapping in 16 bits: 1.5 becomes
    // 32767.
    for (float s : samples)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    QFile file(path);
    // ASSERT_TRUE returns from this function only; the caller carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(out), out.size());
}

bool writeSilentFlac(const QString& path, double seconds)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t", QString::number(seconds), "-c:a",
            "flac", path });
    const bool ok = process.waitForFinished(120'000) && process.exitCode() == 0;
    EXPECT_TRUE(ok) << process.readAll().toStdString();
    return ok;
}

std::vector<float> speechLikeSignal(double seconds, float amplitude)
{
    const auto count = static_cast<std::size_t>(seconds * speechSampleRate);
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / double(speechSampleRate);
        // At t = 1.3 s the phase is 0.1, inside the tone; at 1.7 s it is 0.5, in the quiet part.
        const double phase = std::fmod(t, 0.6);
        const double pitch = 180 + 120 * std::sin(t * 1.7);
        // The loudness factor swings between 0.2 and 1.0 three times a second, so the tone never
        // exceeds `amplitude`.
        samples[i] = phase < 0.4
            ? amplitude * static_cast<float>(std::sin(2 * M_PI * pitch * t) * (0.6 + 0.4 * std::sin(2 * M_PI * 3 * t)))
            : 0.001f * static_cast<float>(std::sin(2 * M_PI * 50 * t));
    }
    return samples;
}
} // namespace mivato::test
