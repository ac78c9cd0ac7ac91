#pragma once
// Plays a dictation cue. Conformers live on the GUI thread and return at once.
#include "dictation/SoundCue.h"

namespace mivato {
class SoundEffectPlaying {
public:
    virtual ~SoundEffectPlaying() = default;
    virtual void play(SoundCue cue) = 0;
};
} // namespace mivato
