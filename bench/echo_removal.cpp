// Echo removal on a synthetic call with a known echo path: the far side and
// the user talk in alternating stretches, and the microphone hears the far
// side again 120 ms later through a short decaying room response at -8 dB;
// the user is 14 dB below the far side, since the delay search reads the
// envelopes of the whole call and a loud user in turns of their own hides it.
// Prints, for our filter and for speexdsp's echo canceller with its residual
// suppressor on the same input, the real-time factor (processing time over
// audio time) and the echo return loss enhancement over the stretches where
// only the far side talks (10·log10 of microphone power over output power).
// With "memory" it instead cleans a two-hour call and prints the peak
// resident memory of the process.
//
//   build/bench/bench_echo_removal [minutes]     (default 10)
//   build/bench/bench_echo_removal memory
#include "calls/EchoSuppressionLogic.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>
#include <sys/resource.h>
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
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "memory") == 0) {
        const Call call = makeCall(7200);
        rusage before {};
        getrusage(RUSAGE_SELF, &before);
        std::optional<std::vector<float>> clean;
        const double seconds
            = timed([&] { clean = EchoSuppressionLogic::suppress(call.microphone, call.far, int(echoDelay)); });
        rusage after {};
        getrusage(RUSAGE_SELF, &after);
        std::printf("2-hour call: %.1f s to clean, peak resident memory %.0f MiB (inputs alone %.0f MiB)\n", seconds,
            double(after.ru_maxrss) / 1024, double(before.ru_maxrss) / 1024);
        return clean ? 0 : 1;
    }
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
