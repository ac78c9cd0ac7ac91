// The socket client and the launcher in process, where the waiting limit can
// be made short.
#include "FakeApp.h"
#include "MCPAppLauncher.h"
#include "MCPSocketClient.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace mivato;
using namespace mivato::test;

namespace {

// The record sits behind a shared pointer because the launcher is given a function, not this
// object. Copies of that function still write to the list the test reads.
struct RecordingOpener {
    std::shared_ptr<std::vector<std::string>> opened = std::make_shared<std::vector<std::string>>();
    bool fails = false;

    MCPAppLauncher::OpenApplication function() const
    {
        // The failure flag is captured by value, so it must be set before function() is called; a
        // later change has no effect on functions already handed out.
        return [opened = opened, fails = fails](const std::string& path) {
            opened->push_back(path);
            if (fails)
                throw std::runtime_error("the desktop refused");
        };
    }
};

MCPWireRequest echoRequest()
{
    return { 4, { "test", std::nullopt }, "echo", MCPValue::Object {}, "WIRE-ID" };
}

// Runs the action and returns the connect error if it has the wanted kind. Null means that nothing
// was thrown or that the kind differs; exceptions of other types pass through and fail the test.
// The pointer refers to thread-local storage, so it is valid only until the next call on the same
// thread.
const MCPConnectError* failureOfKind(MCPConnectError::Kind kind, const std::function<void()>& action)
{
    static thread_local std::optional<MCPConnectError> caught;
    caught.reset();
    try {
        action();
    } catch (const MCPConnectError& error) {
        caught = error;
    }
    return caught && caught->kind() == kind ? &*caught : nullptr;
}

} // namespace

TEST(SocketClient, LauncherRefusesWithTheLibraryErrorAndNeverShowsTheOpenersOwn)
{
    struct Case {
        std::optional<std::string> bridgePath;
        bool openerFails;
        bool openerCalled;
    };
    // A missing or relative bridge path is refused before the opener runs. Only the absolute path
    // reaches it, and there the opener itself throws.
    const std::vector<Case> cases {
        { std::nullopt, false, false },
        { "relative/mivato-mcp", false, false },
        { "/opt/mivato/mivato-mcp", true, true },
    };
    for (const auto& testCase : cases) {
        RecordingOpener opener;
        opener.fails = testCase.openerFails;
        const MCPAppLauncher launcher(testCase.bridgePath, opener.function());
        // If the opener's runtime_error escaped from launch(), failureOfKind would not catch it,
        // so this also checks that it was replaced.
        const auto* failure
            = failureOfKind(MCPConnectError::Kind::LaunchServicesUnavailable, [&] { launcher.launch(); });
        EXPECT_NE(failure, nullptr);
        EXPECT_EQ(opener.opened->size(), testCase.openerCalled ? 1u : 0u);
    }
    RecordingOpener opener;
    MCPAppLauncher("/opt/mivato/mivato-mcp", opener.function()).launch();
    // The application is looked for beside the bridge: the last part of the bridge's path is
    // replaced by "Mivato".
    EXPECT_EQ(*opener.opened, std::vector<std::string> { "/opt/mivato/Mivato" });
}

TEST(SocketClient, GivesUpAfterTheWaitingLimitWhenTheLaunchedAppNeverAnswers)
{
    TempFolder folder;
    RecordingOpener opener;
    // No application listens in this folder and the opener only records, so the client has to run
    // into the limit of 0.3 seconds.
    const MCPSocketClient client(
        folder.path(), MCPAppLauncher("/opt/mivato/mivato-mcp", opener.function()), { 0.3, 0.05 });
    std::optional<MCPConnectError> caught;
    try {
        client.send(echoRequest(), [](const MCPWireProgress&) {});
    } catch (const MCPConnectError& error) {
        caught = error;
    }
    ASSERT_TRUE(caught.has_value());
    ASSERT_EQ(caught->kind(), MCPConnectError::Kind::TimedOutWaitingForApp);
    EXPECT_GE(caught->afterSeconds(), 0.3);
    // The text gives whole seconds, so a wait of about 0.3 seconds reads as 0, while
    // afterSeconds() keeps the fraction.
    EXPECT_EQ(caught->description(),
        "Mivato did not become ready within 0 seconds after launch. Please open Mivato yourself and try again.");
    EXPECT_EQ(opener.opened->size(), 1u);

    // A cancellation never starts the application.
    client.sendCancellation("WIRE-ID");
    EXPECT_EQ(opener.opened->size(), 1u);
}

TEST(SocketClient, ARunningApplicationIsUsedWithoutTheLauncher)
{
    TempFolder folder;
    // The application listens on the path the client derives from the same folder, and it is up
    // before the client sends, so no launch is needed.
    const FakeApp app(MCPConnectLogic::socketPath(folder.path()), folder.path() + "/app.log");
    RecordingOpener opener;
    const MCPSocketClient client(folder.path(), MCPAppLauncher("/opt/mivato/mivato-mcp", opener.function()));
    const auto response = client.send(echoRequest(), [](const MCPWireProgress&) {});
    ASSERT_NE(response.resultValue(), nullptr);
    EXPECT_TRUE(opener.opened->empty());
}

TEST(SocketClient, SocketPathMustFitTheSocketAddress)
{
    TempFolder folder;
    const std::string suffix = "/app.mivato.Mivato/mcp.sock";
    // A Linux socket address holds 108 bytes of path including the closing NUL, so 107 characters
    // are the longest that fit.
    for (const std::size_t length : { 107u, 108u }) {
        // The filler brings the whole socket path to the wanted length. With a 16-character folder
        // and the 27-character suffix, 107 - 16 - 1 - 27 gives 63 letters, and 108 gives 64.
        const std::string dataHome
            = folder.path() + "/" + std::string(length - folder.path().size() - 1 - suffix.size(), 'd');
        const auto* failure = failureOfKind(MCPConnectError::Kind::SocketPathTooLong,
            [&] { MCPSocketClient(dataHome, MCPAppLauncher(std::nullopt, nullptr)); });
        if (length == 107) {
            EXPECT_EQ(failure, nullptr);
        } else {
            ASSERT_NE(failure, nullptr);
            EXPECT_EQ(failure->length(), 108);
            EXPECT_EQ(failure->limit(), 107);
        }
    }
}
