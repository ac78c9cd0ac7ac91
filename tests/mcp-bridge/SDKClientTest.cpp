// A real MCP client, the official TypeScript SDK, against the real bridge.
#include "FakeApp.h"
#include "Subprocess.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mivato::test;
using namespace std::chrono_literals;
using nlohmann::json;

TEST(SDKClient, ListsToolsCallsWithProgressAndCancels)
{
    TempFolder folder;
    const std::string dataHome = folder.path() + "/data";
    std::filesystem::create_directories(folder.path() + "/home");
    const FakeApp app(dataHome + "/app.mivato.Mivato/mcp.sock", folder.path() + "/app.log");

    // "node" has no slash, so it is looked up in PATH. The empty map leaves the environment as it
    // is, and the final true puts the standard streams on pipes, which readLine and standardError
    // need.
    Subprocess client({ "node",
        { MIVATO_SOURCE_DIR "/tests/mcp-bridge/sdk-client.mjs", bridgeExecutable, folder.path() + "/home", dataHome },
        {}, true });
    client.closeInput();
    const auto line = client.readLine(60s);
    // The exit status is checked before the line, so a script that failed is reported with its
    // standard error instead of as missing output.
    ASSERT_EQ(client.waitForExit(30s), 0) << client.standardError();
    ASSERT_TRUE(line.has_value()) << client.standardError();
    const json summary = json::parse(*line);

    EXPECT_EQ(summary["server"]["name"], "mivato-mcp");
    EXPECT_NE(std::find(summary["tools"].begin(), summary["tools"].end(), "transcribe_url"), summary["tools"].end());
    ASSERT_EQ(summary["progress"].size(), 3u) << summary;
    // The last of three steps reports 3/3, hence 1.0 of 1.0.
    EXPECT_EQ(summary["progress"][2], json::parse(R"({"message":"step 3","progress":1.0,"total":1.0})"));
    EXPECT_EQ(summary["result"]["done"], true);
    EXPECT_TRUE(summary["cancelled"].get<bool>());
    // A call made after the cancelled one still gets its answer, so cancelling does not end the
    // session.
    EXPECT_EQ(summary["after"]["request"]["arguments"], json::parse(R"({"after":true})"));

    int cancellations = 0;
    // Each comparison adds 0 or 1. The cancelled call must lead to one cancellation frame, and the
    // calls that finished to none.
    for (const auto& frame : app.frames())
        cancellations += frame["kind"] == "cancellation";
    EXPECT_EQ(cancellations, 1);
    // The client's own name travels with its calls.
    EXPECT_EQ(summary["after"]["request"]["clientInfo"], json::parse(R"({"name":"sdk-test","version":"0.1"})"));
}
