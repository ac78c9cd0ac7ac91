#pragma once
// Why the video-site stream extractor gave no streams. The first eleven cases
// are the extractor's own verdicts on the video; `unreachable` is a failure to
// reach the site, `failed` every other failure of the extractor program
// itself (missing, killed after its time limit, unreadable answer). `detail`
// carries the extractor's own wording, or ours for `failed`; it never holds a
// stream location.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class StreamExtractorErrorKind {
    maxRetriesExceeded,
    htmlParseError,
    extractError,
    regexMatchError,
    videoUnavailable,
    ageRestricted,
    liveStream,
    videoPrivate,
    recordingUnavailable,
    membersOnly,
    regionBlocked,
    unreachable,
    failed,
};

class StreamExtractorError : public KindedError<StreamExtractorErrorKind> {
public:
    StreamExtractorError(Kind kind, QString detail);

    // The extractor's own kinds: not an outage nor a broken program.
    bool isVerdict() const { return kind() != Kind::unreachable && kind() != Kind::failed; }
    QString localizedDescription() const override { return detail; }

    QString detail;
};
} // namespace mivato
