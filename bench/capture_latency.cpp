// How long a dictation waits for its first microphone samples: the time from
// MicrophoneCapture::start() to its onAudioFlowing callback, against a bare
// libpulse record stream with the same format and fragment size on the same
// source (from pa_stream_connect_record to its first read callback). Runs
// alternate; prints the median of each and their ratio (ours over bare).
// Both connect to the server once, before timing.
//
//   scripts/test-env.sh build/bench/bench_capture_latency [runs] [source]   (default 20, vmic)
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/PulseRecordStream.h"

#include "BareRecorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <qcoro/qcorotask.h>
#include <vector>

using namespace mivato;

namespace {
using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QByteArray source = argc > 2 ? QByteArray(argv[2]) : QByteArray("vmic");

    auto client = std::make_shared<PulseClient>();
    if (!client->waitUntilReady(5)) {
        std::fprintf(stderr, "no PulseAudio server\n");
        return 1;
    }
    MicrophoneCapture capture(client);
    QElapsedTimer waited;
    waited.start();
    while (capture.availableDevices().empty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    capture.selectDevice(QString::fromUtf8(source));
    BareRecorder bare;

    std::vector<double> ours;
    std::vector<double> baseline;
    for (int run = 0; run < runs; ++run) {
        baseline.push_back(bare.firstSamples(source.constData()));

        bool flowing = false;
        capture.onAudioFlowing = [&] { flowing = true; };
        const auto start = Clock::now();
        auto starting = capture.start();
        QCoro::waitFor(starting);
        while (!flowing)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        ours.push_back(millisecondsSince(start));
        auto finishing = capture.finish();
        QCoro::waitFor(finishing);
    }
    const double ourMedian = median(ours);
    const double bareMedian = median(baseline);
    std::printf(
        "source %s, %d runs, fragment %.0f ms\n", source.constData(), runs, PulseRecordStream::fragmentSeconds * 1000);
    std::printf("MicrophoneCapture start() -> onAudioFlowing: median %.1f ms (min %.1f, max %.1f)\n", ourMedian,
        *std::min_element(ours.begin(), ours.end()), *std::max_element(ours.begin(), ours.end()));
    std::printf("bare libpulse connect -> first read:          median %.1f ms (min %.1f, max %.1f)\n", bareMedian,
        *std::min_element(baseline.begin(), baseline.end()), *std::max_element(baseline.begin(), baseline.end()));
    std::printf("ratio (ours / bare): %.2f\n", bareMedian > 0 ? ourMedian / bareMedian : 0);
    return 0;
}
