#pragma once
// The stored key as the translator and the readiness check see it.
#include <QString>
#include <qcoro/qcorotask.h>

namespace mivato {
class APIKeyStoring;

struct StoredAPIKey {
    enum class State { present, absent, unreadable };
    State state = State::absent;
    QString key; // non-empty when present
    friend bool operator==(const StoredAPIKey&, const StoredAPIKey&) = default;
};

// No key and an empty key are both absent; a failing store is unreadable and
// logged (never the key itself). Never fails.
QCoro::Task<StoredAPIKey> readStoredAPIKey(const APIKeyStoring& keyStore);
} // namespace mivato
