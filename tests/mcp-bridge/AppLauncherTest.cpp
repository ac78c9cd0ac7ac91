// The real bridge starting the application that lies beside it.
#include "BridgeSession.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace mivato::test;
using namespace std::chrono_literals;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const std::string launchFailure
    = "Mivato could not be launched automatically. Please open Mivato yourself and try again.";

// A folder holding a copy of the bridge, and of the fake application as
// "Mivato" when asked; the bridge finds its own location through the kernel,
// so it must be a copy, not a link.
std::string installedBridge(const TempFolder& folder, bool withApplication)
{
    const fs::path bin = fs::path(folder.path()) / "bin";
    fs::create_directories(bin);
    fs::copy_file(bridgeExecutable, bin / "mivato-mcp");
    if (withApplication)
        fs::copy_file(fakeAppExecutable, bin / "Mivato");
    return (bin / "mivato-mcp").string();
}

std::string procEntry(pid_t pid, const std::string& name)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(AppLauncher, StartsTheApplicationBesideTheBridgeDetachedAndWaitsForItsSocket)
{
    TempFolder install;
    BridgeSession::Options options;
    options.withApp = false;
    options.executable = installedBridge(install, true);
    // The bridge passes its environment on, so the application it starts is
    // the configured fake, binding its socket only after a second.
    options.configuresLaunchedApp = true;
    options.environment["MIVATO_FAKE_BIND_DELAY_MS"] = "1000";
    options.environment["MIVATO_FAKE_LIFETIME_MS"] = "30000";
    BridgeSession launching(options);

    launching.send(toolCall(1, "echo"));
    const json response = launching.readResponse(1);
    EXPECT_EQ(response["result"]["request"]["tool"], "echo") << response;
    const json listening = FakeApp::waitForEvent(
        launching.logPath, [](const json& event) { return event["event"] == "listening"; }, 1s);
    ASSERT_FALSE(listening.is_null());
    const pid_t app = listening["pid"];

    // Its own session, its standard streams on /dev/null.
    const std::string stat = procEntry(app, "stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string state, parent, group, sessionID;
    fields >> state >> parent >> group >> sessionID;
    EXPECT_EQ(sessionID, std::to_string(app));
    for (const char* fd : { "fd/0", "fd/1", "fd/2" })
        EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(app) + "/" + fd), "/dev/null") << fd;

    // A later call connects at once; nothing is started again.
    launching.send(toolCall(2, "echo"));
    EXPECT_TRUE(launching.readResponse(2).contains("result"));
    int starts = 0;
    for (const auto& event : FakeApp::events(launching.logPath))
        starts += event["event"] == "listening";
    EXPECT_EQ(starts, 1);
    ::kill(app, SIGKILL);
}

TEST(AppLauncher, ConcurrentCallsStartTheApplicationOnlyOnce)
{
    TempFolder install;
    BridgeSession::Options options;
    options.withApp = false;
    options.executable = installedBridge(install, true);
    options.configuresLaunchedApp = true;
    // Every call arrives while the first launch still waits for the socket.
    options.environment["MIVATO_FAKE_BIND_DELAY_MS"] = "1000";
    options.environment["MIVATO_FAKE_LIFETIME_MS"] = "30000";
    BridgeSession session(options);
    std::string burst;
    for (int id = 1; id <= 5; ++id)
        burst += toolCall(id, "echo").dump() + "\n";
    session.bridge->write(burst);
    std::set<int> answered;
    for (int reply = 0; reply < 5; ++reply) {
        const json message = session.read();
        ASSERT_TRUE(message.contains("result")) << message;
        answered.insert(message["id"].get<int>());
    }
    EXPECT_EQ(answered.size(), 5u);

    std::vector<pid_t> started;
    for (const auto& event : FakeApp::events(session.logPath))
        if (event["event"] == "listening")
            started.push_back(event["pid"]);
    EXPECT_EQ(started.size(), 1u);
    for (const pid_t app : started)
        ::kill(app, SIGKILL);
}

TEST(AppLauncher, WithoutTheApplicationBesideItTheCallFailsWithTheLaunchText)
{
    TempFolder install;
    BridgeSession::Options options;
    options.withApp = false;
    options.executable = installedBridge(install, false);
    BridgeSession session(options);
    session.send(toolCall("x", "echo"));
    EXPECT_EQ(session.read(),
        json({ { "jsonrpc", "2.0" }, { "id", "x" },
            { "error", { { "code", -32603 }, { "message", launchFailure } } } }));
}
