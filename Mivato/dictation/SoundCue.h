#pragma once
// The two moments of a dictation that have a sound.
namespace mivato {
enum class SoundCue { start, stop };
} // namespace mivato
