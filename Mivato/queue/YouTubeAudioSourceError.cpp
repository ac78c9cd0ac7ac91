/*
 * Builds the user-visible texts for a failed fetch of a video link's audio. The constructor stores
 * kind and detail and then has the base class describe the error; localizedDescription words each
 * kind, and failureMessage replaces that wording for the two kinds whose detail is too technical
 * for a failed job.
 */
#include "queue/YouTubeAudioSourceError.h"

#include "base/Localized.h"

namespace mivato {
YouTubeAudioSourceError::YouTubeAudioSourceError(Kind kind, QString detail)
    : KindedError(kind)
    , detail(std::move(detail))
{
    // Must stay in the body: only here is the field set, and only here does a virtual call reach
    // this class's localizedDescription. The bare name detail means the moved-from parameter at
    // this point.
    describe();
}

QString YouTubeAudioSourceError::localizedDescription() const
{
    switch (kind()) {
    case Kind::network:
        return Localized::string("Network error: %@", { detail });
    case Kind::extraction:
        return Localized::string("Couldn't read video info: %@", { detail });
    case Kind::invalidLink:
        return Localized::string("This doesn't look like a YouTube link");
    case Kind::videoUnavailable:
        return Localized::string("Video unavailable");
    case Kind::videoPrivate:
        return Localized::string("Video is private");
    case Kind::ageRestricted:
        return Localized::string("Video is age restricted");
    case Kind::liveStream:
        return Localized::string("Can't download a live stream");
    case Kind::membersOnly:
        return Localized::string("Video is members only");
    case Kind::regionBlocked:
        return Localized::string("Video is not available in your region");
    case Kind::noAudioStream:
        return Localized::string("No downloadable audio track found for this video");
    case Kind::damagedDownload:
        // Leaves the switch so that the last return also covers a value outside the enumerators.
        break;
    }
    return Localized::string("Downloaded audio file is damaged");
}

QString YouTubeAudioSourceError::failureMessage() const
{
    if (kind() == Kind::network)
        return Localized::string("No internet connection. Check your connection and try again.");
    if (kind() == Kind::extraction)
        return Localized::string("Couldn't read this video right now. Try again in a moment.");
    return localizedDescription();
}
} // namespace mivato
