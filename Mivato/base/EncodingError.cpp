/*
 * Stores kind and description, then has describe() fix the what() text.
 */
#include "base/EncodingError.h"

namespace mivato {
EncodingError::EncodingError(Kind kind, QString description)
    : KindedError(kind)
    , description(std::move(description))
{
    describe();
}
} // namespace mivato
