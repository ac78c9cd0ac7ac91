#include "calls/AcousticEchoCanceller.h"

#include "base/Log.h"
#include "calls/DecodedTrackFile.h"
#include "calls/EchoDelaySearch.h"
#include "calls/EchoSuppressionPasses.h"
#include "platform/audio/TrackWriter.h"

#include <QFile>

namespace mivato {
std::optional<std::vector<float>> AcousticEchoCanceller::readMonoSamples(const QString& file)
{
    std::vector<float> samples;
    const bool read
        = SampleTrack::readBlocks(DecodedTrackFile(file, maximumSeconds), [&](std::span<const float> block) {
              samples.insert(samples.end(), block.begin(), block.end());
              return true;
          });
    if (!read || samples.empty())
        return std::nullopt;
    return samples;
}

std::optional<QString> AcousticEchoCanceller::cleanMicrophoneTrack(
    const QString& microphoneFile, const QString& systemFile, const QString& outputFile) const
{
    // Each pass decodes the tracks anew: a long call is never held in memory.
    const DecodedTrackFile microphone(microphoneFile, maximumSeconds);
    const DecodedTrackFile system(systemFile, maximumSeconds);
    const auto search = EchoDelaySearch::find(microphone, system, sampleRate);
    if (!search.readable)
        return std::nullopt;
    if (!search.delay) {
        qCDebug(log::echoCancellation).noquote()
            << QStringLiteral("эхо в микрофонной дорожке не обнаружено — чистка не требуется");
        return std::nullopt;
    }

    // The clean track is encoded while it is made; the writer's bounded queue
    // holds the filter back when it runs ahead of the encoder. Whether the
    // track is any good is known only at its end.
    QFile::remove(outputFile);
    QString error;
    const auto writer = TrackWriter::create(outputFile, sampleRate, &error);
    const auto outcome = EchoSuppressionPasses::run(
        microphone, system, search.microphoneCount, *search.delay, [&](std::span<const float> block) {
            if (writer)
                writer->append(std::vector<float>(block.begin(), block.end()), sampleRate);
        });
    if (writer)
        writer->close();
    if (outcome != EchoSuppressionPasses::Outcome::accepted) {
        QFile::remove(outputFile);
        // The filter did not take the far side out: the recording as made is
        // better than a re-encoded copy of it.
        if (outcome == EchoSuppressionPasses::Outcome::rejected)
            qCDebug(log::echoCancellation).noquote()
                << QStringLiteral("эхо не подавлено: очистка не уменьшила эхо, остаётся исходная дорожка");
        return std::nullopt;
    }
    if (!writer || writer->failed()) {
        qCCritical(log::echoCancellation).noquote()
            << QStringLiteral("запись очищенной дорожки не удалась: %1").arg(writer ? outputFile : error);
        qCCritical(log::echoCancellation).noquote() << QStringLiteral("не удалось записать очищенную дорожку");
        return std::nullopt;
    }
    qCDebug(log::echoCancellation).noquote()
        << QStringLiteral("эхо подавлено, задержка %1 мс").arg(long(double(*search.delay) / sampleRate * 1000));
    return outputFile;
}
} // namespace mivato
