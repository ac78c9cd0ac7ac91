#pragma once
// The language-model service client over two transports: one for key
// information and the model list, one for chat completions. It keeps no state,
// retries nothing and logs nothing. A key not of the form APIKeyFormat
// describes fails the call with APIKeyFormatError before anything is sent.
#include "text/translation/OpenRouterAPI.h"
#include "text/translation/OpenRouterHTTPTransport.h"
#include "text/translation/OpenRouterRequestError.h"

#include <QUrl>
#include <memory>

namespace mivato {
class NetworkOpenRouterAPI : public OpenRouterAPI {
public:
    NetworkOpenRouterAPI(QUrl baseURL, std::shared_ptr<OpenRouterHTTPTransport> serviceTransport,
        std::shared_ptr<OpenRouterHTTPTransport> translationTransport,
        QUrl applicationWebAddress = defaultApplicationWebAddress());

    // The service's API root; endpoint paths are appended to its path.
    static QUrl defaultBaseURL();
    // Sent as "HTTP-Referer".
    static QUrl defaultApplicationWebAddress();
    // Each request's own time-out, besides the transport's.
    static constexpr std::chrono::milliseconds requestTimeout { 60'000 };

    const QUrl& baseURL() const { return baseURL_; }

    QCoro::Task<OpenRouterKeyInfo> keyInfo(QString apiKey, std::stop_token stop = {}) override;
    QCoro::Task<std::vector<OpenRouterModel>> models(std::optional<QString> apiKey, std::stop_token stop = {}) override;
    QCoro::Task<OpenRouterChatResponse> chat(
        OpenRouterChatRequest request, QString apiKey, std::stop_token stop = {}) override;

    // The check every answer passes through: none when it is a success.
    static std::optional<OpenRouterRequestError> validate(const OpenRouterHTTPResponse& response);
    // A "Retry-After" value in seconds; only a bare decimal number counts.
    static std::optional<double> parseRetryAfter(const QByteArray& value);

private:
    OpenRouterHTTPRequest makeRequest(const char* path, const char* method, const std::optional<QString>& apiKey) const;

    QUrl baseURL_;
    std::shared_ptr<OpenRouterHTTPTransport> serviceTransport_;
    std::shared_ptr<OpenRouterHTTPTransport> translationTransport_;
    QUrl applicationWebAddress_;
};
} // namespace mivato
