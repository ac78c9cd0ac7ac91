/*
 * Words both kinds of failure; the status is printed just for a keyring failure, where it carries
 * information.
 */
#include "text/translation/APIKeyStoreError.h"

namespace mivato {
QString APIKeyStoreError::localizedDescription() const
{
    if (kind() == Kind::invalidStoredData)
        return QStringLiteral("the stored key is not text");
    return QStringLiteral("the system keyring failed with status %1").arg(status);
}
} // namespace mivato
