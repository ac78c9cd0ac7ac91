#pragma once
// The request a dictation's capture makes, straight on libpulse on a context
// of its own: a record stream of 32-bit float samples at 16 kHz in fragments
// of the capture's size, with latency adjustment. The comparison side for the
// time from a press to the first samples.
#include "platform/audio/PulseRecordStream.h"

#include "BarePulseContext.h"

#include <chrono>
#include <pulse/pulseaudio.h>

class BareRecorder {
public:
    // Milliseconds from connecting a record stream on `source` to its first samples.
    double firstSamples(const char* source)
    {
        using Clock = std::chrono::steady_clock;
        struct Run {
            pa_threaded_mainloop* loop;
            bool gotSamples = false;
        } run { pulse_.loop() };
        const pa_sample_spec spec { PA_SAMPLE_FLOAT32LE, mivato::PulseRecordStream::sampleRate, 1 };
        pa_buffer_attr attributes { uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1),
            uint32_t(
                pa_usec_to_bytes(pa_usec_t(mivato::PulseRecordStream::fragmentSeconds * PA_USEC_PER_SEC), &spec)) };
        pa_threaded_mainloop_lock(pulse_.loop());
        const auto start = Clock::now();
        pa_stream* stream = pa_stream_new(pulse_.context(), "bench", &spec, nullptr);
        pa_stream_set_read_callback(
            stream,
            [](pa_stream* s, size_t, void* userdata) {
                auto* run = static_cast<Run*>(userdata);
                const void* data = nullptr;
                size_t bytes = 0;
                while (pa_stream_peek(s, &data, &bytes) == 0 && bytes > 0) {
                    if (data)
                        run->gotSamples = true;
                    pa_stream_drop(s);
                }
                pa_threaded_mainloop_signal(run->loop, 0);
            },
            &run);
        pa_stream_connect_record(stream, source, &attributes, PA_STREAM_ADJUST_LATENCY);
        while (!run.gotSamples)
            pa_threaded_mainloop_wait(pulse_.loop());
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        pa_threaded_mainloop_unlock(pulse_.loop());
        return elapsed;
    }

private:
    BarePulseContext pulse_;
};
