#include "calls/AcousticEchoCanceller.h"

#include "base/Log.h"
#include "base/SpeechSampleRate.h"
#include "calls/EchoSuppressionLogic.h"
#include "platform/audio/TrackWriter.h"
#include "platform/media/FFmpegAudioReader.h"

#include <QFile>
#include <algorithm>

namespace mivato {
namespace {
constexpr std::size_t chunkFrames = 16384;
constexpr std::size_t maximumSamples = std::size_t(AcousticEchoCanceller::maximumSeconds * speechSampleRate);
} // namespace

std::optional<std::vector<float>> AcousticEchoCanceller::readMonoSamples(const QString& file)
{
    FFmpegAudioReader reader(file);
    if (reader.error() || reader.duration() > maximumSeconds)
        return std::nullopt;
    std::vector<float> samples;
    // Grown by doubling, a two-hour track would briefly need three times its size.
    if (reader.duration() > 0)
        samples.reserve(std::min(maximumSamples, std::size_t(reader.duration() * sampleRate)) + chunkFrames);
    for (;;) {
        const auto status = reader.read(samples, chunkFrames);
        // A fragmented track may declare no length; its decoded length counts.
        if (samples.size() > maximumSamples || status == FFmpegAudioReader::ReadStatus::failed)
            return std::nullopt;
        if (status == FFmpegAudioReader::ReadStatus::end)
            break;
    }
    if (samples.empty())
        return std::nullopt;
    return samples;
}

bool AcousticEchoCanceller::writeCleanTrack(const std::vector<float>& samples, const QString& file)
{
    if (samples.empty())
        return false;
    QFile::remove(file);
    QString error;
    const auto writer = TrackWriter::create(file, sampleRate, &error);
    if (!writer) {
        qCCritical(log::echoCancellation).noquote()
            << QStringLiteral("запись очищенной дорожки не удалась: %1").arg(error);
        return false;
    }
    for (std::size_t at = 0; at < samples.size(); at += chunkFrames) {
        const auto end = samples.begin() + long(std::min(samples.size(), at + chunkFrames));
        writer->append(std::vector<float>(samples.begin() + long(at), end), sampleRate);
    }
    writer->close();
    if (writer->failed()) {
        qCCritical(log::echoCancellation).noquote()
            << QStringLiteral("запись очищенной дорожки не удалась: %1").arg(file);
        return false;
    }
    return true;
}

std::optional<QString> AcousticEchoCanceller::cleanMicrophoneTrack(
    const QString& microphoneFile, const QString& systemFile, const QString& outputFile) const
{
    const auto microphone = readMonoSamples(microphoneFile);
    if (!microphone)
        return std::nullopt;
    const auto system = readMonoSamples(systemFile);
    if (!system)
        return std::nullopt;
    const auto delay = EchoSuppressionLogic::estimateDelay(*microphone, *system, sampleRate);
    if (!delay) {
        qCDebug(log::echoCancellation).noquote()
            << QStringLiteral("эхо в микрофонной дорожке не обнаружено — чистка не требуется");
        return std::nullopt;
    }
    const auto clean = EchoSuppressionLogic::suppress(*microphone, *system, *delay);
    if (!clean) {
        // The filter did not take the far side out: the recording as made is
        // better than a re-encoded copy of it.
        qCDebug(log::echoCancellation).noquote()
            << QStringLiteral("эхо не подавлено: очистка не уменьшила эхо, остаётся исходная дорожка");
        return std::nullopt;
    }
    if (!writeCleanTrack(*clean, outputFile)) {
        qCCritical(log::echoCancellation).noquote() << QStringLiteral("не удалось записать очищенную дорожку");
        return std::nullopt;
    }
    qCDebug(log::echoCancellation).noquote()
        << QStringLiteral("эхо подавлено, задержка %1 мс").arg(long(double(*delay) / sampleRate * 1000));
    return outputFile;
}
} // namespace mivato
