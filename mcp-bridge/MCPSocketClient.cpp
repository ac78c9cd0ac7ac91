/*
 * Carries a tool call or a cancellation to the application, each over a Unix socket connection of
 * its own. A call connects, launching the application if that fails, checks the peer's user,
 * writes one framed request and reads frames until the response arrives. A cancellation connects,
 * checks and writes, but neither launches nor waits for an answer. Failed system calls surface as
 * std::system_error, the type that the launch, polling and early-answer paths catch, so a change
 * of that type would disable them.
 */
#include "MCPSocketClient.h"

#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPWireCancellation.h"
#include "MCPWireError.h"
#include "MCPWireFraming.h"
#include "MCPWireInboundFrame.h"
#include "MCPWireOutboundFrame.h"
#include "MivatoMCPKit.h"
#include "common/UserHome.h"
#include "common/WriteAll.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace mivato {

namespace {

[[noreturn]] void throwErrno()
{
    // An errno of 0 would make an error code that means success, so EIO takes its place.
    throw std::system_error(errno != 0 ? errno : EIO, std::generic_category());
}

// Closes the call's descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor() { ::close(fd_); }
    // A copy would close the same descriptor twice, and by the second time the number could belong
    // to another thread's connection.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Turns a message into the bytes that go on the socket: JSON first, then the frame around it.
std::string framed(const MCPWireInboundFrame& frame)
{
    return MCPWireFraming::encode(mcpJSONEncoder().encode(frame));
}

} // namespace

MCPSocketClient::MCPSocketClient(const std::string& dataHome, MCPAppLauncher launcher)
    : MCPSocketClient(dataHome, std::move(launcher), Timing {})
{
}

MCPSocketClient::MCPSocketClient(const std::string& dataHome, MCPAppLauncher launcher, Timing timing)
    : socketPath_(MCPConnectLogic::socketPath(dataHome))
    , launcher_(std::move(launcher))
    , timing_(timing)
{
    // connect() copies the path into a fixed-size array without looking at its length, so a path
    // that is too long has to be refused here, before a client exists.
    MCPConnectLogic::validateSocketPath(socketPath_);
}

std::string MCPSocketClient::defaultDataHome()
{
    return userDataFolder();
}

MCPWireResponse MCPSocketClient::send(const MCPWireRequest& request, const ProgressCallback& onProgress) const
{
    int fd = -1;
    try {
        // Any system error from this attempt leads to the launch path, not just a missing socket.
        // The peer check and the exchange stay outside the try, so their failures never launch the
        // application.
        fd = connect();
    } catch (const std::system_error&) {
        fd = connectLaunchingOnce();
    }
    const Descriptor connection(fd);
    // Must come before the exchange: a peer running as another user is turned away before it has
    // received any part of the request.
    verifyPeer(fd);
    MCPWireResponse response = exchange(request, fd, onProgress);
    // Only a version mismatch becomes an exception; other errors reported by the application stay
    // in the response for the caller to handle.
    if (const auto* error = response.errorValue(); error && error->kind() == MCPWireError::Kind::VersionMismatch)
        throw *error;
    return response;
}

void MCPSocketClient::sendCancellation(const std::string& wireID) const noexcept
{
    try {
        const Descriptor connection(connect());
        verifyPeer(connection.get());
        writeAll(framed({ MCPWireCancellation { MivatoMCPKit::wireProtocolVersion, wireID } }), connection.get());
    } catch (...) {
        // The call is silenced on the bridge's side whether or not the
        // application hears of it.
    }
}

int MCPSocketClient::connect() const
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throwErrno();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The extra byte is the terminating NUL.
    std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size() + 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved first, because close() may overwrite errno.
        const int code = errno;
        ::close(fd);
        throw std::system_error(code != 0 ? code : EIO, std::generic_category());
    }
    return fd;
}

int MCPSocketClient::connectLaunchingOnce() const
{
    // Calls that find no socket queue here. The first launches and waits; the
    // rest then find the socket it waited for, instead of each starting a copy
    // of the application of its own.
    const std::lock_guard lock(launchMutex_);
    try {
        return connect();
    } catch (const std::system_error&) {
    }
    launcher_.launch();
    return waitForSocketReady();
}

int MCPSocketClient::waitForSocketReady() const
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (;;) {
        try {
            return connect();
        } catch (const std::system_error&) {
        }
        // Measured after a failed attempt and on the steady clock, so at least one attempt is made
        // whatever the timeout, and changes to the system time do not shorten or stretch the wait.
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (!MCPConnectLogic::shouldKeepWaiting(elapsed, timing_.launchTimeout))
            throw MCPConnectError::timedOutWaitingForApp(elapsed);
        std::this_thread::sleep_for(std::chrono::duration<double>(timing_.pollInterval));
    }
}

void MCPSocketClient::verifyPeer(int fd)
{
    // The kernel supplies these credentials, so the peer cannot claim a user id of its own
    // choosing.
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        throwErrno();
    if (credentials.uid != ::getuid())
        throw std::system_error(EPERM, std::generic_category());
}

MCPWireResponse MCPSocketClient::exchange(const MCPWireRequest& request, int fd, const ProgressCallback& onProgress)
{
    try {
        writeAll(framed({ request }), fd);
    } catch (const std::system_error&) {
        // An application that turned the connection away may have answered
        // and closed before the request went out: its answer says why.
        const std::exception_ptr writeFailure = std::current_exception();
        // If no response can be read either, whatever went wrong here is discarded and the write
        // failure is reported, since it came first.
        try {
            return readResponse(fd, onProgress);
        } catch (...) {
            std::rethrow_exception(writeFailure);
        }
    }
    return readResponse(fd, onProgress);
}

MCPWireResponse MCPSocketClient::readResponse(int fd, const ProgressCallback& onProgress)
{
    std::string buffer;
    std::array<char, 65536> chunk;
    for (;;) {
        // Decoding comes before reading because one read can bring several frames. If it delivers
        // two progress frames and half of the response, both callbacks run, the half stays in the
        // buffer, and only then does the loop read again.
        if (auto frame = MCPWireFraming::decode(buffer)) {
            auto outbound = mcpJSONDecoder().decode<MCPWireOutboundFrame>(frame->payload);
            // The response ends the call; bytes that follow it in the buffer are ignored.
            if (auto* response = std::get_if<MCPWireResponse>(&outbound.message))
                return std::move(*response);
            onProgress(std::get<MCPWireProgress>(outbound.message));
            buffer = std::move(frame->remainder);
            continue;
        }
        ssize_t count;
        do
            count = ::read(fd, chunk.data(), chunk.size());
        while (count < 0 && errno == EINTR);
        // End of input and a read error end the same way: without a complete response, the call
        // fails with MCPSocketClientError.
        if (count <= 0)
            throw MCPSocketClientError();
        buffer.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

// Turns the helper's false result into an exception, relying on errno still being the one the
// failed write left.
void MCPSocketClient::writeAll(std::string_view bytes, int fd)
{
    if (!mivato::writeAll(fd, bytes.data(), bytes.size()))
        throwErrno();
}

} // namespace mivato
