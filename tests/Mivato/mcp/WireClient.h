#pragma once
// A test's own end of the application's MCP socket: raw frames in and out.
// Reading keeps the Qt event loop turning, so calls the server posts to the
// main thread run meanwhile.
#include "support/SpinUntil.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace mivato::test {
class WireClient {
public:
    explicit WireClient(const QString& socketPath);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    bool connected() const { return descriptor_ >= 0; }
    void send(const nlohmann::json& message);
    void sendRaw(const std::string& bytes);
    // The next frame, or none when the server closed or nothing came in time.
    std::optional<nlohmann::json> read(int timeoutMs = 10'000);
    // Whether the server closed the connection (within the time).
    bool closedByServer(int timeoutMs = 10'000);
    void close();
    // Shrinks the receive buffer so a peer that stops reading fills up fast.
    void setSmallReceiveBuffer();

private:
    bool fill(int timeoutMs);
    int descriptor_ = -1;
    std::string pending_;
    bool ended_ = false;
};

nlohmann::json request(const std::string& id, const std::string& tool,
    nlohmann::json arguments = nlohmann::json::object(), int version = 4);
nlohmann::json cancellation(const std::string& id);
// How the MCP tests wait with spinUntil: a millisecond's sleep between looks
// leaves the processor to the server's and the tools' threads.
inline constexpr Turning wireTurning { .pause = std::chrono::milliseconds(1) };
} // namespace mivato::test
