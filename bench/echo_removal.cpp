// Echo removal on a synthetic call with a known echo path: the far side and
// the user talk in alternating stretches, and the microphone hears the far
// side again 120 ms later through a short decaying room response at -8 dB;
// the user is 14 dB below the far side, since the delay search reads the
// envelopes of the whole call and a loud user in turns of their own hides it.
// Prints, for our filter and for speexdsp's echo canceller with its residual
// suppressor on the same input, the real-time factor (processing time over
// audio time) and the echo return loss enhancement over the stretches where
// only the far side talks (10·log10 of microphone power over output power).
//
// With "memory" it measures the application's path instead, for a 10-minute
// and a 2-hour call (7182 s): the two tracks are written as the capture writes them
// (48 kHz mono AAC), then each figure comes from a fresh process of its own,
// so no figure carries another's peak or the generator's:
//   inputs alone  what the two tracks take decoded whole (16 kHz floats), as
//                 the resident size they add to a process that reads them;
//   app path      the peak resident size of a process that cleans the call
//                 with AcousticEchoCanceller from the two files to the clean
//                 file, and how long it took.
// The last line is the ratio of the two peaks (2 h over 10 min).
//
//   build/bench/bench_echo_removal [minutes]     (default 10)
//   build/bench/bench_echo_removal memory
#include "ProcessStatus.h"
#include "calls/AcousticEchoCanceller.h"
#include "calls/EchoSuppressionLogic.h"
#include "platform/audio/TrackWriter.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>
#include <vector>

using namespace mivato;

namespace {
constexpr int rate = 16000;
constexpr std::size_t echoDelay = 1920; // 120 ms

struct Call {
    std::vector<float> far, microphone;
    std::vector<bool> farOnly; // per sample: only the far side talks
};

// Bursts of noise shaped like syllables inside talk stretches of 6 s, the two
// sides taking turns with a 1 s overlap now and then.
Call makeCall(double seconds)
{
    const std::size_t n = std::size_t(seconds * rate);
    Call call { std::vector<float>(n), std::vector<float>(n), std::vector<bool>(n, false) };
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0, 0.1f);
    std::uniform_real_distribution<double> length(0.15, 0.4);
    std::vector<float> near(n);
    const auto talk = [&](std::vector<float>& into, double from, double to) {
        for (double t = from; t < to;) {
            const double burst = length(random);
            for (std::size_t i = std::size_t(t * rate); i < std::min(n, std::size_t(std::min(to, t + burst) * rate));
                 ++i)
                into[i] = noise(random);
            t += burst + length(random) * 0.5;
        }
    };
    for (double t = 0; t < seconds; t += 12) {
        talk(call.far, t, std::min(seconds, t + 6));
        talk(near, t + 6.5, std::min(seconds, t + 12));
        for (std::size_t i = std::size_t(t * rate); i < std::min(n, std::size_t((t + 6) * rate)); ++i)
            call.farOnly[i] = i > std::size_t((t + 0.5) * rate); // after the filter's first frames of the stretch
    }
    const float room[] = { 0.4f, 0.2f, -0.1f, 0.05f, 0.025f };
    for (std::size_t i = 0; i < n; ++i) {
        float echo = 0;
        for (std::size_t k = 0; k < 5; ++k)
            if (i >= echoDelay + k * 40)
                echo += room[k] * call.far[i - echoDelay - k * 40];
        call.microphone[i] = echo + 0.2f * near[i];
    }
    return call;
}

double erle(const Call& call, const std::vector<float>& output)
{
    double in = 0, out = 0;
    for (std::size_t i = 0; i < output.size(); ++i)
        if (call.farOnly[i]) {
            in += double(call.microphone[i]) * call.microphone[i];
            out += double(output[i]) * output[i];
        }
    return 10 * std::log10(in / std::max(out, 1e-20));
}

std::vector<float> speex(const Call& call)
{
    const int frame = 256;
    SpeexEchoState* echo = speex_echo_state_init(frame, 4096);
    SpeexPreprocessState* preprocess = speex_preprocess_state_init(frame, rate);
    int sampleRate = rate;
    speex_echo_ctl(echo, SPEEX_ECHO_SET_SAMPLING_RATE, &sampleRate);
    speex_preprocess_ctl(preprocess, SPEEX_PREPROCESS_SET_ECHO_STATE, echo);
    std::vector<float> output(call.microphone.size(), 0.0f);
    std::vector<spx_int16_t> mic(frame), far(frame), out(frame);
    const auto toShort = [](float v) { return spx_int16_t(std::clamp(v * 32767.0f, -32768.0f, 32767.0f)); };
    for (std::size_t at = 0; at + frame <= output.size(); at += frame) {
        for (int i = 0; i < frame; ++i) {
            mic[std::size_t(i)] = toShort(call.microphone[at + std::size_t(i)]);
            far[std::size_t(i)] = toShort(call.far[at + std::size_t(i)]);
        }
        speex_echo_cancellation(echo, mic.data(), far.data(), out.data());
        speex_preprocess_run(preprocess, out.data());
        for (int i = 0; i < frame; ++i)
            output[at + std::size_t(i)] = float(out[std::size_t(i)]) / 32767.0f;
    }
    speex_preprocess_state_destroy(preprocess);
    speex_echo_state_destroy(echo);
    return output;
}

