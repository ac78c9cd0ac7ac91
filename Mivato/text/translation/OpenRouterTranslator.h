#pragma once
// Translates through the language-model service: reads the stored key, builds
// the chat request, interprets the answer, and after each attempt decides to
// stop, wait and try again, or try again with a shorter prompt.
#include "text/translation/APIKeyStoring.h"
#include "text/translation/OpenRouterAPI.h"
#include "text/translation/TextTranslating.h"
#include "text/translation/TranslationFailure.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mivato {
class OpenRouterTranslator : public TextTranslating {
public:
    // Waits the given seconds; ends early when a stop is requested; never fails.
    using Sleep = std::function<QCoro::Task<void>(double seconds, std::stop_token stop)>;
    // The parameters a model accepts, from cached data only; none when unknown.
    using SupportedParameters = std::function<QCoro::Task<std::optional<std::vector<QString>>>(QString modelID)>;
    using Now = std::function<std::chrono::system_clock::time_point()>;

    struct AttemptOutcome {
        enum class Case { success, giveUp, retryAfter, retryWithShortPrompt };
        Case which;
        std::optional<TranslationResult> result; // success
        std::optional<TranslationFailure> failure; // giveUp
        double seconds = 0; // retryAfter
    };

    OpenRouterTranslator(
        std::shared_ptr<OpenRouterAPI> api, std::shared_ptr<APIKeyStoring> keyStore, Sleep sleep,
        SupportedParameters supportedParameters, Now now = [] { return std::chrono::system_clock::now(); });

    QCoro::Task<TranslationResult> translate(TranslationRequest request, std::stop_token stop = {}) override;

    // What follows a failed attempt `attempt` (1 for the first), given the wait the server asked for.
    static AttemptOutcome retryPolicy(
        const TranslationFailure& failure, int attempt, std::optional<double> serverWait, bool shortPromptUsed);

    // The English name of a recognition language, or the code in upper case.
    static QString languageName(const QString& code);

private:
    QCoro::Task<AttemptOutcome> attempt(const TranslationRequest& request, const QString& key,
        const std::vector<OpenRouterChatMessage>& messages, int number, bool shortPromptUsed, std::stop_token stop);

    std::shared_ptr<OpenRouterAPI> api_;
    std::shared_ptr<APIKeyStoring> keyStore_;
    Sleep sleep_;
    SupportedParameters supportedParameters_;
    Now now_;
};
} // namespace mivato
