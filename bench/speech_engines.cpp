// Transcribes a WAV file with a model folder through the file transcriber
// adapter and through minimal direct calls of the recognition library, and
// prints load time and real-time factor of both (the ratio shows what the
// adapter adds).
//
//   bench_speech_engines <parakeet-tdt|parakeet-ctc|sensevoice|whisper> <model folder> <16 kHz mono WAV> [runs]
#include "SherpaOnnxCApi.h"
#include "speech/ModelDescriptor.h"
#include "speech/ParakeetFileTranscriber.h"
#include "speech/SenseVoiceFileTranscriber.h"
#include "speech/SherpaOnnxRecognizer.h"
#include "speech/SpeechModelFiles.h"
#include "speech/WhisperFileTranscriber.h"
#include "speech/WhisperRecognizer.h"

#include <QCoroTask>
#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <cstdio>
#include <memory>

using namespace mivato;
using Clock = std::chrono::steady_clock;

namespace {
double since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Figures {
    double load = 0;
    double best = 1e9; // fastest transcription of the file
};

Figures adapterRun(FileTranscribing& transcriber, const QString& wav, int runs)
{
    Figures figures;
    auto start = Clock::now();
    QCoro::waitFor(transcriber.transcribe(wav, std::nullopt, {})); // first call loads the model
    figures.load = since(start);
    for (int i = 0; i < runs; ++i) {
        start = Clock::now();
        const Transcript transcript = QCoro::waitFor(transcriber.transcribe(wav, std::nullopt, {}));
        figures.best = std::min(figures.best, since(start));
        if (i == 0)
            std::printf("  adapter text: %.60s\n", transcript.text.toUtf8().constData());
    }
    figures.load -= figures.best; // the first call also transcribed once
    return figures;
}

Figures directSherpa(const SherpaOnnxModelFiles& files, const SherpaOnnxWave* wave, int runs)
{
    Figures figures;
    auto start = Clock::now();
    auto recognizer = SherpaOnnxRecognizer::load(files);
    figures.load = since(start);
    for (int i = 0; i < runs; ++i) {
        start = Clock::now();
        recognizer->recognize(std::span(wave->samples, static_cast<std::size_t>(wave->num_samples)));
        figures.best = std::min(figures.best, since(start));
    }
    return figures;
}

Figures directWhisper(const QString& modelFile, const SherpaOnnxWave* wave, int runs)
{
    Figures figures;
    auto start = Clock::now();
    auto recognizer = WhisperRecognizer::load(modelFile);
    figures.load = since(start);
    const auto options = WhisperDecodingLogic::options(std::nullopt, true);
    for (int i = 0; i < runs; ++i) {
        start = Clock::now();
        recognizer->recognize(std::span(wave->samples, static_cast<std::size_t>(wave->num_samples)), options);
        figures.best = std::min(figures.best, since(start));
    }
    return figures;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <parakeet-tdt|parakeet-ctc|sensevoice|whisper> <model folder> <wav> [runs]\n",
                     argv[0]);
        return 2;
    }
    const QString kind = argv[1], folder = argv[2], wav = argv[3];
    const int runs = argc > 4 ? std::max(1, atoi(argv[4])) : 3;
    const SherpaOnnxWave* wave = SherpaOnnxReadWave(argv[3]);
    if (!wave) {
        std::fprintf(stderr, "cannot read %s (16-bit mono WAV)\n", argv[3]);
        return 1;
    }
    const double seconds = static_cast<double>(wave->num_samples) / wave->sample_rate;

    std::unique_ptr<FileTranscribing> adapter;
    Figures direct;
    try {
        if (kind == "whisper") {
            ModelDescriptor model = ModelDescriptor::catalogue()[3];
            model.componentPaths = {QDir(folder).entryList({"*.bin"}).value(0)};
            adapter = std::make_unique<WhisperFileTranscriber>(model, folder);
            direct = directWhisper(QDir(folder).filePath(model.componentPaths[0]), wave, runs);
        } else if (kind == "sensevoice") {
            adapter = std::make_unique<SenseVoiceFileTranscriber>(folder, SenseVoiceEncoderPrecision::int8);
            direct = directSherpa(SherpaOnnxModelFiles::senseVoice(folder, SenseVoiceEncoderPrecision::int8), wave, runs);
        } else {
            const auto version = kind == "parakeet-ctc" ? ParakeetModelVersion::tdtCtc110m : ParakeetModelVersion::v3;
            adapter = std::make_unique<ParakeetFileTranscriber>(folder, version, ParakeetEncoderPrecision::int8);
            direct = directSherpa(SherpaOnnxModelFiles::parakeet(folder, version, ParakeetEncoderPrecision::int8), wave,
                                  runs);
        }
        const Figures viaAdapter = adapterRun(*adapter, wav, runs);
        std::printf("%s on %.1f s of audio, best of %d runs\n", argv[1], seconds, runs);
        std::printf("  direct : load %.3f s, transcription %.3f s, RTF %.4f\n", direct.load, direct.best,
                    direct.best / seconds);
        std::printf("  adapter: load %.3f s, transcription %.3f s, RTF %.4f\n", viaAdapter.load, viaAdapter.best,
                    viaAdapter.best / seconds);
        std::printf("  adapter / direct transcription time: %.3f\n", viaAdapter.best / direct.best);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
    SherpaOnnxFreeWave(wave);
    return 0;
}
