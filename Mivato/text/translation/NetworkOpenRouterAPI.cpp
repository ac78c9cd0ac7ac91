/*
 * Builds HTTP requests for the key, model-list and chat endpoints and turns the answers into typed
 * values or an OpenRouterRequestError. Each call takes the same path: makeRequest(), a transport,
 * validate(), then decodeOrFail() on the body. Chat goes through the translation transport, the
 * other two through the service transport. validate() has to come first, since an error body would
 * otherwise be reported as an answer of the wrong shape.
 */
#include "text/translation/NetworkOpenRouterAPI.h"

#include "text/translation/APIKeyFormat.h"
#include "text/translation/OpenRouterCoding.h"
#include "text/translation/OpenRouterErrorEnvelope.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace mivato {
namespace {
// Decodes a successful answer; a body of the wrong shape fails with the status alone.
template <typename Decode> auto decodeOrFail(const OpenRouterHTTPResponse& response, Decode decode)
{
    try {
        return decode(response.body);
    } catch (const OpenRouterCodingError&) {
        throw OpenRouterRequestError(response.statusCode, std::nullopt, false, std::nullopt, false);
    }
}
} // namespace

NetworkOpenRouterAPI::NetworkOpenRouterAPI(QUrl baseURL, std::shared_ptr<OpenRouterHTTPTransport> serviceTransport,
    std::shared_ptr<OpenRouterHTTPTransport> translationTransport, QUrl applicationWebAddress)
    : baseURL_(std::move(baseURL))
    , serviceTransport_(std::move(serviceTransport))
    , translationTransport_(std::move(translationTransport))
    , applicationWebAddress_(std::move(applicationWebAddress))
{
}

QUrl NetworkOpenRouterAPI::defaultBaseURL()
{
    return QUrl(QStringLiteral("https://openrouter.ai/api/v1"));
}

QUrl NetworkOpenRouterAPI::defaultApplicationWebAddress()
{
    return QUrl(QStringLiteral("https://mivato.app"));
}

// Sets what the endpoints have in common. Without a key the request simply has no Authorization
// header; a malformed key throws here, before anything is sent.
OpenRouterHTTPRequest NetworkOpenRouterAPI::makeRequest(
    const char* path, const char* method, const std::optional<QString>& apiKey) const
{
    OpenRouterHTTPRequest request;
    request.url = baseURL_;
    QString base = baseURL_.path();
    // Trailing slashes are cut because each path passed in begins with one: roots ending in
    // "/api/v1" and "/api/v1/" both lead to "/api/v1/key".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    request.url.setPath(base + QLatin1String(path));
    request.method = method;
    request.timeout = requestTimeout;
    request.headers.append(qMakePair(QByteArray("HTTP-Referer"), applicationWebAddress_.toEncoded()));
    request.headers.append(qMakePair(QByteArray("X-OpenRouter-Title"), QByteArray("Mivato")));
    if (apiKey) {
        // The last check before the key becomes part of a header line.
        APIKeyFormat::require(*apiKey);
        // The check has limited the key to ASCII, so toLatin1() loses no character.
        request.headers.append(qMakePair(QByteArray("Authorization"), QByteArray("Bearer ") + apiKey->toLatin1()));
    }
    return request;
}

QCoro::Task<OpenRouterKeyInfo> NetworkOpenRouterAPI::keyInfo(QString apiKey, std::stop_token stop)
{
    // Named, not a temporary: GCC 12 destroys temporaries of a co_await expression twice.
    QCoro::Task<OpenRouterHTTPResponse> exchange = serviceTransport_->send(makeRequest("/key", "GET", apiKey), stop);
    const OpenRouterHTTPResponse response = co_await std::move(exchange);
    if (auto error = validate(response))
        throw *error;
    co_return decodeOrFail(response, OpenRouterKeyInfo::decode);
}

