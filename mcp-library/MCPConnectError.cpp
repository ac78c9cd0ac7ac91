/*
 * Builds the connection errors through one factory for each kind and words their descriptions. The
 * factories pass zeros or an empty path for the payload their kind does not use, and description
 * reads only the fields that belong to the kind.
 */
#include "MCPConnectError.h"

#include <cmath>
#include <limits>
#include <utility>

namespace mivato {

namespace {
// Drops the fraction, so 120.9 gives "120". Infinity, NaN and values outside the range of long
// long give "0", because converting those to an integer is undefined.
std::string wholeSeconds(double seconds)
{
    if (!std::isfinite(seconds))
        return "0";
    const double truncated = std::trunc(seconds);
    // The largest long long rounds up to 2^63 as a double, which no longer fits, hence the
    // comparison includes equality.
    if (truncated >= double(std::numeric_limits<long long>::max())
        || truncated <= double(std::numeric_limits<long long>::min()))
        return "0";
    return std::to_string(static_cast<long long>(truncated));
}
} // namespace

MCPConnectError::MCPConnectError(Kind kind, std::string path, long length, long limit, double afterSeconds)
    : KindedPlainError(kind)
    , path_(std::move(path))
    , length_(length)
    , limit_(limit)
    , afterSeconds_(afterSeconds)
{
    // Stands in the body because the payload fields are set by then and virtual calls reach this
    // class's description.
    describe();
}

MCPConnectError MCPConnectError::socketPathTooLong(std::string path, long length, long limit)
{
    return MCPConnectError(Kind::SocketPathTooLong, std::move(path), length, limit, 0);
}

MCPConnectError MCPConnectError::timedOutWaitingForApp(double afterSeconds)
{
    return MCPConnectError(Kind::TimedOutWaitingForApp, {}, 0, 0, afterSeconds);
}

MCPConnectError MCPConnectError::launchServicesUnavailable()
{
    return MCPConnectError(Kind::LaunchServicesUnavailable, {}, 0, 0, 0);
}

std::string MCPConnectError::description() const
{
    switch (kind()) {
    case Kind::SocketPathTooLong:
        return "Mivato MCP socket path '" + path_ + "' is " + std::to_string(length_) + " bytes, over the "
            + std::to_string(limit_) + "-byte sun_path limit. " + "Shorten your username or home directory path.";
    case Kind::TimedOutWaitingForApp:
        return "Mivato did not become ready within " + wholeSeconds(afterSeconds_) + " seconds after launch. "
            + "Please open Mivato yourself and try again.";
    case Kind::LaunchServicesUnavailable:
        return "Mivato could not be launched automatically. Please open Mivato yourself and try again.";
    }
    return {};
}

} // namespace mivato
