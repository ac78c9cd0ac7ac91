/*
 * Builds the queue's own failures through named factories over a private constructor, and turns
 * the exception that ended a job into the text the job shows. Two kinds carry a ready message; the
 * link kind stores none and has its text looked up on each request.
 */
#include "queue/TranscriptionQueueRunError.h"

#include "base/Localized.h"
#include "queue/YouTubeAudioSourceError.h"
#include "speech/engines/FileTranscribingError.h"

namespace mivato {
TranscriptionQueueRunError::TranscriptionQueueRunError(Kind kind, QString message)
    : KindedError(kind)
    , message(std::move(message))
{
    // Runs in the body, where kind and message are set and a virtual call already reaches this
    // class's localizedDescription.
    describe();
}

TranscriptionQueueRunError TranscriptionQueueRunError::mediaRejected(QString message)
{
    return { Kind::mediaRejected, std::move(message) };
}

TranscriptionQueueRunError TranscriptionQueueRunError::storageFailed(QString message)
{
    return { Kind::storageFailed, std::move(message) };
}

TranscriptionQueueRunError TranscriptionQueueRunError::linkSourceNotSupportedYet()
{
    return { Kind::linkSourceNotSupportedYet, {} };
}

QString TranscriptionQueueRunError::localizedDescription() const
{
    if (kind() == Kind::linkSourceNotSupportedYet)
        return Localized::string("Link transcription is not available yet.");
    return message;
}

QString transcriptionFailureMessage(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const TranscriptionQueueRunError*>(&error))
        return own->localizedDescription();
    if (const auto* transcribing = dynamic_cast<const FileTranscribingError*>(&error)) {
        const QString description = transcribing->localizedDescription();
        // An empty description would leave the failed job without a text, hence the general
        // sentence.
        return description.isEmpty() ? Localized::string("Transcription failed.") : description;
    }
    if (const auto* link = dynamic_cast<const YouTubeAudioSourceError*>(&error))
        return link->failureMessage();
    return describeError(error);
}
} // namespace mivato
