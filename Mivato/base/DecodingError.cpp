/*
 * Sets the description before describe() copies it into the what() text.
 */
#include "base/DecodingError.h"

namespace mivato {
DecodingError::DecodingError(Kind kind, QString description)
    : KindedError(kind)
    , description(std::move(description))
{
    describe();
}
} // namespace mivato
