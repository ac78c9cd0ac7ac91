/*
 * Asks the current predicate at each cue, then drops the cue or forwards it to the wrapped player,
 * which must outlive this object.
 */
#include "dictation/CallAwareSoundEffectPlayer.h"

namespace mivato {
CallAwareSoundEffectPlayer::CallAwareSoundEffectPlayer(
    SoundEffectPlaying& wrapped, std::function<bool()> isCallRecording)
    : wrapped_(wrapped)
    , isCallRecording_(std::move(isCallRecording))
{
}

void CallAwareSoundEffectPlayer::setIsCallRecording(std::function<bool()> isCallRecording)
{
    isCallRecording_ = std::move(isCallRecording);
}

void CallAwareSoundEffectPlayer::play(SoundCue cue)
{
    // An empty predicate counts as no call, since invoking it would throw.
    if (isCallRecording_ && isCallRecording_())
        return;
    wrapped_.play(cue);
}
} // namespace mivato
