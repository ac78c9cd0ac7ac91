/*
 * Borrows the refusal sentence, so the exception and APIKeyFormat share one wording.
 */
#include "text/translation/APIKeyFormatError.h"

#include "text/translation/APIKeyFormat.h"

namespace mivato {
QString APIKeyFormatError::localizedDescription() const
{
    return APIKeyFormat::refusal();
}
} // namespace mivato
