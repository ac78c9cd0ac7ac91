/*
 * Records one source as 32-bit float samples and passes each fragment on as it arrives. Opening
 * holds the loop lock and waits until the stream is ready or has failed; after that libpulse
 * reports data, moves and failures on the loop thread. Pausing and closing first deliver what is
 * still buffered, so `samples` can also run on the thread that called them, with the lock held.
 */
#include "platform/audio/PulseRecordStream.h"

#include "platform/audio/PulseDeviceQueries.h"

#include <pulse/pulseaudio.h>

namespace mivato {
struct PulseRecordStream::Private {
    PulseClient* client = nullptr;
    pa_stream* stream = nullptr;
    Callbacks callbacks;
    // Set while open waits and once close begins, so that an end of the stream then does not reach
    // `failed`.
    bool closing = false;

    void deliverReadable()
    {
        while (pa_stream_readable_size(stream) > 0) {
            const void* data = nullptr;
            size_t bytes = 0;
            if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
                return;
            // A hole (no data but a length) carries no samples.
            if (data && callbacks.samples) {
                const pa_sample_spec* spec = pa_stream_get_sample_spec(stream);
                // The data belongs to libpulse until pa_stream_drop, so the callback has to copy
                // what it keeps. The last argument counts floats over all channels: 3840 bytes are
                // 960 floats, or 480 stereo frames.
                callbacks.samples(spec->rate, spec->channels, static_cast<const float*>(data), bytes / sizeof(float));
            }
            pa_stream_drop(stream);
        }
    }

    static void readable(pa_stream*, size_t, void* userdata) { static_cast<Private*>(userdata)->deliverReadable(); }

    static void stateChanged(pa_stream* stream, void* userdata)
    {
        auto* self = static_cast<Private*>(userdata);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if ((state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) && !self->closing && self->callbacks.failed)
            self->callbacks.failed(QString::fromUtf8(pa_strerror(pa_context_errno(pa_stream_get_context(stream)))));
        // Lets the wait in open look at the stream's state again.
        self->client->wake();
    }

