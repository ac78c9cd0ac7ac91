/*
 * Runs the bridge in a temporary folder of its own and exchanges JSON messages with it, one per
 * line. The constructor settles the paths, starts the fake application if wanted, and then starts
 * the bridge with an environment that leads it to the same socket. Messages go out through
 * sendLine and come back through read, on which the searching readers are built.
 */
#include "BridgeSession.h"

#include <filesystem>

namespace mivato::test {

namespace {
// Applies to each line, so readUntil can take longer in total while other messages keep arriving.
constexpr auto readTimeout = std::chrono::seconds(10);
}

BridgeSession::BridgeSession()
    : BridgeSession(Options {})
{
}

// Each path is built from members before it, so folder, dataHome and socketPath must stay declared
// in this order.
BridgeSession::BridgeSession(const Options& options)
    : dataHome(options.dataHome.empty() ? folder.path() + "/data" : options.dataHome)
    , socketPath(dataHome + "/app.mivato.Mivato/mcp.sock")
    , logPath(folder.path() + "/app.log")
{
    std::filesystem::create_directories(folder.path() + "/home");
    // Returns only once the application listens, so the bridge's first call finds the socket.
    if (options.withApp)
        app = std::make_unique<FakeApp>(socketPath, logPath);
    auto environment = options.environment;
    // merge and emplace keep keys that are already there, so a test's own settings win.
    if (options.configuresLaunchedApp)
        environment.merge(FakeApp::environment(socketPath, logPath));
    environment.emplace("HOME", folder.path() + "/home");
    environment.emplace("XDG_DATA_HOME", dataHome);
    Subprocess::Options process { options.executable, {}, environment, true, options.nonBlockingOutput,
        options.outputPipeSize };
    bridge = std::make_unique<Subprocess>(process);
}

void BridgeSession::send(const nlohmann::json& message)
{
    sendLine(message.dump());
}

void BridgeSession::sendLine(const std::string& line)
{
    bridge->write(line + "\n");
}

nlohmann::json BridgeSession::read()
{
    const auto line = bridge->readLine(readTimeout);
    if (!line)
        return nullptr;
    // Text that is not JSON gives a discarded value instead of an exception; it is not null, so
    // readUntil can tell it from a timeout.
    return nlohmann::json::parse(*line, nullptr, false);
}

nlohmann::json BridgeSession::readUntil(const std::function<bool(const nlohmann::json&)>& matches)
{
    for (;;) {
        auto message = read();
        // Null means nothing more came in time, so callers must check for it.
        if (message.is_null() || matches(message))
            return message;
        seen.push_back(std::move(message));
    }
}

nlohmann::json BridgeSession::readResponse(const nlohmann::json& id)
{
    return readUntil([&](const nlohmann::json& message) { return message.contains("id") && message["id"] == id; });
}

nlohmann::json toolCall(const nlohmann::json& id, const std::string& tool, const nlohmann::json& arguments,
    const nlohmann::json& progressToken)
{
    nlohmann::json params { { "name", tool } };
    if (!arguments.is_null())
        params["arguments"] = arguments;
    if (!progressToken.is_null())
        params["_meta"] = { { "progressToken", progressToken } };
    return { { "jsonrpc", "2.0" }, { "id", id }, { "method", "tools/call" }, { "params", params } };
}

nlohmann::json cancellation(const nlohmann::json& requestId)
{
    return { { "jsonrpc", "2.0" }, { "method", "notifications/cancelled" },
        { "params", { { "requestId", requestId }, { "reason", "test" } } } };
}

} // namespace mivato::test