QCoro::Task<std::vector<OpenRouterModel>> NetworkOpenRouterAPI::models(
    std::optional<QString> apiKey, std::stop_token stop)
{
    // A key selects the list for that user; without one the general list is requested anonymously.
    const char* path = apiKey ? "/models/user" : "/models";
    QCoro::Task<OpenRouterHTTPResponse> exchange = serviceTransport_->send(makeRequest(path, "GET", apiKey), stop);
    const OpenRouterHTTPResponse response = co_await std::move(exchange);
    if (auto error = validate(response))
        throw *error;
    co_return decodeOrFail(response, OpenRouterModelListEnvelope::decode).data;
}

QCoro::Task<OpenRouterChatResponse> NetworkOpenRouterAPI::chat(
    OpenRouterChatRequest chatRequest, QString apiKey, std::stop_token stop)
{
    // The content type and body are added here because chat is the one call that sends a body.
    OpenRouterHTTPRequest request = makeRequest("/chat/completions", "POST", apiKey);
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    request.body = chatRequest.encoded();
    QCoro::Task<OpenRouterHTTPResponse> exchange = translationTransport_->send(std::move(request), stop);
    const OpenRouterHTTPResponse response = co_await std::move(exchange);
    if (auto error = validate(response))
        throw *error;
    co_return decodeOrFail(response, OpenRouterChatResponse::decode);
}

// Returns nothing just when the status is 2xx and the body holds no error. The body is read
// whatever the status, because the service can report a failure inside an answer with status 200.
std::optional<OpenRouterRequestError> NetworkOpenRouterAPI::validate(const OpenRouterHTTPResponse& response)
{
    std::optional<OpenRouterErrorBody> bodyError;
    try {
        bodyError = OpenRouterErrorEnvelope::decode(response.body).error;
    } catch (const OpenRouterCodingError&) {
        // A body that does not read counts as carrying no error.
    }
    const int status = response.statusCode;
    if (status >= 200 && status <= 299 && !bodyError)
        return std::nullopt;

    OpenRouterRequestError error;
    // Marks an error that arrived under status 200 exactly; a 404 with an error body leaves it
    // false.
    error.hasBodyError = status == 200 && bodyError.has_value();
    // The code in the body replaces the status just in that case: 200 with body code 429 gives
    // 429, while 502 with body code 400 stays 502. A body error without a code keeps 200.
    error.statusCode = error.hasBodyError && bodyError->code ? *bodyError->code : status;
    if (bodyError && bodyError->metadata)
        error.errorType = bodyError->metadata->errorType;
    if (const auto retryAfter = response.header("Retry-After"))
        error.retryAfter = parseRetryAfter(*retryAfter);
    // Only the presence of the header counts; its value is not read.
    error.hasRateLimitHeaders = response.header("X-RateLimit-Remaining").has_value();
    return error;
}

// Reads the delay as a decimal number of seconds: "30" gives 30 and "1.5e1" gives 15. The date
// form of the header gives nothing, as does a number with blanks around it. The sign is kept, so
// "-5" gives -5 and callers must allow for a negative delay.
std::optional<double> NetworkOpenRouterAPI::parseRetryAfter(const QByteArray& value)
{
    // The pattern is needed because from_chars alone would also take words such as "inf" and
    // "nan".
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    if (!number.match(QString::fromLatin1(value)).hasMatch())
        return std::nullopt;
    // from_chars ignores the locale, and accepts no leading '+'.
    const char* begin = value.constBegin();
    // The pattern has ruled out an empty value and a second sign, so there is a character to look
    // at and a digit or point follows the '+'.
    if (*begin == '+')
        ++begin;
    double seconds = 0;
    const auto [end, failure] = std::from_chars(begin, value.constEnd(), seconds);
    // An exponent too large for a double, as in "1e999", makes from_chars fail. The end test
    // catches a final newline, which the pattern's $ lets through.
    if (failure != std::errc() || end != value.constEnd() || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}
} // namespace mivato
