#pragma once
// The user's choice of cue sounds, stored under "soundEffects" as its raw
// value; anything missing or unknown reads as simple.
#include "dictation/SoundCue.h"

#include <QString>
#include <array>
#include <optional>

namespace mivato {
enum class SoundEffectStyle { simple, classic, off };

constexpr std::array<SoundEffectStyle, 3> allSoundEffectStyles { SoundEffectStyle::simple, SoundEffectStyle::classic,
    SoundEffectStyle::off };

QString rawValue(SoundEffectStyle style);
// Simple for a missing or unknown value.
SoundEffectStyle soundEffectStyleFromStored(const std::optional<QString>& stored);
// In the interface language.
QString title(SoundEffectStyle style);
// The cue's sound resource: the simple style has one sound for both cues,
// the off style none.
std::optional<QString> soundResourceName(SoundEffectStyle style, SoundCue cue);
} // namespace mivato
