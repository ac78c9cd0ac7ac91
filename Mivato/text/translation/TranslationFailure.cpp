#include "text/translation/TranslationFailure.h"

#include "text/translation/TranslationLogic.h"

namespace mivato {
TranslationFailure::TranslationFailure(Case which)
    : case_(which)
{
}

TranslationFailure TranslationFailure::freeQuotaExhausted(std::optional<Time> resetsAt)
{
    TranslationFailure failure(Case::freeQuotaExhausted);
    failure.resetsAt_ = resetsAt;
    return failure;
}

TranslationFailure TranslationFailure::rateLimited(std::optional<double> retryAfter)
{
    TranslationFailure failure(Case::rateLimited);
    failure.retryAfter_ = retryAfter;
    return failure;
}

TranslationFailure TranslationFailure::modelUnavailable(QString model)
{
    TranslationFailure failure(Case::modelUnavailable);
    failure.model_ = std::move(model);
    return failure;
}

const char* TranslationFailure::what() const noexcept
{
    switch (case_) {
    case Case::freeQuotaExhausted:
        return "free translation quota exhausted";
    case Case::rateLimited:
        return "rate limited";
    case Case::modelUnavailable:
        return "model unavailable";
    case Case::notConfigured:
        return "translation not configured";
    case Case::keychainUnavailable:
        return "key store unavailable";
    case Case::keyRejected:
        return "key rejected";
    case Case::noCredits:
        return "no credits";
    case Case::noProviderUnderPrivacy:
        return "no provider without data collection";
    case Case::inputFlagged:
        return "input flagged by moderation";
    case Case::refused:
        return "the model refused";
    case Case::truncated:
        return "the answer was cut off";
    case Case::empty:
        return "the answer was empty";
    case Case::network:
        return "no network";
    case Case::timeout:
        return "timed out";
    case Case::server:
        return "server error";
    }
    return "translation failed";
}

QString TranslationFailure::localizedDescription() const
{
    return TranslationLogic::notice(*this);
}

bool operator==(const TranslationFailure& a, const TranslationFailure& b)
{
    return a.case_ == b.case_ && a.resetsAt_ == b.resetsAt_ && a.retryAfter_ == b.retryAfter_ && a.model_ == b.model_;
}
} // namespace mivato
