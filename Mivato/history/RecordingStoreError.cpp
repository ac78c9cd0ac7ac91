/*
 * Builds the error for an unavailable data folder, whose text is fixed.
 */
#include "history/RecordingStoreError.h"

namespace mivato {
RecordingStoreError::RecordingStoreError(Kind kind)
    : KindedError(kind)
{
    describe();
}

QString RecordingStoreError::localizedDescription() const
{
    return QStringLiteral("the data folder is unavailable");
}
} // namespace mivato
