#pragma once
// Where cue sounds come from and go to: the player above asks for a clip by
// name once, keeps it, and plays it at a volume.
//
// Thread rule: GUI thread.
#include "platform/audio/SoundClip.h"

#include <QString>
#include <memory>

namespace mivato {
class SoundEffectBackend {
public:
    virtual ~SoundEffectBackend() = default;
    // The decoded cue of this name; null when it is missing or unreadable.
    virtual std::shared_ptr<const SoundClip> load(const QString& name) = 0;
    // Plays the clip from its beginning at `volume` (0…1) and returns at once.
    // The same clip still playing is cut off first.
    virtual void play(const std::shared_ptr<const SoundClip>& clip, double volume) = 0;
};
} // namespace mivato
