/*
 * Turns the kind and detail of a file transcription failure into its translated description.
 */
#include "speech/engines/FileTranscribingError.h"

#include "base/Localized.h"

#include <utility>

namespace mivato {
FileTranscribingError::FileTranscribingError(Kind kind, QString detail)
    : SpeechModelError(kind, std::move(detail))
{
    // Comes after the base is built, when virtual calls reach this class's localizedDescription().
    describe();
}

QString FileTranscribingError::localizedDescription() const
{
    switch (kind()) {
    case Kind::prepareFailed:
        return Localized::string("File transcriber failed to prepare: %@", { detail });
    case Kind::transcriptionFailed:
        return Localized::string("File transcription failed: %@", { detail });
    }
    return {};
}
} // namespace mivato
