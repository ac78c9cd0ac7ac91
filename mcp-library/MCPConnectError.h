#pragma once
#include "common/PlainError.h"

#include <string>

namespace mivato {

enum class MCPConnectErrorKind { SocketPathTooLong, TimedOutWaitingForApp, LaunchServicesUnavailable };

// Why the bridge cannot reach the application. Thrown by
// MCPConnectLogic::validateSocketPath, the launcher and the socket client; the
// bridge hands its description to the AI client as the call's error.
class MCPConnectError : public KindedPlainError<MCPConnectErrorKind> {
public:
    static MCPConnectError socketPathTooLong(std::string path, long length, long limit);
    static MCPConnectError timedOutWaitingForApp(double afterSeconds);
    static MCPConnectError launchServicesUnavailable();

    // socketPathTooLong: the path, its length in UTF-8 bytes and the longest
    // that fits.
    const std::string& path() const { return path_; }
    long length() const { return length_; }
    long limit() const { return limit_; }
    // timedOutWaitingForApp: how long the bridge waited after the launch.
    double afterSeconds() const { return afterSeconds_; }

    std::string description() const override;

    friend bool operator==(const MCPConnectError& a, const MCPConnectError& b)
    {
        return a.kind() == b.kind() && a.path_ == b.path_ && a.length_ == b.length_ && a.limit_ == b.limit_
            && a.afterSeconds_ == b.afterSeconds_;
    }

private:
    // Only the payload of the error's own kind is set; the others stay empty.
    MCPConnectError(Kind kind, std::string path, long length, long limit, double afterSeconds);

    std::string path_;
    long length_;
    long limit_;
    double afterSeconds_;
};

} // namespace mivato
