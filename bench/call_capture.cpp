// Two costs of call recording on the running sound server:
// 1. Start-up: from ProcessTapRecorder::start() to its first buffer
//    (onCaptureBegan), against two bare libpulse record streams opened at once
//    on the same sources (the default sink's monitor and the default source),
//    timed until both have delivered samples. Runs alternate; medians and
//    their ratio (ours over bare).
// 2. Encoding: the CPU time TrackWriter spends per second of audio on a
//    minute of 48 kHz mono PCM, against the ffmpeg command encoding the same
//    PCM with the same settings (native aac, 32 kbit/s, fragmented MP4).
//
//   scripts/test-env.sh build/bench/bench_call_capture [runs]   (default 10)
#include "platform/audio/ProcessTapRecorder.h"
#include "platform/audio/PulseClient.h"
#include "platform/audio/TrackWriter.h"

#include "BarePulseContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pulse/pulseaudio.h>
#include <random>
#include <sys/resource.h>
#include <vector>

using namespace mivato;

namespace {
using Clock = std::chrono::steady_clock;

// An even count gives the upper middle value, not the mean of the two: the default 10 runs give
// index 5, the sixth smallest. No values give 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The context is connected once, when the object is made, so the measured times cover opening
// streams and not reaching the server.
class BareRecorder {
public:
    // Milliseconds from connecting both streams to samples from both.
    double firstSamplesOfBoth(const char* monitor, const char* microphone)
    {
        // One per stream, so a callback marks its own side. The flags can be plain bools because
        // the callbacks run with the loop's lock held, and the waiting thread reads them under
        // that lock.
        struct Side {
            pa_threaded_mainloop* loop;
            bool got = false;
        } sides[2] { { pulse_.loop() }, { pulse_.loop() } };
        const pa_sample_spec spec { PA_SAMPLE_FLOAT32LE, 48000, 1 };
        // Held until both streams are released. pa_threaded_mainloop_wait gives the lock up while
        // it sleeps, which is when the callbacks get to run.
        pa_threaded_mainloop_lock(pulse_.loop());
        const auto start = Clock::now();
        pa_stream* streams[2];
        const char* sources[2] = { monitor, microphone };
        for (int i = 0; i < 2; ++i) {
            streams[i] = pa_stream_new(pulse_.context(), "bench", &spec, nullptr);
            pa_stream_set_read_callback(
                streams[i],
                [](pa_stream* s, size_t, void* userdata) {
                    auto* side = static_cast<Side*>(userdata);
                    const void* data = nullptr;
                    size_t bytes = 0;
                    // Empties the stream's buffer. Zero bytes means nothing is left, and then
                    // there is nothing to drop. Null data with a byte count is a hole in the
                    // recording: it has to be dropped too, but doesn't count as samples.
                    while (pa_stream_peek(s, &data, &bytes) == 0 && bytes > 0) {
                        side->got = side->got || data;
                        pa_stream_drop(s);
                    }
                    pa_threaded_mainloop_signal(side->loop, 0);
                },
                &sides[i]);
            pa_stream_connect_record(streams[i], sources[i], nullptr, PA_STREAM_ADJUST_LATENCY);
        }
        // A signal may come from either stream, or from a callback that found just a hole, so both
        // flags are checked again after each wake-up.
        while (!sides[0].got || !sides[1].got)
            pa_threaded_mainloop_wait(pulse_.loop());
        const double elapsed = millisecondsSince(start);
        for (pa_stream* stream : streams) {
            // The callbacks point into `sides` on this stack frame, so they are detached while the
            // lock is still held, before the frame goes away.
            pa_stream_set_read_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
        pa_threaded_mainloop_unlock(pulse_.loop());
        return elapsed;
    }

private:
    BarePulseContext pulse_;
};

// CPU time summed over the process's threads, so encoding on a worker thread would be counted and
// sleeping is not. 1 s and 500000000 ns give 1.5.
double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// User plus system time of children that have ended and been waited for. A child still running
// adds nothing, so read this after the wait.
double childCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that isn't a number, and the lower bound turns that, or a negative
    // count, into one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    auto client = std::make_shared<PulseClient>();
    if (!client->waitUntilReady(5)) {
        std::fprintf(stderr, "no PulseAudio server\n");
        return 1;
    }
    QTemporaryDir folder;
    BareRecorder bare;
    ProcessTapRecorder recorder(client);
    // The main thread sleeps and polls this without turning an event loop, so the callback has to
    // come from start() itself or from another thread; hence the atomic.
    std::atomic<bool> began = false;
    recorder.onCaptureBegan = [&](double, std::vector<StartupPhase>) { began = true; };
    std::vector<double> ours, baseline;
    for (int run = 0; run < runs; ++run) {
        baseline.push_back(bare.firstSamplesOfBoth("spk.monitor", "vmic"));
        // Cleared before start(), since clearing it afterwards could wipe out a buffer that had
        // already arrived and leave the loop below waiting.
        began = false;
        const auto start = Clock::now();
        recorder.start(QStringLiteral("bench"), [&](CaptureTrack track) { return folder.filePath(fileNameOf(track)); });
        while (!began)
            QThread::usleep(200);
        // Polling at 200 us steps can add roughly that much to the figure. The time is taken
        // before stop(), so teardown stays out of it.
        ours.push_back(millisecondsSince(start));
        recorder.stop();
    }
    std::printf("start-up, %d runs\n", runs);
    std::printf("ProcessTapRecorder start() -> first buffer:   median %.1f ms\n", median(ours));
    std::printf("bare libpulse, both streams -> samples of both: median %.1f ms\n", median(baseline));
    std::printf("ratio (ours / bare): %.2f\n\n", median(ours) / median(baseline));

