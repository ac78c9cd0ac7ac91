/*
 * Maps each sound style to its stored word, its localized title and the resource for a cue.
 * Reading a stored value compares it with rawValue of each style, so both directions share one
 * spelling.
 */
#include "dictation/SoundEffectStyle.h"
#include "base/Localized.h"

namespace mivato {
QString rawValue(SoundEffectStyle style)
{
    switch (style) {
    case SoundEffectStyle::simple:
        return QStringLiteral("simple");
    case SoundEffectStyle::classic:
        return QStringLiteral("classic");
    case SoundEffectStyle::off:
        return QStringLiteral("off");
    }
    return QStringLiteral("simple");
}

SoundEffectStyle soundEffectStyleFromStored(const std::optional<QString>& stored)
{
    // The match is exact and case-sensitive: "classic" is found, while "Classic" falls through to
    // simple.
    for (SoundEffectStyle style : allSoundEffectStyles)
        if (stored && *stored == rawValue(style))
            return style;
    return SoundEffectStyle::simple;
}

QString title(SoundEffectStyle style)
{
    switch (style) {
    case SoundEffectStyle::simple:
        return Localized::string("Simple");
    case SoundEffectStyle::classic:
        return Localized::string("Classic");
    case SoundEffectStyle::off:
        return Localized::string("Off");
    }
    // Reached only with a value outside the enumerators, for instance from a cast.
    return {};
}

std::optional<QString> soundResourceName(SoundEffectStyle style, SoundCue cue)
{
    switch (style) {
    case SoundEffectStyle::simple:
        return QStringLiteral("simple-start");
    case SoundEffectStyle::classic:
        return cue == SoundCue::start ? QStringLiteral("classic-start") : QStringLiteral("classic-stop");
    case SoundEffectStyle::off:
        // No name means silence: the player returns before it touches its cache.
        return std::nullopt;
    }
    return std::nullopt;
}
} // namespace mivato
