#pragma once
// Where the bridge finds the app's socket and the app itself, and how long it
// waits for a freshly started app; what the AI client sees when that fails is
// MCPConnectError. Pure rules: the callers do all file, socket and process work.
#include <optional>
#include <string>

namespace mivato::MCPConnectLogic {
inline constexpr const char* appBundleIdentifier = "app.mivato.Mivato";
inline constexpr const char* socketFileName = "mcp.sock";
inline constexpr const char* applicationExecutableName = "Mivato";
// sizeof(sockaddr_un::sun_path) on Linux, the terminating NUL included.
inline constexpr long socketPathCapacity = 108;
inline constexpr double launchTimeout = 120.0;
inline constexpr double pollInterval = 0.5;

// <dataHome>/app.mivato.Mivato/mcp.sock, where dataHome is userDataFolder()
// (UserHome.h) or a folder a test chose.
std::string socketPath(const std::string& dataHome);

// Throws MCPConnectError::socketPathTooLong when the path does not fit a socket address.
void validateSocketPath(const std::string& path);

// The app's executable beside the bridge's own executable; nothing when the
// bridge's path is not absolute.
std::optional<std::string> applicationExecutablePath(const std::string& bridgeExecutablePath);

// elapsed < timeout; a NaN elapsed time ends the wait.
bool shouldKeepWaiting(double elapsed, double timeout);
} // namespace mivato::MCPConnectLogic
