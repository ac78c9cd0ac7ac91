#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of network clients. It records
// every request and answers each one through a handler; one request per
// connection. Besides normal answers it can stall, trickle a body slowly, or
// answer with bytes that are not HTTP.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

namespace mivato::test {
class LocalHTTPServer {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The value of a header by case-insensitive name; empty when missing.
        QByteArray header(const QByteArray& name) const;
        bool hasHeader(const QByteArray& name) const;
    };
    struct Reply {
        // `cutShort` promises the whole body and closes the connection halfway.
        enum class Mode { respond, stall, trickle, notHTTP, cutShort };
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        Mode mode = Mode::respond;
        // For `trickle`: one body byte per interval.
        std::chrono::milliseconds interval { 50 };

        static Reply json(int status, const QByteArray& body);
    };
    using Handler = std::function<Reply(const Request&)>;

    LocalHTTPServer();
    ~LocalHTTPServer();

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // http://127.0.0.1:<port> followed by `path`.
    QUrl url(const QString& path = QStringLiteral("/api/v1")) const;
    quint16 port() const;
    const QList<Request>& requests() const { return requests_; }

private:
    void accept();
    QTcpServer server_;
    Handler handler_;
    QList<Request> requests_;
};
} // namespace mivato::test
