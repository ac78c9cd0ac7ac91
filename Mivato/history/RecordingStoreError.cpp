#include "history/RecordingStoreError.h"

namespace mivato {
RecordingStoreError::RecordingStoreError(Kind kind)
    : std::runtime_error("the data folder is unavailable")
    , kind_(kind)
{
}

QString RecordingStoreError::localizedDescription() const
{
    return QString::fromUtf8(what());
}
} // namespace mivato
