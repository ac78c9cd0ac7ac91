/*
 * Streams decoded clips to the server, one Playback object per running sound, held in a map keyed
 * by the clip's address. The play method connects a stream and returns; from then on the server's
 * write requests pull the clip's bytes, the last byte starts a drain, and the drain's end or a
 * stream failure queues the removal of the Playback. The map and the streams are shared with the
 * loop thread, so they are touched only under the loop lock or from the loop's callbacks.
 */
#include "platform/audio/PulseSoundPlayer.h"

#include <QFile>
#include <algorithm>
#include <pulse/pulseaudio.h>

namespace mivato {
struct PulseSoundPlayer::Playback {
    PulseSoundPlayer* player = nullptr;
    std::shared_ptr<const SoundClip> clip;
    pa_stream* stream = nullptr;
    qsizetype written = 0;
    pa_operation* draining = nullptr;

    // The drain is cancelled and the callbacks are detached first, because both carry this object
    // as userdata. Disconnecting changes the stream's state, which would otherwise call
    // stateChanged on a half-destroyed Playback.
    ~Playback()
    {
        if (draining) {
            pa_operation_cancel(draining);
            pa_operation_unref(draining);
        }
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY)
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
    }

    static void writable(pa_stream* stream, size_t bytes, void* userdata)
    {
        auto* self = static_cast<Playback*>(userdata);
        const qsizetype left = self->clip->pcm.size() - self->written;
        // Writes no more than was asked for or is left: with 10000 bytes and requests of 4096, the
        // writes are 4096, 4096 and 1808. The null free callback makes the library copy the data.
        const qsizetype chunk = std::min<qsizetype>(left, qsizetype(bytes));
        if (chunk > 0) {
            pa_stream_write(
                stream, self->clip->pcm.constData() + self->written, size_t(chunk), nullptr, 0, PA_SEEK_RELATIVE);
            self->written += chunk;
        }
        // Once all is handed over, the sound still has to be heard, so the stream drains instead
        // of ending here.
        if (self->written == self->clip->pcm.size() && !self->draining) {
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            self->draining = pa_stream_drain(stream, &Playback::drained, self);
        }
    }

    static void drained(pa_stream*, int, void* userdata)
    {
        auto* self = static_cast<Playback*>(userdata);
        // Clearing the pointer keeps the destructor from cancelling and releasing the same
        // operation again.
        pa_operation_unref(self->draining);
        self->draining = nullptr;
        // Let go on the next turn of the loop, outside this stream's own callback.
        self->player->forgetLater(self);
    }

    static void stateChanged(pa_stream* stream, void* userdata)
    {
        auto* self = static_cast<Playback*>(userdata);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        // A stream that breaks off never finishes its drain, so it is removed from here.
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
            self->player->forgetLater(self);
        }
    }
};

PulseSoundPlayer::PulseSoundPlayer(std::shared_ptr<PulseClient> client)
    : client_(std::move(client))
{
}

PulseSoundPlayer::~PulseSoundPlayer()
{
    PulseClient::Lock lock(*client_);
    // Dropping the token first turns removals still queued on the loop into no-ops; only then are
    // the Playbacks destroyed.
    self_.reset();
    running_.clear();
}

std::shared_ptr<const SoundClip> PulseSoundPlayer::load(const QString& name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return SoundClip::fromWav(file.readAll());
}

void PulseSoundPlayer::forgetLater(Playback* finished)
{
    std::weak_ptr<PulseSoundPlayer*> weak = self_;
    // The key is copied now because the Playback may be gone when the job runs. The job only
    // compares its address, so a newer play of the same clip stays, and a second removal finds
    // nothing.
    const SoundClip* key = finished->clip.get();
    client_->runLater(0, [weak, key, finished] {
        const auto self = weak.lock();
        if (!self)
            return;
        auto& running = (*self)->running_;
        auto found = running.find(key);
        if (found != running.end() && found->second.get() == finished)
            running.erase(found);
    });
}

void PulseSoundPlayer::cut(const SoundClip* clip)
{
    running_.erase(clip);
}

void PulseSoundPlayer::play(const std::shared_ptr<const SoundClip>& clip, double volume)
{
    if (!clip)
        return;
    PulseClient::Lock lock(*client_);
    // Comes before the connection check, so the earlier play stops even when no new one can start.
    cut(clip.get());
    pa_context* context = client_->context();
    if (!context)
        return;
    const pa_sample_spec spec { clip->encoding == SoundClip::Encoding::int16 ? PA_SAMPLE_S16LE : PA_SAMPLE_FLOAT32LE,
        clip->sampleRate, clip->channels };
    pa_channel_map map;
    // The extending variant also gives a map for channel counts without a standard layout, by
    // adding auxiliary channels.
    pa_channel_map_init_extend(&map, clip->channels, PA_CHANNEL_MAP_DEFAULT);
    pa_stream* stream = pa_stream_new(context, "Cue", &spec, &map);
    if (!stream)
        return;
    auto playback = std::make_unique<Playback>();
    playback->player = this;
    playback->clip = clip;
    playback->stream = stream;
    pa_stream_set_state_callback(stream, &Playback::stateChanged, playback.get());
    pa_stream_set_write_callback(stream, &Playback::writable, playback.get());
    pa_cvolume level;
    // The library's volume scale is cubic: a linear 0.5 becomes about 79% of its normal volume.
    pa_cvolume_set(&level, clip->channels, pa_sw_volume_from_linear(std::clamp(volume, 0.0, 1.0)));
    if (pa_stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, &level, nullptr) < 0)
        return; // the Playback lets go of the stream
    running_[clip.get()] = std::move(playback);
}
} // namespace mivato
