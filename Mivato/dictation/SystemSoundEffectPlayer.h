#pragma once
// Plays the cue of the user's sound style at the user's volume, both read
// from the preferences at every play. Each sound is decoded once and kept;
// a sound that could not be loaded plays nothing and is tried again next time.
//
//     SystemSoundEffectPlayer player(preferences, backend);
//     player.play(SoundCue::start);
//
// Thread rule: GUI thread.
#include "dictation/SoundEffectPlaying.h"
#include "platform/audio/SoundEffectBackend.h"
#include "settings/AppPreferences.h"

#include <QString>
#include <map>
#include <memory>

namespace mivato {
class SystemSoundEffectPlayer : public SoundEffectPlaying {
public:
    SystemSoundEffectPlayer(AppPreferences preferences, SoundEffectBackend& backend);

    void play(SoundCue cue) override;

private:
    AppPreferences preferences_;
    SoundEffectBackend& backend_;
    std::map<QString, std::shared_ptr<const SoundClip>> cache_;
};
} // namespace mivato
