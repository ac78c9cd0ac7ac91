#include "MCPConnectLogic.h"

#include <cmath>
#include <limits>

namespace mivato::MCPConnectLogic {
namespace {
std::string wholeSeconds(double seconds)
{
    if (!std::isfinite(seconds))
        return "0";
    const double truncated = std::trunc(seconds);
    if (truncated >= double(std::numeric_limits<long long>::max())
        || truncated <= double(std::numeric_limits<long long>::min()))
        return "0";
    return std::to_string(static_cast<long long>(truncated));
}

struct Describe {
    std::string operator()(const SocketPathTooLong& e) const
    {
        return "Mivato MCP socket path '" + e.path + "' is " + std::to_string(e.length) + " bytes, over the "
            + std::to_string(e.limit) + "-byte sun_path limit. " + "Shorten your username or home directory path.";
    }
    std::string operator()(const TimedOutWaitingForApp& e) const
    {
        return "Mivato did not become ready within " + wholeSeconds(e.afterSeconds) + " seconds after launch. "
            + "Please open Mivato yourself and try again.";
    }
    std::string operator()(const LaunchServicesUnavailable&) const
    {
        return "Mivato could not be launched automatically. Please open Mivato yourself and try again.";
    }
};
} // namespace

ConnectError::ConnectError(Case value)
    : value_(std::move(value))
    , description_(std::visit(Describe {}, value_))
{
}

std::string socketPath(const std::string& dataHome)
{
    std::string folder = dataHome;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/" + appBundleIdentifier + "/" + socketFileName;
}

void validateSocketPath(const std::string& path)
{
    const long length = long(path.size());
    if (length + 1 <= socketPathCapacity)
        return;
    throw ConnectError(SocketPathTooLong { path, length, socketPathCapacity - 1 });
}

std::optional<std::string> applicationExecutablePath(const std::string& bridgeExecutablePath)
{
    if (bridgeExecutablePath.empty() || bridgeExecutablePath.front() != '/')
        return std::nullopt;
    const auto slash = bridgeExecutablePath.rfind('/');
    return bridgeExecutablePath.substr(0, slash + 1) + applicationExecutableName;
}

bool shouldKeepWaiting(double elapsed, double timeout)
{
    return elapsed < timeout;
}
} // namespace mivato::MCPConnectLogic
