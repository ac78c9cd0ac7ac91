#pragma once
// The stored key as the translator and the readiness check see it.
#include <QString>
#include <qcoro/qcorotask.h>

namespace mivato {
class APIKeyStoring;

struct StoredAPIKey {
    enum class State { present, absent, unreadable };
    State state = State::absent;
    QString key; // well formed when present
    // A key is stored but has not the form of one (APIKeyFormat): it counts
    // as absent, so it is never sent, and the Integrations screen says why.
    bool malformed = false;
    friend bool operator==(const StoredAPIKey&, const StoredAPIKey&) = default;
};

// No key, an empty key and a malformed key are all absent; a failing store is
// unreadable. Both failures are logged (never the key itself). Never fails.
QCoro::Task<StoredAPIKey> readStoredAPIKey(const APIKeyStoring& keyStore);
} // namespace mivato
