#include "support/LocalHTTPServer.h"

#include <QTcpSocket>
#include <QTimer>

namespace mivato::test {
namespace {
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// What a whole request at the start of a buffer came to.
struct Parsed {
    qsizetype size = 0; // its bytes in the buffer; 0 while the request is not whole
    bool persistent = false; // HTTP/1.1 without "Connection: close"
};

// Fills in `request` once `buffer` begins with one whole request.
Parsed parseRequest(const QByteArray& buffer, LocalHTTPServer::Request& request)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return {};
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request = {};
    request.method = first.value(0);
    request.path = first.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({ name, value });
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    if (buffer.size() < end + 4 + length)
        return {};
    request.body = buffer.mid(end + 4, length);
    bool closeAsked = false;
    for (const QByteArray& token : request.header("Connection").split(','))
        closeAsked = closeAsked || token.trimmed().compare("close", Qt::CaseInsensitive) == 0;
    return { end + 4 + length, first.value(2) == "HTTP/1.1" && !closeAsked };
}

// Whether the client can tell where `reply` ends without the connection closing.
bool endsOnItsOwn(const LocalHTTPServer::Reply& reply)
{
    return reply.mode == LocalHTTPServer::Reply::Mode::respond && reply.length == LocalHTTPServer::Reply::Length::actual
        && reply.cutAfter.value_or(reply.body.size()) >= reply.body.size();
}

QByteArray head(const LocalHTTPServer::Reply& reply, bool keepAlive)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    if (reply.length == LocalHTTPServer::Reply::Length::actual)
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    else if (reply.length == LocalHTTPServer::Reply::Length::stated)
        out += "Content-Length: " + QByteArray::number(reply.statedLength) + "\r\n";
    out += keepAlive ? "\r\n" : "Connection: close\r\n\r\n";
    return out;
}

// Writes the first `end` bytes of `body` a block at a time, each block when
// the previous one has left, and calls `done` once the last block is queued
// (the socket still sends what is queued, in order, before anything written
// later and before it closes). A shared buffer is never copied whole.
constexpr qsizetype writeBlock = 1 << 20;

void writeDraining(QTcpSocket* socket, const QByteArray& body, qsizetype end, std::function<void()> done)
{
    auto sent = std::make_shared<qsizetype>(0);
    auto drained = std::make_shared<QMetaObject::Connection>();
    auto next = [socket, body, end, sent, drained, done = std::move(done)] {
        if (*sent > end || socket->bytesToWrite() > writeBlock)
            return;
        if (*sent < end) {
            const qsizetype size = std::min(writeBlock, end - *sent);
            socket->write(body.constData() + *sent, size);
            *sent += size;
        }
        if (*sent == end) {
            ++*sent; // done once
            QObject::disconnect(*drained);
            done();
        }
    };
    *drained = QObject::connect(socket, &QTcpSocket::bytesWritten, socket, next);
    next();
}
} // namespace

struct LocalHTTPServer::Peer {
    QTcpSocket* socket = nullptr;
    QByteArray buffer; // what has come in and is not answered yet
    bool answering = false; // an answer is still being written, or the connection is done with
};

QByteArray LocalHTTPServer::Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool LocalHTTPServer::Request::hasHeader(const QByteArray& name) const
{
    for (const auto& pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

LocalHTTPServer::Reply LocalHTTPServer::Reply::json(int status, const QByteArray& body)
{
    Reply reply;
    reply.status = status;
    reply.headers = { { "Content-Type", "application/json" } };
    reply.body = body;
    return reply;
}

LocalHTTPServer::LocalHTTPServer()
{
    handler_ = [](const Request&) { return Reply::json(200, "{}"); };
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    server_.listen(QHostAddress::LocalHost, 0);
}

LocalHTTPServer::~LocalHTTPServer()
{
    server_.close();
}

quint16 LocalHTTPServer::port() const
{
    return server_.serverPort();
}

QUrl LocalHTTPServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LocalHTTPServer::accept()
{
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Sockets are children of the server and go with it.
        ++connectionCount_;
        // The head and the body leave as separate writes; without this the
        // body waits on the client's delayed acknowledgement of the head.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto peer = std::make_shared<Peer>();
        peer->socket = socket;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, peer] {
            const QByteArray chunk = peer->socket->readAll();
            received_ += chunk;
            peer->buffer += chunk;
            answerNext(peer);
        });
    }
}

void LocalHTTPServer::answerNext(const std::shared_ptr<Peer>& peer)
{
    if (peer->answering)
        return;
    Request request;
    const Parsed parsed = parseRequest(peer->buffer, request);
    if (parsed.size == 0)
        return;
    peer->buffer.remove(0, parsed.size);
    requests_.append(request);
    const Reply reply = handler_(request);
    QTcpSocket* socket = peer->socket;
    peer->answering = true;
    switch (reply.mode) {
    case Reply::Mode::respond: {
        const bool keepAlive = parsed.persistent && endsOnItsOwn(reply);
        socket->write(head(reply, keepAlive));
        const qsizetype end
            = request.method == "HEAD" ? 0 : std::min(reply.body.size(), reply.cutAfter.value_or(reply.body.size()));
        writeDraining(socket, reply.body, end, [this, peer, keepAlive] {
            if (!keepAlive) {
                peer->socket->disconnectFromHost();
                return;
            }
            peer->answering = false;
            answerNext(peer);
        });
        break;
    }
    case Reply::Mode::stall:
        break;
    case Reply::Mode::cutShort:
        socket->write(head(reply, false) + reply.body.left(reply.body.size() / 2));
        socket->disconnectFromHost();
        break;
    case Reply::Mode::notHTTP:
        socket->write("SSH-2.0-OpenSSH_9.2\r\nthis is not an HTTP answer\r\n\r\n");
        break;
    case Reply::Mode::trickle: {
        socket->write(head(reply, false));
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = reply.body] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(reply.interval);
        break;
    }
    }
}
} // namespace mivato::test
