#pragma once
// A failure of the key store.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class APIKeyStoreErrorKind {
    // A keyring call failed; `status` is its status.
    unhandledStatus,
    // The item exists but its data is not UTF-8 text.
    invalidStoredData,
};

class APIKeyStoreError : public KindedError<APIKeyStoreErrorKind> {
public:
    static APIKeyStoreError unhandledStatus(qint32 status) { return APIKeyStoreError(Kind::unhandledStatus, status); }
    static APIKeyStoreError invalidStoredData() { return APIKeyStoreError(Kind::invalidStoredData, 0); }

    // The keyring's status; 0 for invalidStoredData.
    qint32 status;

    QString localizedDescription() const override;

    friend bool operator==(const APIKeyStoreError& a, const APIKeyStoreError& b)
    {
        return a.kind() == b.kind() && a.status == b.status;
    }

private:
    APIKeyStoreError(Kind kind, qint32 status)
        : KindedError(kind)
        , status(status)
    {
        describe();
    }
};
} // namespace mivato
