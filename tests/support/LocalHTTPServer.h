#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks of network
// clients. It records every request and answers each one through a handler.
// Like a real server it keeps a connection open for the client's next request
// after a complete answer, unless the client asks to close it or speaks
// HTTP/1.0; an answer that ends with the connection (see Reply) closes it.
// Besides normal answers it can stall, trickle a body slowly, answer with
// bytes that are not HTTP, announce a body length that is not the body's own
// (or none at all), and close the connection after part of the body. Large
// bodies are written as the socket drains, so a benchmark can serve hundreds
// of megabytes from one shared buffer.
//
//     LocalHTTPServer server;
//     server.setHandler([](const LocalHTTPServer::Request& r) { return LocalHTTPServer::Reply::json(200, "{}"); });
//     client.get(server.url("/api/v1/key"));
//
// Thread rule: lives on the thread that made it, which must run its event
// loop while a client talks to it; a client that blocks must run on another
// thread or in another process.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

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
    // Only a whole `respond` answer with the body's own length leaves the
    // connection open for another request. The other answers close it, or,
    // for `stall` and `notHTTP`, leave that to the client.
    struct Reply {
        // `cutShort` promises the whole body and closes the connection halfway.
        enum class Mode { respond, stall, trickle, notHTTP, cutShort };
        // The Content-Length sent: the body's own, `statedLength`, or none
        // (the body then ends when the connection closes).
        enum class Length { actual, stated, omitted };
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        Mode mode = Mode::respond;
        // For `trickle`: one body byte per interval.
        std::chrono::milliseconds interval { 50 };
        Length length = Length::actual;
        qint64 statedLength = 0;
        // For `respond`: only this many body bytes are sent before the
        // connection closes, whatever was announced.
        std::optional<qint64> cutAfter;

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
    // Every byte the clients sent, as it came, whether or not it parsed as a request.
    const QByteArray& received() const { return received_; }
    // The connections accepted so far.
    int connectionCount() const { return connectionCount_; }

private:
    struct Peer;
    void accept();
    // Answers the next whole request that `peer` has sent, unless an answer is still being written.
    void answerNext(const std::shared_ptr<Peer>& peer);

    QTcpServer server_;
    Handler handler_;
    QList<Request> requests_;
    QByteArray received_;
    int connectionCount_ = 0;
};
} // namespace mivato::test
