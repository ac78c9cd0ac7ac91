#include "speech/engines/FileTranscribingError.h"

#include "base/Localized.h"

#include <utility>

namespace mivato {
FileTranscribingError::FileTranscribingError(Kind kind, QString detail)
    : KindedError(kind)
    , detail(std::move(detail))
{
    describe();
}

FileTranscribingError FileTranscribingError::prepareFailed(QString detail)
{
    return FileTranscribingError(Kind::prepareFailed, std::move(detail));
}

FileTranscribingError FileTranscribingError::transcriptionFailed(QString detail)
{
    return FileTranscribingError(Kind::transcriptionFailed, std::move(detail));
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
