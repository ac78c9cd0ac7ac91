/*
 * Derives the socket and application paths by text alone and holds the length and waiting limits
 * as plain comparisons.
 */
#include "MCPConnectLogic.h"

#include "MCPConnectError.h"

namespace mivato::MCPConnectLogic {
std::string socketPath(const std::string& dataHome)
{
    std::string folder = dataHome;
    // Avoids doubled slashes: "/home/a//" is joined as "/home/a".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/" + appBundleIdentifier + "/" + socketFileName;
}

void validateSocketPath(const std::string& path)
{
    const long length = long(path.size());
    // One byte is for the terminating NUL: 107 bytes fit, 108 throw with a reported limit of 107.
    if (length + 1 <= socketPathCapacity)
        return;
    throw MCPConnectError::socketPathTooLong(path, length, socketPathCapacity - 1);
}

std::optional<std::string> applicationExecutablePath(const std::string& bridgeExecutablePath)
{
    if (bridgeExecutablePath.empty() || bridgeExecutablePath.front() != '/')
        return std::nullopt;
    // The leading slash checked above guarantees a match.
    const auto slash = bridgeExecutablePath.rfind('/');
    return bridgeExecutablePath.substr(0, slash + 1) + applicationExecutableName;
}

bool shouldKeepWaiting(double elapsed, double timeout)
{
    return elapsed < timeout;
}
} // namespace mivato::MCPConnectLogic
