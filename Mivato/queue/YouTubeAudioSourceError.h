#pragma once
// Why a video link's audio could not be fetched. A failed job shows
// failureMessage(): the plain sentence for the two cases with a technical
// detail, the description for the others.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class YouTubeAudioSourceErrorKind {
    network, // detail
    extraction, // detail
    invalidLink,
    videoUnavailable,
    videoPrivate,
    ageRestricted,
    liveStream,
    membersOnly,
    regionBlocked,
    noAudioStream,
    damagedDownload,
};

class YouTubeAudioSourceError : public KindedError<YouTubeAudioSourceErrorKind> {
public:
    explicit YouTubeAudioSourceError(Kind kind, QString detail = {});
    static YouTubeAudioSourceError network(QString detail) { return YouTubeAudioSourceError(Kind::network, detail); }
    static YouTubeAudioSourceError extraction(QString detail)
    {
        return YouTubeAudioSourceError(Kind::extraction, detail);
    }

    QString localizedDescription() const override;
    QString failureMessage() const;

    QString detail; // network and extraction only

    friend bool operator==(const YouTubeAudioSourceError& a, const YouTubeAudioSourceError& b)
    {
        return a.kind() == b.kind() && a.detail == b.detail;
    }
};
} // namespace mivato
