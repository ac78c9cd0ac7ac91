#pragma once
// HTTP exchanges over one QNetworkAccessManager, which plays the part of a
// disk-less session: no cookies are sent or kept, nothing is cached, and a
// redirect may not leave the origin. Plain http is refused except to this
// machine, so a key in a header never travels in the clear.
#include "text/translation/OpenRouterHTTPTransport.h"

#include <QUrl>
#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace mivato {
class NetworkOpenRouterHTTPTransport : public OpenRouterHTTPTransport {
public:
    struct Configuration {
        // No progress for this long ends the exchange (the request's own time-out may be shorter).
        std::chrono::milliseconds idleTimeout;
        // The whole exchange may take no longer.
        std::chrono::milliseconds totalTimeout;
        friend bool operator==(const Configuration&, const Configuration&) = default;

        // Key information and the model list.
        static Configuration service();
        // Chat completions.
        static Configuration translation();
    };

    explicit NetworkOpenRouterHTTPTransport(Configuration configuration);
    ~NetworkOpenRouterHTTPTransport() override;

    const Configuration& configuration() const { return configuration_; }

    QCoro::Task<OpenRouterHTTPResponse> send(OpenRouterHTTPRequest request, std::stop_token stop) override;

    // https anywhere; plain http only to a loopback address.
    static bool isPermittedAddress(const QUrl& url);

private:
    Configuration configuration_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};
} // namespace mivato
