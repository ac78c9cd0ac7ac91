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

// Returns true once `buffer` holds one whole request, which it fills in.
bool parseRequest(const QByteArray& buffer, LocalHTTPServer::Request& request)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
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
        return false;
    request.body = buffer.mid(end + 4, length);
    return true;
}

QByteArray head(const LocalHTTPServer::Reply& reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    if (reply.length == LocalHTTPServer::Reply::Length::actual)
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    else if (reply.length == LocalHTTPServer::Reply::Length::stated)
        out += "Content-Length: " + QByteArray::number(reply.statedLength) + "\r\n";
    out += "Connection: close\r\n\r\n";
    return out;
}

// Writes the first `end` bytes of `body` a block at a time, each block when
// the previous one has left, then closes. A shared buffer is never copied whole.
constexpr qsizetype writeBlock = 1 << 20;

void writeDraining(QTcpSocket* socket, const QByteArray& body, qsizetype end)
{
    auto sent = std::make_shared<qsizetype>(0);
    auto next = [socket, body, end, sent] {
        if (socket->bytesToWrite() > writeBlock)
            return;
        if (*sent > end)
            return;
        if (*sent == end) {
            ++*sent; // closing once is enough; it still flushes what is queued
            socket->disconnectFromHost();
            return;
        }
        const qsizetype size = std::min(writeBlock, end - *sent);
        socket->write(body.constData() + *sent, size);
        *sent += size;
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, next);
    next();
}
} // namespace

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
        // The head and the body leave as separate writes; without this the
        // body waits on the client's delayed acknowledgement of the head.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            Request request;
            if (buffer->isEmpty() || !parseRequest(*buffer, request))
                return;
            buffer->clear();
            requests_.append(request);
            const Reply reply = handler_(request);
            switch (reply.mode) {
            case Reply::Mode::respond:
                socket->write(head(reply));
                writeDraining(
                    socket, reply.body, std::min(reply.body.size(), reply.cutAfter.value_or(reply.body.size())));
                break;
            case Reply::Mode::stall:
                break;
            case Reply::Mode::cutShort:
                socket->write(head(reply) + reply.body.left(reply.body.size() / 2));
                socket->disconnectFromHost();
                break;
            case Reply::Mode::notHTTP:
                socket->write("SSH-2.0-OpenSSH_9.2\r\nthis is not an HTTP answer\r\n\r\n");
                break;
            case Reply::Mode::trickle: {
                socket->write(head(reply));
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
        });
    }
}
} // namespace mivato::test
