#pragma once
// Plays the application's cue sounds (compiled in under ":/sounds/<name>.wav")
// on the default sink: one playback stream per play, at the stream volume
// asked for. A second play of the same clip cuts the first one off.
//
//     PulseSoundPlayer player(client);
//     auto clip = player.load("simple-start");
//     if (clip) player.play(clip, 0.7);
//
// Thread rule: GUI thread. `play` only takes the loop lock briefly and never
// waits for the server; with no connection it plays nothing. Hidden state:
// the running streams.
#include "platform/audio/PulseClient.h"
#include "platform/audio/SoundEffectBackend.h"

#include <map>
#include <memory>

namespace mivato {
class PulseSoundPlayer : public SoundEffectBackend {
public:
    explicit PulseSoundPlayer(std::shared_ptr<PulseClient> client);
    ~PulseSoundPlayer() override;

    std::shared_ptr<const SoundClip> load(const QString& name) override;
    void play(const std::shared_ptr<const SoundClip>& clip, double volume) override;

    struct Playback;

private:
    void cut(const SoundClip* clip);
    // Drops a finished stream on the next turn of the loop, outside its own callback.
    void forgetLater(Playback* finished);

    std::shared_ptr<PulseClient> client_;
    std::map<const SoundClip*, std::unique_ptr<Playback>> running_; // under the loop lock
    std::shared_ptr<PulseSoundPlayer*> self_ = std::make_shared<PulseSoundPlayer*>(this); // under the loop lock
};
} // namespace mivato
