#pragma once
// Where the user's language-model service key is kept. The keyring answers
// over D-Bus, so every operation suspends instead of blocking.
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace mivato {
class APIKeyStoring {
public:
    virtual ~APIKeyStoring() = default;
    // The key exactly as stored (an empty one too); none when there is no key.
    // Throws APIKeyStoreError.
    virtual QCoro::Task<std::optional<QString>> readKey() const = 0;
    // Stores the key untrimmed. Throws APIKeyFormatError, before anything is
    // written, for a key of the wrong form (APIKeyFormat), else
    // APIKeyStoreError; a failed save leaves the previous key.
    virtual QCoro::Task<void> saveKey(QString key) = 0;
    // Succeeds also when there is no key. Throws APIKeyStoreError.
    virtual QCoro::Task<void> deleteKey() = 0;
};
} // namespace mivato
