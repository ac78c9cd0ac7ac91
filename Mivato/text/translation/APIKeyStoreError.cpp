#include "text/translation/APIKeyStoreError.h"

namespace mivato {
const char* APIKeyStoreError::what() const noexcept
{
    return case_ == Case::invalidStoredData ? "the stored key is not text" : "the system keyring failed";
}

QString APIKeyStoreError::localizedDescription() const
{
    if (case_ == Case::invalidStoredData)
        return QString::fromUtf8(what());
    return QStringLiteral("the system keyring failed with status %1").arg(status_);
}
} // namespace mivato
