// Resident memory of dictation and the transcription queue on one Parakeet
// model: the dictation engine alone, a queue job alone, or both at once (the
// dictation engine prepared and recognising while a queue job transcribes the
// same file). Run each mode in a process of its own and compare the peaks.
//
//   bench_shared_model_memory <dictation|queue|both> <Parakeet TDT model folder> <16 kHz mono 16-bit WAV>
//
// Prints the peak resident set (VmHWM) and the resident set once the work is
// done while both users still hold the model (VmRSS), in MiB.
#include "ProcessStatus.h"
#include "speech/engines/ParakeetASREngine.h"
#include "speech/engines/ParakeetFileTranscriber.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace mivato;

namespace {
// The samples of a canonical 44-byte-header PCM WAV, as sox writes it.
std::vector<float> wavSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll().mid(44);
    std::vector<float> samples(static_cast<size_t>(bytes.size()) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        std::int16_t value;
        std::memcpy(&value, bytes.constData() + 2 * i, 2);
        samples[i] = static_cast<float>(value) / 32768.0f;
    }
    return samples;
}

QCoro::Task<void> dictate(ASREngine& engine, std::vector<float> samples)
{
    auto preparing = engine.prepare();
    co_await preparing;
    auto recognising = engine.transcribe(std::move(samples), std::nullopt);
    const Transcript transcript = co_await recognising;
    std::printf("dictation: %d characters\n", static_cast<int>(transcript.text.size()));
}

QCoro::Task<void> transcribeFile(FileTranscribing& transcriber, QString wav)
{
    auto transcribing = transcriber.transcribe(wav, std::nullopt, {});
    const Transcript transcript = co_await transcribing;
    std::printf("queue: %d characters\n", static_cast<int>(transcript.text.size()));
}

QCoro::Task<void> run(QString mode, QString folder, QString wav)
{
    std::unique_ptr<ASREngine> engine;
    std::unique_ptr<FileTranscribing> transcriber;
    std::optional<QCoro::Task<void>> dictating, queueing;
    if (mode != QLatin1String("queue")) {
        engine = std::make_unique<ParakeetASREngine>(folder, ParakeetModelVersion::v3, ParakeetEncoderPrecision::int8);
        dictating.emplace(dictate(*engine, wavSamples(wav)));
    }
    if (mode != QLatin1String("dictation")) {
        transcriber = std::make_unique<ParakeetFileTranscriber>(
            folder, ParakeetModelVersion::v3, ParakeetEncoderPrecision::int8);
        queueing.emplace(transcribeFile(*transcriber, wav));
    }
    if (dictating)
        co_await *dictating;
    if (queueing)
        co_await *queueing;
    std::printf("%s: peak RSS %.1f MiB, RSS held %.1f MiB\n", qPrintable(mode), processStatusField("VmHWM:") / 1024.0,
        processStatusField("VmRSS:") / 1024.0);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <dictation|queue|both> <model folder> <wav>\n", argv[0]);
        return 2;
    }
    QCoro::waitFor(
        run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])));
    return 0;
}
