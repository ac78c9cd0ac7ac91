/*
 * Resolves a cue to a resource name through the stored style, then plays the clip from the cache,
 * loading it on first use.
 */
#include "dictation/SystemSoundEffectPlayer.h"
#include "dictation/SoundEffectStyle.h"

namespace mivato {
SystemSoundEffectPlayer::SystemSoundEffectPlayer(AppPreferences preferences, SoundEffectBackend& backend)
    : preferences_(std::move(preferences))
    , backend_(backend)
{
}

void SystemSoundEffectPlayer::play(SoundCue cue)
{
    const SoundEffectStyle style = soundEffectStyleFromStored(preferences_.soundEffects());
    const std::optional<QString> name = soundResourceName(style, cue);
    if (!name)
        return;
    // operator[] inserts an empty pointer for a new name, and the reference lets the load fill
    // that entry in place.
    std::shared_ptr<const SoundClip>& clip = cache_[*name];
    if (!clip)
        clip = backend_.load(*name);
    if (!clip) {
        cache_.erase(*name);
        return;
    }
    // The preference already reads as 0…1, with 0.7 when absent.
    backend_.play(clip, preferences_.soundEffectVolume());
}
} // namespace mivato
