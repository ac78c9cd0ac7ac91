/*
 * Plays a looped tone into the server's default sink until stopped. startLocked() builds one
 * second of interleaved tone, connects a playback stream and waits for it to become ready; from
 * then on the write callback refills it from the loop. lock_ guards playing_ and is taken before
 * the client's loop lock, which guards the stream. playing_ is set only after a successful start,
 * so a failed one can simply be tried again.
 */
#include "platform/audio/OutputKeepAlive.h"

#include "base/Log.h"
#include "platform/audio/KeepAliveTone.h"
#include "platform/audio/PulseDeviceQueries.h"

#include <pulse/pulseaudio.h>
#include <vector>

namespace mivato {
namespace {
constexpr pa_usec_t bufferMicroseconds = 100000;
} // namespace

// Must keep its address while the stream lives, because the callbacks hold a raw pointer to it.
// Moving the owning unique_ptr does not change that address.
struct OutputKeepAlive::Playing {
    PulseClient* client = nullptr;
    pa_stream* stream = nullptr;
    QByteArray sink;
    std::vector<float> loop; // one second, interleaved
    std::size_t position = 0; // in bytes

    static void writable(pa_stream* stream, size_t bytes, void* userdata)
    {
        auto* self = static_cast<Playing*>(userdata);
        const std::size_t total = self->loop.size() * sizeof(float);
        const auto* data = reinterpret_cast<const char*>(self->loop.data());
        while (bytes > 0) {
            // Writes at most up to the end of the loop, then wraps. With a 384000-byte loop at
            // position 380000, a request for 10000 bytes becomes writes of 4000 and 6000.
            const std::size_t chunk = std::min(bytes, total - self->position);
            // With no free callback given, libpulse copies the data, so the loop can be reused at
            // once.
            if (pa_stream_write(stream, data + self->position, chunk, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            self->position = (self->position + chunk) % total;
            bytes -= chunk;
        }
    }

    // Wakes the wait in startLocked(), which then looks at the stream state again.
    static void stateChanged(pa_stream*, void* userdata) { static_cast<Playing*>(userdata)->client->wake(); }

    // Under the loop lock.
    void release()
    {
        if (!stream)
            return;
        // The callbacks are removed first, so none can reach this object once it is destroyed.
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY)
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }
};

OutputKeepAlive::OutputKeepAlive(std::shared_ptr<PulseClient> client)
    : client_(std::move(client))
{
}

OutputKeepAlive::~OutputKeepAlive()
{
    stop();
}

void OutputKeepAlive::start()
{
    std::lock_guard lock(lock_);
    startLocked();
}

void OutputKeepAlive::stop()
{
    std::lock_guard lock(lock_);
    stopLocked();
}

// The stream is opened with PA_STREAM_DONT_MOVE, so it does not follow a new default sink;
// starting again looks the default up afresh.
void OutputKeepAlive::restart()
{
    stop();
    start();
}

bool OutputKeepAlive::isPlaying() const
{
    std::lock_guard lock(lock_);
    return playing_ != nullptr;
}

QByteArray OutputKeepAlive::sinkName() const
{
    std::lock_guard lock(lock_);
    return playing_ ? playing_->sink : QByteArray();
}

// The caller holds lock_. The stream is released under the loop lock before the memory its
// callbacks use is freed.
void OutputKeepAlive::stopLocked()
{
    if (!playing_)
        return;
    {
        PulseClient::Lock loopLock(*client_);
        playing_->release();
    }
    playing_.reset();
}

// The caller holds lock_. A start while playing keeps the present stream, and each failure is
// logged and leaves playing_ null.
void OutputKeepAlive::startLocked()
{
    if (playing_)
        return;
    const auto sink = defaultSinkNow(*client_);
    if (!sink || sink->rate == 0 || sink->channels == 0) {
        qCCritical(log::callRecording).noquote() << QStringLiteral("keepAlive: нулевой формат вывода");
        return;
    }
    const std::vector<float> tone = keepAliveTone(int64_t(sink->rate), double(sink->rate));
    if (tone.empty()) {
        qCCritical(log::callRecording).noquote() << QStringLiteral("keepAlive: буфер не собрался");
        return;
    }
    auto playing = std::make_unique<Playing>();
    playing->client = client_.get();
    playing->sink = sink->name;
    // Each tone sample is repeated for every channel: with two channels, sample 3 lands at indices
    // 6 and 7.
    playing->loop.resize(tone.size() * sink->channels);
    for (std::size_t i = 0; i < tone.size(); ++i)
        for (std::size_t c = 0; c < sink->channels; ++c)
            playing->loop[i * sink->channels + c] = tone[i];

    QString failure;
    {
        PulseClient::Lock loopLock(*client_);
        pa_context* context = client_->context();
        const pa_sample_spec spec { PA_SAMPLE_FLOAT32LE, sink->rate, sink->channels };
        pa_channel_map map;
        // The extending variant also gives a map for channel counts without a default layout, by
        // adding auxiliary channels.
        pa_channel_map_init_extend(&map, sink->channels, PA_CHANNEL_MAP_DEFAULT);
        playing->stream = context ? pa_stream_new(context, "Call recording keep-alive", &spec, &map) : nullptr;
        if (!playing->stream) {
            failure = context ? QString::fromUtf8(pa_strerror(pa_context_errno(context)))
                              : QStringLiteral("not connected to the audio server");
        } else {
            // Set before connecting, so that no state change or first write request is missed.
            pa_stream_set_state_callback(playing->stream, &Playing::stateChanged, playing.get());
            pa_stream_set_write_callback(playing->stream, &Playing::writable, playing.get());
            // A short buffer: with the server's two-second default the sink
            // renders, and its monitor delivers, in two-second bursts.
            pa_buffer_attr attributes;
            // The value -1 leaves these sizes to the server; only the target length is fixed.
            attributes.maxlength = attributes.prebuf = attributes.minreq = attributes.fragsize = uint32_t(-1);
            // For 48000 Hz stereo floats, 100 ms is 4800 frames of 8 bytes, or 38400 bytes.
            attributes.tlength = uint32_t(pa_usec_to_bytes(bufferMicroseconds, &spec));
            if (pa_stream_connect_playback(playing->stream, sink->name.constData(), &attributes,
                    pa_stream_flags_t(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY), nullptr, nullptr)
                < 0) {
                failure = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
            } else {
                // Failure and termination end the wait too; a refused stream would never become
                // ready.
                client_->waitFor([&] {
                    const pa_stream_state_t state = pa_stream_get_state(playing->stream);
                    return state == PA_STREAM_READY || state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
                });
                if (pa_stream_get_state(playing->stream) != PA_STREAM_READY)
                    failure = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
            }
            // Done inside this scope because release() needs the loop lock.
            if (!failure.isEmpty())
                playing->release();
        }
    }
    if (!failure.isEmpty()) {
        qCCritical(log::callRecording).noquote()
            << QStringLiteral("Не удалось завести сигнал пробуждения тапа: %1").arg(failure);
        return;
    }
    qCInfo(log::callRecording).noquote() << QStringLiteral("keepAlive: сигнал пошёл, %1 Гц, %2 кан.")
                                                .arg(double(sink->rate), 0, 'f', 6)
                                                .arg(sink->channels);
    playing_ = std::move(playing);
}
} // namespace mivato
