#pragma once
// Keeps the dictation cues quiet while a call is being recorded.
//
//     CallAwareSoundEffectPlayer cues(systemPlayer, [] { return false; });
//     cues.setIsCallRecording([weak] { return weak && weak->isRecording(); });
//
// Thread rule: GUI thread.
#include "dictation/SoundEffectPlaying.h"

#include <functional>

namespace mivato {
class CallAwareSoundEffectPlayer : public SoundEffectPlaying {
public:
    CallAwareSoundEffectPlayer(SoundEffectPlaying& wrapped, std::function<bool()> isCallRecording);

    void setIsCallRecording(std::function<bool()> isCallRecording);
    void play(SoundCue cue) override;

private:
    SoundEffectPlaying& wrapped_;
    std::function<bool()> isCallRecording_;
};
} // namespace mivato
