/*
 * Stores the detail before describe runs, since localizedDescription returns it unchanged.
 */
#include "platform/net/StreamExtractorError.h"

namespace mivato {
StreamExtractorError::StreamExtractorError(Kind kind, QString detail)
    : KindedError(kind)
    , detail(std::move(detail))
{
    describe();
}
} // namespace mivato
