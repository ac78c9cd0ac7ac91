#pragma once
// The pure rules of the language-model integration screen: one key check
// against the service and the texts for its outcome and the stored key.
//
//     auto checking = IntegrationsViewLogic::verify(typedKey, api);
//     const VerificationOutcome outcome = co_await checking;
//     label->setText(IntegrationsViewLogic::failureText(outcome).value_or(QString()));
//
// GUI thread (verify awaits the service client there).
#include "text/translation/OpenRouterAPI.h"
#include "text/translation/StoredAPIKey.h"

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace mivato::IntegrationsViewLogic {
// The free-model requests of a key, as the service reported them.
struct KeyQuota {
    std::optional<qint64> remaining;
    std::optional<qint64> limit;
    bool isFreeTier = false;
    friend bool operator==(const KeyQuota&, const KeyQuota&) = default;
};

struct VerificationOutcome {
    // `malformedKey`: the key has not the form of one (APIKeyFormat) and was neither sent nor stored.
    enum class Kind { accepted, rejected, offline, storeWriteFailed, malformedKey };
    Kind kind = Kind::offline;
    KeyQuota quota; // meaningful for accepted only
    friend bool operator==(const VerificationOutcome&, const VerificationOutcome&) = default;

    static VerificationOutcome accepted(KeyQuota quota) { return { Kind::accepted, quota }; }
    static VerificationOutcome rejected() { return { Kind::rejected, {} }; }
    static VerificationOutcome offline() { return { Kind::offline, {} }; }
    static VerificationOutcome storeWriteFailed() { return { Kind::storeWriteFailed, {} }; }
    static VerificationOutcome malformedKey() { return { Kind::malformedKey, {} }; }
};

// What the screen knows about the stored key.
struct StoredKeyStatus {
    // `malformed`: something is stored that has not the form of a key; translation treats it as no key.
    enum class Kind { verified, notSet, rejectedDuringDictation, unreadable, malformed };
    Kind kind = Kind::notSet;
    // For verified: the quota of the check that stored the key; none for a key found in the store.
    std::optional<KeyQuota> quota;
    friend bool operator==(const StoredKeyStatus&, const StoredKeyStatus&) = default;
};

// The status of a key read from the store; `isRejected` is the translator's flag.
StoredKeyStatus initialStatus(const StoredAPIKey& stored, bool isRejected);

// Checks `key`, trimmed, with the service. 401 and 403 are a rejection; any
// other failure, the transport's included, is offline. A key not of the form
// of one is refused as malformed without asking the service. Never throws.
QCoro::Task<VerificationOutcome> verify(QString key, std::shared_ptr<OpenRouterAPI> api);

QString quotaText(const KeyQuota& quota);
// None for an accepted key.
std::optional<QString> failureText(const VerificationOutcome& outcome);
// The line under the key field for a stored key; none when nothing is stored.
std::optional<QString> statusProblemText(const StoredKeyStatus& status);
} // namespace mivato::IntegrationsViewLogic
