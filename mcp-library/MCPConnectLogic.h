#pragma once
// Where the bridge finds the app's socket and the app itself, how long it
// waits for a freshly started app, and the errors the AI client sees.
// Pure rules: the callers do all file, socket and process work.
#include <optional>
#include <string>
#include <variant>

namespace mivato::MCPConnectLogic {
inline constexpr const char* appBundleIdentifier = "app.mivato.Mivato";
inline constexpr const char* socketFileName = "mcp.sock";
inline constexpr const char* applicationExecutableName = "Mivato";
// sizeof(sockaddr_un::sun_path) on Linux, the terminating NUL included.
inline constexpr long socketPathCapacity = 108;
inline constexpr double launchTimeout = 120.0;
inline constexpr double pollInterval = 0.5;

struct SocketPathTooLong {
    std::string path;
    long length = 0; // UTF-8 bytes
    long limit = 0;
    friend bool operator==(const SocketPathTooLong&, const SocketPathTooLong&) = default;
};
struct TimedOutWaitingForApp {
    double afterSeconds = 0;
    friend bool operator==(const TimedOutWaitingForApp&, const TimedOutWaitingForApp&) = default;
};
struct LaunchServicesUnavailable {
    friend bool operator==(const LaunchServicesUnavailable&, const LaunchServicesUnavailable&) = default;
};

// Thrown by validateSocketPath; carried by the bridge to the client's error.
class ConnectError : public std::exception {
public:
    // In the order of Case's alternatives.
    enum class Kind { SocketPathTooLong, TimedOutWaitingForApp, LaunchServicesUnavailable };
    using Case = std::variant<SocketPathTooLong, TimedOutWaitingForApp, LaunchServicesUnavailable>;
    explicit ConnectError(Case value);
    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // The case's payload, its members named: path, length, limit; afterSeconds.
    const Case& payload() const { return value_; }
    const std::string& errorDescription() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }
    friend bool operator==(const ConnectError& a, const ConnectError& b) { return a.value_ == b.value_; }

private:
    Case value_;
    std::string description_;
};

// <dataHome>/app.mivato.Mivato/mcp.sock, where dataHome is userDataFolder()
// (UserHome.h) or a folder a test chose.
std::string socketPath(const std::string& dataHome);

// Throws ConnectError(SocketPathTooLong) when the path does not fit a socket address.
void validateSocketPath(const std::string& path);

// The app's executable beside the bridge's own executable; nothing when the
// bridge's path is not absolute.
std::optional<std::string> applicationExecutablePath(const std::string& bridgeExecutablePath);

// elapsed < timeout; a NaN elapsed time ends the wait.
bool shouldKeepWaiting(double elapsed, double timeout);
} // namespace mivato::MCPConnectLogic
