#pragma once
#include "MCPAppLauncher.h"
#include "MCPConnectError.h"
#include "MCPConnectLogic.h"
#include "MCPSocketClientError.h"
#include "MCPWireProgress.h"
#include "MCPWireRequest.h"
#include "MCPWireResponse.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace mivato {

// The bridge's only door to the application: one connection to its Unix
// socket per tool call and per cancellation, length-prefixed JSON frames. Every
// operation blocks and is meant for a worker thread. Immutable after
// construction but for the launch lock, so any number of threads use it at once.
class MCPSocketClient {
public:
    struct Timing {
        double launchTimeout = MCPConnectLogic::launchTimeout; // seconds after launching
        double pollInterval = MCPConnectLogic::pollInterval;
    };

    using ProgressCallback = std::function<void(const MCPWireProgress&)>;

    // Throws MCPConnectError (socketPathTooLong).
    MCPSocketClient(const std::string& dataHome, MCPAppLauncher launcher);
    MCPSocketClient(const std::string& dataHome, MCPAppLauncher launcher, Timing timing);

    // $XDG_DATA_HOME when absolute, else the home folder's .local/share.
    static std::string defaultDataHome();

    const std::string& socketPath() const { return socketPath_; }

    // One tool call: connects (starting the application and waiting for its
    // socket when nobody answers), writes the request, hands every progress
    // frame to `onProgress` on this thread in stream order, and returns the
    // response. Throws MCPConnectError, std::system_error, MCPSocketClientError,
    // MCPWireError (a frame too large, or a response reporting a version
    // mismatch) or MCPDecodingError. The connection is always closed.
    MCPWireResponse send(const MCPWireRequest& request, const ProgressCallback& onProgress) const;

    // Asks the application to abandon a call, on a fresh connection. Never
    // starts the application and never fails.
    void sendCancellation(const std::string& wireID) const noexcept;

    // A connected descriptor; throws std::system_error.
    int connect() const;
    // After a failed connect(): at most one launch at a time. Under the launch
    // lock, connects if the socket has come up meanwhile (another call's
    // launch), else launches and waits for the socket. Throws as send() does.
    int connectLaunchingOnce() const;
    // Polls connect() until it succeeds or the launch timeout has passed
    // (MCPConnectError timedOutWaitingForApp). The first attempt is immediate.
    int waitForSocketReady() const;
    // Throws std::system_error(EPERM) unless the peer runs as this user.
    static void verifyPeer(int fd);

    static MCPWireResponse exchange(const MCPWireRequest& request, int fd, const ProgressCallback& onProgress);
    static MCPWireResponse readResponse(int fd, const ProgressCallback& onProgress);
    static void writeAll(std::string_view bytes, int fd);

private:
    std::string socketPath_;
    MCPAppLauncher launcher_;
    Timing timing_;
    mutable std::mutex launchMutex_;
};

} // namespace mivato
