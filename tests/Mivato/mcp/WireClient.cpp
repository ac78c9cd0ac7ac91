/*
 * Speaks the framed JSON protocol over a blocking Unix stream socket. Incoming bytes gather in a
 * buffer that fill() extends and read() cuts into frames, while a flag remembers that the stream
 * has ended. The waiting calls share one deadline across their repeated fills, and the free
 * functions build the messages to send.
 */
#include "WireClient.h"

#include "MCPWireFraming.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace mivato::test {

WireClient::WireClient(const QString& socketPath)
{
    descriptor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    // The copy stops one byte short of the field, and the zeroed address supplies the terminating
    // null.
    std::memcpy(address.sun_path, path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1));
    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        close();
}

WireClient::~WireClient()
{
    close();
}

void WireClient::close()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    // The reset makes a second close harmless, as when the destructor follows an explicit close(),
    // and turns connected() false.
    descriptor_ = -1;
}

void WireClient::setSmallReceiveBuffer()
{
    int size = 4096;
    ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

void WireClient::send(const nlohmann::json& message)
{
    sendRaw(MCPWireFraming::encode(message.dump()));
}

void WireClient::sendRaw(const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t written = ::send(descriptor_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (written <= 0)
            return;
        done += std::size_t(written);
    }
}

// True means that some bytes arrived, which may be less than a frame. After close() the descriptor
// is -1, which poll ignores, so the call simply runs out its time.
bool WireClient::fill(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pollfd entry { descriptor_, POLLIN, 0 };
        if (::poll(&entry, 1, 5) > 0) {
            char buffer[65536];
            const ssize_t got = ::read(descriptor_, buffer, sizeof buffer);
            if (got <= 0) {
                ended_ = true;
                return false;
            }
            pending_.append(buffer, std::size_t(got));
            return true;
        }
    }
    return false;
}

std::optional<nlohmann::json> WireClient::read(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Decoding comes before the end check, so frames received before the server closed are
        // still handed out one by one.
        if (auto frame = MCPWireFraming::decode(pending_)) {
            pending_ = frame->remainder;
            return nlohmann::json::parse(frame->payload);
        }
        if (ended_ || deadline.hasExpired() || !fill(int(deadline.remainingTime())))
            return std::nullopt;
    }
}

bool WireClient::closedByServer(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Bytes that arrive during the wait stay in the buffer for a later read().
    while (!ended_ && !deadline.hasExpired())
        fill(int(deadline.remainingTime()));
    return ended_;
}

nlohmann::json request(const std::string& id, const std::string& tool, nlohmann::json arguments, int version)
{
    return { { "kind", "request" },
        { "payload",
            { { "protocolVersion", version }, { "clientInfo", { { "name", "Test Client" } } }, { "tool", tool },
                { "arguments", arguments }, { "requestID", id } } } };
}

nlohmann::json cancellation(const std::string& id)
{
    return { { "kind", "cancellation" }, { "payload", { { "protocolVersion", 4 }, { "requestID", id } } } };
}

} // namespace mivato::test
