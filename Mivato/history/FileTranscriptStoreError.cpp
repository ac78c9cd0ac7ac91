/*
 * Gives each kind of store failure its description.
 */
#include "history/FileTranscriptStoreError.h"

namespace mivato {
FileTranscriptStoreError::FileTranscriptStoreError(Kind kind)
    : KindedError(kind)
{
    // Called here because during the base's constructor a virtual call would not yet reach this
    // class's override.
    describe();
}

QString FileTranscriptStoreError::localizedDescription() const
{
    return kind() == Kind::corruptedFile ? QStringLiteral("the file-transcript file is not UTF-8 text")
                                         : QStringLiteral("the data folder is unavailable");
}
} // namespace mivato
