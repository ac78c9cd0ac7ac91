#pragma once
// Why a translation did not happen; the only error a translator reports.
#include <QString>
#include <chrono>
#include <exception>
#include <optional>

namespace mivato {
class TranslationFailure : public std::exception {
public:
    enum class Case {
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
    using Time = std::chrono::system_clock::time_point;

    // A case without payload (not one of the three below).
    explicit TranslationFailure(Case which);
    // The free daily quota is used up; when it resets, if known.
    static TranslationFailure freeQuotaExhausted(std::optional<Time> resetsAt);
    // The service throttled the call; the seconds it asked to wait, if any.
    static TranslationFailure rateLimited(std::optional<double> retryAfter);
    // The service rejects or does not know the model, as requested.
    static TranslationFailure modelUnavailable(QString model);

    Case which() const { return case_; }
    const std::optional<Time>& resetsAt() const { return resetsAt_; }
    const std::optional<double>& retryAfter() const { return retryAfter_; }
    const QString& model() const { return model_; }

    const char* what() const noexcept override;
    // The notice the user is shown.
    QString localizedDescription() const;

    friend bool operator==(const TranslationFailure& a, const TranslationFailure& b);

private:
    Case case_;
    std::optional<Time> resetsAt_;
    std::optional<double> retryAfter_;
    QString model_;
};
} // namespace mivato
