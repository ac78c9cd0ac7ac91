#pragma once
#include <functional>
#include <optional>
#include <string>

namespace mivato {

// Starts the application that lies beside the running bridge when a tool call
// finds no answering socket. It only starts it: waiting for the socket is the
// socket client's job.
class MCPAppLauncher {
public:
    // Starts the executable at the given path; throws on failure.
    using OpenApplication = std::function<void(const std::string& executablePath)>;

    MCPAppLauncher(std::optional<std::string> bridgeExecutablePath, OpenApplication openApplication);

    // The launcher of the running bridge: its own path from /proc/self/exe and
    // openDetached.
    static MCPAppLauncher forRunningBridge();

    // Throws MCPConnectError::launchServicesUnavailable when the bridge's
    // location is unknown or the opener fails; the opener's own error is not
    // passed on.
    void launch() const;

    const std::optional<std::string>& bridgeExecutablePath() const { return bridgeExecutablePath_; }

    // The default opener: the executable started directly (no shell, no
    // arguments) in a session of its own, its standard streams on /dev/null and
    // every signal at its default, the bridge's environment passed on. A waiter
    // thread reaps it. Throws std::system_error.
    static void openDetached(const std::string& executablePath);

    // The bridge's own executable, as the kernel reports it; nothing when it
    // cannot tell.
    static std::optional<std::string> runningExecutablePath();

private:
    std::optional<std::string> bridgeExecutablePath_;
    OpenApplication openApplication_;
};

} // namespace mivato
