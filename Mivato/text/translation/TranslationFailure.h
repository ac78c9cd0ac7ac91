#pragma once
// Why a translation did not happen; the only error a translator reports.
#include "base/Error.h"

#include <QString>
#include <chrono>
#include <optional>

namespace mivato {
enum class TranslationFailureKind {
    freeQuotaExhausted,
    rateLimited,
    modelUnavailable,
    notConfigured,
    keychainUnavailable,
    keyRejected,
    noCredits,
    noProviderUnderPrivacy,
    inputFlagged,
    refused,
    truncated,
    empty,
    network,
    timeout,
    server,
};

class TranslationFailure : public KindedError<TranslationFailureKind> {
public:
    using Time = std::chrono::system_clock::time_point;

    // A kind without payload (not one of the three below).
    explicit TranslationFailure(Kind kind);
    // The free daily quota is used up; when it resets, if known.
    static TranslationFailure freeQuotaExhausted(std::optional<Time> resetsAt);
    // The service throttled the call; the seconds it asked to wait, if any.
    static TranslationFailure rateLimited(std::optional<double> retryAfter);
    // The service rejects or does not know the model, as requested.
    static TranslationFailure modelUnavailable(QString model);

    // freeQuotaExhausted: when the quota resets, if known.
    std::optional<Time> resetsAt;
    // rateLimited: the seconds the service asked to wait, if any.
    std::optional<double> retryAfter;
    // modelUnavailable: the model as requested.
    QString model;

    // The notice the user is shown.
    QString localizedDescription() const override;

    friend bool operator==(const TranslationFailure& a, const TranslationFailure& b);

private:
    TranslationFailure(Kind kind, std::optional<Time> resetsAt, std::optional<double> retryAfter, QString model);
};
} // namespace mivato
