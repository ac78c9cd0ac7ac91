#pragma once
// One HTTP exchange with the language-model service.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace mivato {
struct OpenRouterHTTPRequest {
    QUrl url;
    QByteArray method;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order they are set
    std::optional<QByteArray> body;
    std::chrono::milliseconds timeout { 60'000 };
};

struct OpenRouterHTTPResponse {
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of a header, looked up without regard to case.
    std::optional<QByteArray> header(const QByteArray& name) const;
};

class OpenRouterHTTPTransport {
public:
    virtual ~OpenRouterHTTPTransport() = default;
    // The whole answer. Throws NetworkTransportError for every failure below an
    // HTTP answer (badServerResponse when the answer is not HTTP); a stop
    // request ends the exchange with `cancelled`.
    virtual QCoro::Task<OpenRouterHTTPResponse> send(OpenRouterHTTPRequest request, std::stop_token stop) = 0;
};
} // namespace mivato
