#pragma once
#include "FakeApp.h"
#include "Subprocess.h"
#include "TempFolder.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mivato::test {

// The real bridge as a subprocess with a temporary data folder, and optionally
// the fake application listening on the socket the bridge looks for.
class BridgeSession {
public:
    struct Options {
        bool withApp = true;
        std::string dataHome; // empty: <temp>/data
        bool nonBlockingOutput = false;
        int outputPipeSize = 0;
        std::string executable = bridgeExecutable;
        std::map<std::string, std::string> environment; // extra, for the bridge
        // The bridge gets the fake application's settings, for the application
        // it starts itself.
        bool configuresLaunchedApp = false;
    };

    BridgeSession();
    explicit BridgeSession(const Options& options);

    TempFolder folder;
    std::string dataHome;
    std::string socketPath;
    std::string logPath;
    std::unique_ptr<FakeApp> app;
    std::unique_ptr<Subprocess> bridge;

    void send(const nlohmann::json& message);
    void sendLine(const std::string& line);

    // The next message on standard output (null when none within 10 s).
    nlohmann::json read();
    // Reads until a message matches; those read before it are kept in `seen`.
    nlohmann::json readUntil(const std::function<bool(const nlohmann::json&)>& matches);
    // The next message whose "id" is `id` (same JSON kind).
    nlohmann::json readResponse(const nlohmann::json& id);

    std::vector<nlohmann::json> seen;
};

nlohmann::json toolCall(const nlohmann::json& id, const std::string& tool, const nlohmann::json& arguments = nullptr,
    const nlohmann::json& progressToken = nullptr);
nlohmann::json cancellation(const nlohmann::json& requestId);

} // namespace mivato::test
