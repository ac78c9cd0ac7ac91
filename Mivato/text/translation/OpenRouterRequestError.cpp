/*
 * Builds, describes and compares the error for an unsuccessful answer; TranslationLogic::failure
 * later turns its fields into the reason shown to the user.
 */
#include "text/translation/OpenRouterRequestError.h"

namespace mivato {
OpenRouterRequestError::OpenRouterRequestError()
{
    describe();
}

OpenRouterRequestError::OpenRouterRequestError(qint64 statusCode, std::optional<QString> errorType, bool hasBodyError,
    std::optional<double> retryAfter, bool hasRateLimitHeaders)
    : statusCode(statusCode)
    , errorType(std::move(errorType))
    , hasBodyError(hasBodyError)
    , retryAfter(retryAfter)
    , hasRateLimitHeaders(hasRateLimitHeaders)
{
    // Runs in the body, when the fields the description is made from already have their values.
    describe();
}

QString OpenRouterRequestError::localizedDescription() const
{
    // Status 429 with type "rate_limit_exceeded" gives "OpenRouter request failed with status 429
    // (rate_limit_exceeded)"; without a type the brackets are left out.
    return QStringLiteral("OpenRouter request failed with status %1").arg(statusCode)
        + (errorType ? QStringLiteral(" (%1)").arg(*errorType) : QString());
}

bool operator==(const OpenRouterRequestError& a, const OpenRouterRequestError& b)
{
    return a.statusCode == b.statusCode && a.errorType == b.errorType && a.hasBodyError == b.hasBodyError
        && a.retryAfter == b.retryAfter && a.hasRateLimitHeaders == b.hasRateLimitHeaders;
}
} // namespace mivato