    // A minute of speech-like noise at 48 kHz.
    const double seconds = 60;
    // 60 s at 48000 samples is 2,880,000 floats. The fixed seed below repeats the same noise from
    // run to run.
    std::vector<float> pcm(std::size_t(seconds * 48000));
    std::mt19937 random(3);
    std::normal_distribution<float> noise(0, 0.1f);
    // Blocks of 4800 samples last 100 ms, and the first of every three is silent: samples 0 to
    // 4799 are zero, 4800 to 14399 are noise, then the pattern repeats.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = noise(random) * float((i / 4800) % 3 != 0);
    const QString raw = folder.filePath(QStringLiteral("pcm.f32"));
    {
        // The enclosing block closes the file on leaving, which flushes it before ffmpeg reads it.
        QFile file(raw);
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(pcm.data()), qint64(pcm.size() * sizeof(float)));
    }
    QString error;
    // The span runs from create() through close(), so set-up and whatever encoding is finished on
    // closing are part of the cost.
    const double cpuBefore = processCpuSeconds();
    auto writer = TrackWriter::create(folder.filePath(QStringLiteral("writer.m4a")), 48000, &error);
    // The minute divides into 6000 full buffers; the std::min keeps the last one inside the data
    // if the length stops being a multiple of 480.
    for (std::size_t at = 0; at < pcm.size(); at += 480) // 10 ms buffers, as the capture delivers them
        writer->append(
            std::vector<float>(pcm.begin() + long(at), pcm.begin() + long(std::min(pcm.size(), at + 480))), 48000);
    writer->close();
    const double writerCpu = processCpuSeconds() - cpuBefore;

    // execute() returns after ffmpeg has ended, so its time is in the second reading. Subtracting
    // the first removes children that ended earlier. The figure includes ffmpeg's own start and
    // reading the raw file.
    const double childBefore = childCpuSeconds();
    QProcess::execute(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
            QStringLiteral("f32le"), QStringLiteral("-ar"), QStringLiteral("48000"), QStringLiteral("-ac"),
            QStringLiteral("1"), QStringLiteral("-i"), raw, QStringLiteral("-c:a"), QStringLiteral("aac"),
            QStringLiteral("-b:a"), QStringLiteral("32k"), QStringLiteral("-movflags"),
            QStringLiteral("+frag_keyframe+empty_moov+default_base_moof"), QStringLiteral("-frag_duration"),
            QStringLiteral("1000000"), folder.filePath(QStringLiteral("ffmpeg.m4a")) });
    const double ffmpegCpu = childCpuSeconds() - childBefore;
    std::printf("encoding a minute of 48 kHz mono to AAC 32 kbit/s\n");
    // CPU seconds over seconds of audio, times 1000: 0.6 s spent on the minute prints as 10 ms.
    std::printf("TrackWriter: %.2f ms CPU per second of audio\n", writerCpu / seconds * 1000);
    std::printf("ffmpeg:      %.2f ms CPU per second of audio\n", ffmpegCpu / seconds * 1000);
    std::printf("ratio (ours / ffmpeg): %.2f\n", writerCpu / ffmpegCpu);
    return 0;
}
