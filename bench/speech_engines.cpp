// Transcribes a WAV file with a model folder through the file transcriber
// adapter and through minimal direct calls of the recognition library, and
// prints load time and real-time factor of both (the ratio shows what the
// adapter adds).
//
//   bench_speech_engines <parakeet-tdt|parakeet-ctc|sensevoice|whisper> <model folder> <16 kHz mono WAV> [runs]
//   [threads]
//
// `threads` sets the sherpa-onnx recogniser's inference threads of the direct
// side (0 or absent: the recogniser's own rule, which the adapter always
// uses), to compare thread counts; Whisper ignores it.
//
// Both sides do the same work from the same starting point, the way the
// libraries' own command-line tools work: load the model, read the WAV file
// from disk, transcribe it. The direct side reads the file with a minimal
// RIFF reader, the adapter through its media decoder. Keep the file under
// 30 s: the adapters cut longer files into windows, the direct call does not.
//
// Each run starts from nothing on both sides (a fresh recogniser on a fresh
// thread, a fresh adapter with its own worker), loads the model, then
// transcribes the file twice: the first transcription includes the
// libraries' first-run warm-up, the second is the transcription alone. Each
// figure is timed on its own, never as a difference of two timings: when a
// decode falls back to sampling, two passes over the same file do different
// amounts of work, and a load computed as "first pass less second pass" came
// out negative. The direct side times its load() call; the adapter loads
// inside its first call, so it is handed a file it cannot read, which fails
// only after the model is loaded (SenseVoice reads the file first, so it gets
// a 0.1 s silent file instead, whose one tiny window is counted in its load).
// The figures are the medians of the runs.
#include "base/SpeechSampleRate.h"
#include "speech/decoding/MediaWindowReader.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/InferenceThreads.h"
#include "speech/engines/ParakeetFileTranscriber.h"
#include "speech/engines/SenseVoiceFileTranscriber.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/WhisperFileTranscriber.h"
#include "speech/engines/WhisperRecognizer.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/SpeechModelFiles.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace mivato;
using Clock = std::chrono::steady_clock;

namespace {
double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::uint32_t le32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}