    static void moved(pa_stream* stream, void* userdata)
    {
        auto* self = static_cast<Private*>(userdata);
        if (self->callbacks.moved)
            self->callbacks.moved(QString::fromUtf8(pa_stream_get_device_name(stream)));
    }
};

PulseRecordStream::PulseRecordStream(PulseClient& client, Callbacks callbacks)
    : d_(std::make_unique<Private>())
{
    d_->client = &client;
    d_->callbacks = std::move(callbacks);
}

std::unique_ptr<PulseRecordStream> PulseRecordStream::open(
    PulseClient& client, const QByteArray& source, Callbacks callbacks, QString* error, Start start)
{
    return open(client, source, sampleRate, "Dictation", std::move(callbacks), error, start);
}

std::unique_ptr<PulseRecordStream> PulseRecordStream::open(PulseClient& client, const QByteArray& source, uint32_t rate,
    const char* name, Callbacks callbacks, QString* error, Start start)
{
    PulseClient::Lock lock(client);
    pa_context* context = client.context();
    if (!context) {
        *error = QStringLiteral("not connected to the audio server");
        return nullptr;
    }
    const std::optional<PulseSourceInfo> format = sourceInfo(client, context, source);
    const uint8_t channels = format ? format->channels : 0;
    if (channels == 0) {
        *error = QStringLiteral("no such source: %1").arg(QString::fromUtf8(source));
        return nullptr;
    }
    // Rate 0 keeps the source's own rate; the channel count is the source's, so the server has no
    // channels to mix.
    const pa_sample_spec spec { PA_SAMPLE_FLOAT32LE, rate ? rate : format->rate, channels };
    pa_channel_map map;
    // The extended form also fills maps for channel counts without a default layout, where
    // pa_channel_map_init_auto would fail.
    pa_channel_map_init_extend(&map, channels, PA_CHANNEL_MAP_DEFAULT);

    // From here a failed step only has to return: destroying the result calls close, which takes
    // the lock again, as the recursive loop lock allows.
    std::unique_ptr<PulseRecordStream> result(new PulseRecordStream(client, std::move(callbacks)));
    Private* d = result->d_.get();
    d->stream = pa_stream_new(context, name, &spec, &map);
    if (!d->stream) {
        *error = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
        return nullptr;
    }
    pa_stream_set_state_callback(d->stream, &Private::stateChanged, d);
    pa_stream_set_read_callback(d->stream, &Private::readable, d);
    pa_stream_set_moved_callback(d->stream, &Private::moved, d);

    pa_buffer_attr attributes;
    // Recording uses only maxlength and fragsize, and -1 leaves a value to the server. As an
    // example of fragsize, 10 ms at 48000 Hz in stereo is 480 frames of 8 bytes, so 3840 bytes.
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = attributes.prebuf = attributes.minreq = uint32_t(-1);
    attributes.fragsize = uint32_t(pa_usec_to_bytes(pa_usec_t(fragmentSeconds * PA_USEC_PER_SEC), &spec));
    pa_stream_flags_t flags = PA_STREAM_ADJUST_LATENCY;
    if (start == Start::corked)
        flags = pa_stream_flags_t(flags | PA_STREAM_START_CORKED);
    if (pa_stream_connect_record(d->stream, source.isEmpty() ? nullptr : source.constData(), &attributes, flags) < 0) {
        *error = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
        return nullptr;
    }
    // Failures while starting are answered here, not through `failed`.
    d->closing = true;
    client.waitFor([&] {
        const pa_stream_state_t state = pa_stream_get_state(d->stream);
        return state == PA_STREAM_READY || state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
    });
    d->closing = false;
    // The stream's own state decides, since the wait also ends when the connection is lost.
    if (pa_stream_get_state(d->stream) != PA_STREAM_READY) {
        *error = QString::fromUtf8(pa_strerror(pa_context_errno(context)));
        return nullptr;
    }
    return result;
}

PulseRecordStream::~PulseRecordStream()
{
    close();
}

QString PulseRecordStream::sourceName() const
{
    PulseClient::Lock lock(*d_->client);
    if (!d_->stream || pa_stream_get_state(d_->stream) != PA_STREAM_READY)
        return {};
    return QString::fromUtf8(pa_stream_get_device_name(d_->stream));
}

// Waits for the server's answer, so it must not be called on the loop thread.
bool PulseRecordStream::setRunning(bool running)
{
    PulseClient::Lock lock(*d_->client);
    if (!d_->stream || pa_stream_get_state(d_->stream) != PA_STREAM_READY)
        return false;
    pa_operation* operation = pa_stream_cork(
        d_->stream, running ? 0 : 1,
        [](pa_stream*, int, void* userdata) { static_cast<Private*>(userdata)->client->wake(); }, d_.get());
    if (!operation)
        return false;
    const bool answered
        = d_->client->waitFor([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
    // A cancelled operation does not call back, so it cannot reach `d_` after this object is gone.
    if (!answered)
        pa_operation_cancel(operation);
    const bool done = answered && pa_operation_get_state(operation) == PA_OPERATION_DONE;
    pa_operation_unref(operation);
    // The server answers after the last fragment it sent before the cork.
    if (!running && pa_stream_get_state(d_->stream) == PA_STREAM_READY)
        d_->deliverReadable();
    // The stream can fail during the wait, so a finished operation alone is not enough.
    return done && pa_stream_get_state(d_->stream) == PA_STREAM_READY;
}

// A second call finds no stream and does nothing, which lets the destructor follow an explicit
// close. It takes the client's lock, so the client has to outlive the stream.
void PulseRecordStream::close()
{
    PulseClient::Lock lock(*d_->client);
    if (!d_->stream)
        return;
    d_->closing = true;
    if (pa_stream_get_state(d_->stream) == PA_STREAM_READY)
        d_->deliverReadable();
    // Detached before the disconnect, because libpulse may keep the stream a little longer and
    // must not call into a freed Private.
    pa_stream_set_state_callback(d_->stream, nullptr, nullptr);
    pa_stream_set_read_callback(d_->stream, nullptr, nullptr);
    pa_stream_set_moved_callback(d_->stream, nullptr, nullptr);
    if (pa_stream_get_state(d_->stream) == PA_STREAM_READY)
        pa_stream_disconnect(d_->stream);
    pa_stream_unref(d_->stream);
    d_->stream = nullptr;
}
} // namespace mivato
