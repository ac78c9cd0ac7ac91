#pragma once
#include "Subprocess.h"

#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mivato::test {

inline const std::string bridgeExecutable = MIVATO_BINARY_DIR "/bin/mivato-mcp";
inline const std::string fakeAppExecutable = MIVATO_BINARY_DIR "/tests/mcp_bridge_fake_app";

// The scriptable application server (tests/mcp-bridge-fake-app) on a socket,
// with the log of what it received.
class FakeApp {
public:
    // The environment that configures the fake server.
    static std::map<std::string, std::string> environment(const std::string& socketPath, const std::string& logPath);

    // Starts the server and waits until it listens.
    FakeApp(const std::string& socketPath, const std::string& logPath);

    // Every event logged so far.
    static std::vector<nlohmann::json> events(const std::string& logPath);
    // The first event that matches, waiting up to `timeout`; null when none.
    static nlohmann::json waitForEvent(const std::string& logPath,
        const std::function<bool(const nlohmann::json&)>& matches,
        std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // The frames the server received, in order.
    std::vector<nlohmann::json> frames() const;
    nlohmann::json waitForEvent(const std::function<bool(const nlohmann::json&)>& matches) const
    {
        return waitForEvent(logPath_, matches);
    }

private:
    std::string logPath_;
    Subprocess process_;
};

} // namespace mivato::test