std::uint16_t le16(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// 16-bit PCM, mono, 16 kHz only, as the libraries' example programs read it.
std::vector<float> readWav(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    char header[12];
    if (!file.read(header, 12) || std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        throw std::runtime_error(std::string("not a WAV file: ") + path);
    bool formatSeen = false;
    for (char chunk[8]; file.read(chunk, 8);) {
        const std::uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char format[16];
            if (size < 16 || !file.read(format, 16))
                break;
            if (le16(format) != 1 || le16(format + 2) != 1 || le32(format + 4) != speechSampleRate
                || le16(format + 14) != 16)
                throw std::runtime_error(std::string("not 16-bit mono 16 kHz PCM: ") + path);
            formatSeen = true;
            file.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0 && formatSeen) {
            std::vector<std::int16_t> pcm(size / 2);
            file.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
            pcm.resize(static_cast<std::size_t>(file.gcount()) / 2);
            std::vector<float> samples(pcm.size());
            std::transform(pcm.begin(), pcm.end(), samples.begin(), [](std::int16_t s) { return s / 32768.0f; });
            return samples;
        } else {
            file.seekg(size + (size & 1), std::ios::cur);
        }
    }
    throw std::runtime_error(std::string("no 16-bit mono 16 kHz PCM data in ") + path);
}

struct Run {
    double load = 0; // the model alone
    double first = 0; // the first transcription, warm-up included
    double transcription = 0; // the second transcription
    double total() const { return load + first; }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    std::vector<Run> runs;
    double total() const
    {
        return pick([](const Run& run) { return run.total(); });
    }
    double first() const
    {
        return pick([](const Run& run) { return run.first; });
    }
    double transcription() const
    {
        return pick([](const Run& run) { return run.transcription; });
    }
    double load() const
    {
        return pick([](const Run& run) { return run.load; });
    }

private:
    double pick(double (*field)(const Run&)) const
    {
        std::vector<double> values;
        for (const Run& run : runs)
            values.push_back(field(run));
        return median(values);
    }
};

// `load` builds the recogniser, `transcribe` reads the file and recognises it.
template <typename Recognizer>
Run directRun(const std::function<std::unique_ptr<Recognizer>()>& load,
    const std::function<QString(const Recognizer&)>& transcribe, QString* text)
{
    Run run;
    const auto start = Clock::now();
    const auto recognizer = load();
    run.load = since(start);
    const auto first = Clock::now();
    *text = transcribe(*recognizer);
    run.first = since(first);
    const auto again = Clock::now();
    transcribe(*recognizer);
    run.transcription = since(again);
    return run;
}

// `loadTrigger` is a file whose transcription ends right after the model is
// loaded (see the top of this file).
// The failure is caught inside the coroutine: QCoro::waitFor() never returns
// when the awaited task throws. Returns why loading failed, if it did.
QCoro::Task<std::optional<QString>> loadThrough(FileTranscribing& transcriber, QString loadTrigger)
{
    try {
        auto loading = transcriber.transcribe(loadTrigger, std::nullopt, {});
        co_await loading;
    } catch (const FileTranscribingError& error) {
        if (error.kind() == FileTranscribingError::Kind::prepareFailed)
            co_return error.detail;
    }
    co_return std::nullopt;
}

Run adapterRun(FileTranscribing& transcriber, const QString& loadTrigger, const QString& wav, QString* text)
{
    Run run;
    const auto start = Clock::now();
    if (const std::optional<QString> failure = QCoro::waitFor(loadThrough(transcriber, loadTrigger)))
        throw std::runtime_error(failure->toStdString());
    run.load = since(start);
    const auto first = Clock::now();
    *text = QCoro::waitFor(transcriber.transcribe(wav, std::nullopt, {})).text;
    run.first = since(first);
    const auto again = Clock::now();
    QCoro::waitFor(transcriber.transcribe(wav, std::nullopt, {}));
    run.transcription = since(again);
    return run;
}

// 0.1 s of silence, 16-bit mono PCM at the speech rate.
void writeSilentWav(const QString& path)
{
    const std::uint32_t count = speechSampleRate / 10, dataSize = count * 2;
    std::ofstream file(path.toStdString(), std::ios::binary);
    const auto put32 = [&](std::uint32_t v) {
        const char b[4] = { char(v), char(v >> 8), char(v >> 16), char(v >> 24) };
        file.write(b, 4);
    };
    const auto put16 = [&](std::uint16_t v) {
        const char b[2] = { char(v), char(v >> 8) };
        file.write(b, 2);
    };
    file.write("RIFF", 4);
    put32(36 + dataSize);
    file.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(speechSampleRate);
    put32(speechSampleRate * 2);
    put16(2);
    put16(16);
    file.write("data", 4);
    put32(dataSize);
    const std::vector<char> zeros(dataSize, 0);
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

QString sherpaTranscribe(const SherpaOnnxRecognizer& recognizer, const char* wav)
{
    const std::vector<float> samples = readWav(wav);
    return recognizer.recognize(samples).text;
}

QString whisperTranscribe(const WhisperRecognizer& recognizer, const char* wav, const WhisperDecodingOptions& options)
{
    const std::vector<float> samples = readWav(wav);
    QByteArray text;
    for (const WhisperSegment& segment : recognizer.recognize(samples, options))
        text += segment.text;
    return QString::fromUtf8(text);
}

// Reading the file alone, through each side's reader: the part of the gap
// that is decoding rather than recognition.
double readingTime(const std::function<void()>& read, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        read();
        times.push_back(since(start));
    }
    return median(times);
}

void printRow(const char* side, const Figures& figures, double seconds)
{
    std::printf("  %-7s: load %.3f s, first transcription %.3f s, transcription %.3f s, RTF %.4f, load + first "
                "transcription %.3f s\n",
        side, figures.load(), figures.first(), figures.transcription(), figures.transcription() / seconds,
        figures.total());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The libraries' load notes go to debug logging; printing them would be timed too.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (argc < 4) {
        std::fprintf(stderr,
            "usage: %s <parakeet-tdt|parakeet-ctc|sensevoice|whisper> <model folder> <wav> [runs] [threads]\n",
            argv[0]);
        return 2;
    }
    const QString kind = argv[1], folder = argv[2], wav = argv[3];
    const char* wavPath = argv[3];
    const int runs = argc > 4 ? std::max(1, atoi(argv[4])) : 3;
    const int threads = argc > 5 ? std::max(0, atoi(argv[5])) : 0;
    QTemporaryDir scratch;
    const QString unreadable = scratch.filePath("missing.wav"), silent = scratch.filePath("silent.wav");
    writeSilentWav(silent);
    QString loadTrigger = unreadable;

    try {
        const double seconds = static_cast<double>(readWav(wavPath).size()) / speechSampleRate;
        if (seconds > 30.0)
            std::printf("note: %.1f s is longer than one 30 s window; the adapter cuts it, the direct call does not\n",
                seconds);

        // Each side's way of starting from nothing.
        std::function<std::unique_ptr<FileTranscribing>()> makeAdapter;
        std::function<Run(QString*)> direct;
        if (kind == "whisper") {
            ModelDescriptor model = ModelDescriptor::catalogue()[3];
            model.components = { { QDir(folder).entryList({ "*.bin" }).value(0), std::nullopt, std::nullopt } };
            const QString modelFile = QDir(folder).filePath(model.components[0].path);
            // The adapter's own options (greedy, best of 5, temperature fallback,
            // word timestamps), so both sides take the same decode path:
            // whatever falls back on one side falls back on the other.
            const WhisperDecodingOptions options = WhisperDecodingLogic::options(std::nullopt, true);
            std::printf("whisper decoding on both sides: greedy best of %d, temperature %.1f + %.1f per fallback, "
                        "word timestamps %s\n",
                options.topK, options.temperature, options.temperatureIncrementOnFallback,
                options.wordTimestamps ? "on" : "off");
            std::printf("  (a window that falls back is sampled at a temperature above 0 and decodes differently "
                        "on every run; only a model that never falls back, like the generator's quiet variant, "
                        "gives both sides the same work)\n");
            makeAdapter = [model, folder] { return std::make_unique<WhisperFileTranscriber>(model, folder); };
            direct = [modelFile, wavPath, options](QString* text) {
                return directRun<WhisperRecognizer>([&] { return WhisperRecognizer::load(modelFile); },
                    [&](const WhisperRecognizer& recognizer) {
                        return whisperTranscribe(recognizer, wavPath, options);
                    },
                    text);
            };
        } else {
            SherpaOnnxModelFiles files;
            if (kind == "sensevoice") {
                makeAdapter = [folder] {
                    return std::make_unique<SenseVoiceFileTranscriber>(folder, SenseVoiceEncoderPrecision::int8);
                };
                loadTrigger = silent;
                files = SherpaOnnxModelFiles::senseVoice(folder, SenseVoiceEncoderPrecision::int8);
            } else if (kind == "parakeet-tdt" || kind == "parakeet-ctc") {
                const auto version
                    = kind == "parakeet-ctc" ? ParakeetModelVersion::tdtCtc110m : ParakeetModelVersion::v3;
                makeAdapter = [folder, version] {
                    return std::make_unique<ParakeetFileTranscriber>(folder, version, ParakeetEncoderPrecision::int8);
                };
                files = SherpaOnnxModelFiles::parakeet(folder, version, ParakeetEncoderPrecision::int8);
            } else {
                std::fprintf(stderr, "unknown engine %s\n", argv[1]);
                return 2;
            }
            direct = [files, wavPath, threads](QString* text) {
                return directRun<SherpaOnnxRecognizer>([&] { return SherpaOnnxRecognizer::load(files, threads); },
                    [&](const SherpaOnnxRecognizer& recognizer) { return sherpaTranscribe(recognizer, wavPath); },
                    text);
            };
        }

        // Alternate the sides so that drift in the machine's load hits both alike.
        Figures viaDirect, viaAdapter;
        QString directText, adapterText;
        for (int i = 0; i < runs; ++i) {
            // The direct side runs on a thread of its own, started afresh like a
            // command-line run. On the main thread, whisper.cpp's OpenMP team
            // would stay alive and spin after each call, slowing the adapter's
            // worker that runs next: a cost of the benchmark, not of either side.
            std::thread([&] { viaDirect.runs.push_back(direct(&directText)); }).join();
            const auto adapter = makeAdapter();
            viaAdapter.runs.push_back(adapterRun(*adapter, loadTrigger, wav, &adapterText));
        }

        std::printf("%s on %.1f s of audio, median of %d runs (each: load, read the WAV file, transcribe)\n", argv[1],
            seconds, runs);
        if (kind != "whisper")
            std::printf("  recogniser threads: direct %d, adapter %d\n", threads > 0 ? threads : inferenceThreadCount(),
                inferenceThreadCount());
        std::printf("  direct  text: %.60s\n", directText.toUtf8().constData());
        std::printf("  adapter text: %.60s\n", adapterText.toUtf8().constData());
        if (directText.trimmed() != adapterText.trimmed())
            std::printf("  note: the texts differ, so the two sides did not do the same work\n");
        printRow("direct", viaDirect, seconds);
        printRow("adapter", viaAdapter, seconds);
        std::printf("  adapter / direct: transcription %.3f, load + transcription %.3f\n",
            viaAdapter.transcription() / viaDirect.transcription(), viaAdapter.total() / viaDirect.total());
        const double rawRead = readingTime([&] { readWav(wavPath); }, runs);
        const double mediaRead = readingTime(
            [&] {
                MediaWindowReader reader(wav);
                AudioWindowStream windows = AudioWindowStream::quietCut(30 * speechSampleRate, 5 * speechSampleRate);
                reader.read(windows, {}, [](const AudioWindow&) {}, {});
            },
            runs);
        std::printf("  reading the file alone: direct %.4f s, adapter's media decoder %.4f s\n", rawRead, mediaRead);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