template <typename Work> double timed(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The capture's file rate; the generator's 16 kHz samples are converted on the way in, as after a device change.
constexpr double trackRate = 48000;

// Child: the call of `minutes` as the two track files in `folder`.
int writeCall(double minutes, const QString& folder)
{
    const Call call = makeCall(minutes * 60);
    const std::pair<const char*, const std::vector<float>*> tracks[]
        = { { "microphone.m4a", &call.microphone }, { "system.m4a", &call.far } };
    for (const auto& [name, samples] : tracks) {
        QString error;
        const auto writer = TrackWriter::create(folder + "/" + name, trackRate, &error);
        if (!writer) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        constexpr std::size_t handOff = rate / 10;
        for (std::size_t at = 0; at < samples->size(); at += handOff)
            writer->append(std::vector<float>(samples->begin() + long(at),
                               samples->begin() + long(std::min(samples->size(), at + handOff))),
                rate);
        writer->close();
        if (writer->failed())
            return 1;
    }
    return 0;
}

// Child: the resident size the two tracks add when decoded whole, in KiB.
int decodeInputs(const QString& folder)
{
    const long before = processStatusField("VmRSS:");
    const auto microphone = AcousticEchoCanceller::readMonoSamples(folder + "/microphone.m4a");
    const auto system = AcousticEchoCanceller::readMonoSamples(folder + "/system.m4a");
    const long after = processStatusField("VmRSS:");
    std::printf("%ld\n", after - before);
    return microphone && system ? 0 : 1;
}

// Child: the application's clean-up of the call; resident size before, peak (KiB), seconds, whether it cleaned.
int cleanCall(const QString& folder)
{
    const long before = processStatusField("VmRSS:");
    std::optional<QString> clean;
    const double seconds = timed([&] {
        clean = AcousticEchoCanceller().cleanMicrophoneTrack(
            folder + "/microphone.m4a", folder + "/system.m4a", folder + "/" + AcousticEchoCanceller::cleanFileName);
    });
    std::printf("%ld %ld %.1f %d\n", before, processStatusField("VmHWM:"), seconds, clean ? 1 : 0);
    return 0;
}

// Runs this program again with `arguments` and returns the numbers of its one line of output.
std::vector<double> child(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        std::exit(1);
    }
    std::vector<double> values;
    for (const QByteArray& field : process.readAllStandardOutput().simplified().split(' '))
        if (!field.isEmpty())
            values.push_back(field.toDouble());
    return values;
}

int measureMemory(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Just under two hours: a call of exactly 7200 s is, with the encoder's
    // padding, past the longest the canceller takes; and the fine delay search
    // reads 3 s in the middle of the call, which at 7182 s falls where the far
    // side talks.
    const std::pair<const char*, double> calls[] = { { "10 min", 10 }, { "2 h", 7182.0 / 60 } };
    double peaks[2] = {};
    std::printf("%-8s %14s %22s %14s %10s\n", "call", "inputs alone", "app path: before clean", "peak", "clean");
    for (int i = 0; i < 2; ++i) {
        QTemporaryDir folder;
        const QString path = folder.path();
        child({ QStringLiteral("write-call"), QString::number(calls[i].second), path });
        const double inputs = child({ QStringLiteral("decode-inputs"), path }).at(0);
        const auto clean = child({ QStringLiteral("clean-call"), path });
        peaks[i] = clean.at(1);
        std::printf("%-8s %10.0f MiB %18.0f MiB %10.0f MiB %8.1f s%s\n", calls[i].first, inputs / 1024,
            clean.at(0) / 1024, clean.at(1) / 1024, clean.at(2), clean.at(3) > 0 ? "" : " (no clean track)");
        std::fflush(stdout);
    }
    std::printf("peak ratio 2 h / 10 min: %.2f\n", peaks[1] / peaks[0]);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "memory") == 0)
        return measureMemory(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], "write-call") == 0)
        return writeCall(std::atof(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc > 2 && std::strcmp(argv[1], "decode-inputs") == 0)
        return decodeInputs(QString::fromLocal8Bit(argv[2]));
    if (argc > 2 && std::strcmp(argv[1], "clean-call") == 0)
        return cleanCall(QString::fromLocal8Bit(argv[2]));
    const double minutes = argc > 1 ? std::atof(argv[1]) : 10;
    const Call call = makeCall(minutes * 60);
    const double audio = minutes * 60;

    std::optional<int> delay;
    std::optional<std::vector<float>> ours;
    const double ourSeconds = timed([&] {
        delay = EchoSuppressionLogic::estimateDelay(call.microphone, call.far, rate);
        if (delay)
            ours = EchoSuppressionLogic::suppress(call.microphone, call.far, *delay);
    });
    std::vector<float> theirs;
    const double speexSeconds = timed([&] { theirs = speex(call); });

    std::printf("%.0f-minute call, echo at %zu samples (found %d)\n", minutes, echoDelay, delay.value_or(-1));
    if (!ours) {
        std::printf("our filter: the guard kept the microphone track\n");
        return 1;
    }
    std::printf("ours (delay search + two sweeps): real-time factor %.4f, ERLE %.1f dB\n", ourSeconds / audio,
        erle(call, *ours));
    std::printf("speexdsp (filter 256 ms + residual suppression): real-time factor %.4f, ERLE %.1f dB\n",
        speexSeconds / audio, erle(call, theirs));
    std::printf("time ratio (ours / speexdsp): %.2f\n", ourSeconds / speexSeconds);
    return 0;
}
