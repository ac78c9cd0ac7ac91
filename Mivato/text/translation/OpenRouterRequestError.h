#pragma once
// An unsuccessful answer of the language-model service: a status outside
// 200-299, or an error object in the body.
#include "base/Error.h"

#include <QString>
#include <optional>

namespace mivato {
class OpenRouterRequestError : public Error {
public:
    // An HTTP status, or the code the body carried inside a 200 answer.
    qint64 statusCode = 0;
    // "error_type" of the body error's metadata.
    std::optional<QString> errorType;
    // True only when the status was 200 and the body still held an error object.
    bool hasBodyError = false;
    // Seconds from the "Retry-After" header.
    std::optional<double> retryAfter;
    // The answer carried an "X-RateLimit-Remaining" header (any value).
    bool hasRateLimitHeaders = false;

    OpenRouterRequestError();
    OpenRouterRequestError(qint64 statusCode, std::optional<QString> errorType, bool hasBodyError,
        std::optional<double> retryAfter, bool hasRateLimitHeaders);

    QString localizedDescription() const override;

    friend bool operator==(const OpenRouterRequestError& a, const OpenRouterRequestError& b);
};
} // namespace mivato
