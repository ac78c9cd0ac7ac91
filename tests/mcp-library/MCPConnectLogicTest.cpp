/*
 * Checks the pure decisions behind reaching the app: where its socket lies, whether that path fits
 * a socket address, which executable to start and how long to wait for it. Errors are compared by
 * kind, by the values they carry and by the text the user reads.
 */
#include "MCPConnectLogic.h"
#include "MCPConnectError.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace mivato;
using namespace mivato::MCPConnectLogic;

TEST(MCPConnectLogic, SocketPathUnderTheDataFolder)
{
    EXPECT_EQ(socketPath("/home/a b/.local/share"), "/home/a b/.local/share/app.mivato.Mivato/mcp.sock");
    // A trailing slash on the data folder must not double the separator.
    EXPECT_EQ(socketPath("/home/a/.local/share/"), "/home/a/.local/share/app.mivato.Mivato/mcp.sock");
}

TEST(MCPConnectLogic, PathLengthLimitIsTheSocketAddressLessItsNul)
{
    // On Linux sun_path holds 108 bytes, one of them for the closing NUL, so 107 is the longest
    // path that fits.
    const std::string fits(107, 'a');
    EXPECT_NO_THROW(validateSocketPath(fits));

    const std::string over(108, 'a');
    try {
        validateSocketPath(over);
        FAIL() << "a 108-byte path must not pass";
    } catch (const MCPConnectError& error) {
        // Equality covers the path, its length and the limit, not just the kind of error.
        EXPECT_EQ(error, MCPConnectError::socketPathTooLong(over, 108, 107));
        EXPECT_EQ(error.description(),
            "Mivato MCP socket path '" + over
                + "' is 108 bytes, over the 107-byte sun_path limit. Shorten your username or home directory path.");
    }

    // Bytes count, not characters: 54 two-byte letters are 108 bytes.
    std::string wide;
    for (int i = 0; i < 54; ++i)
        wide += "\xC3\xA9";
    EXPECT_THROW(validateSocketPath(wide), MCPConnectError);
}

TEST(MCPConnectLogic, AppIsTheExecutableBesideTheBridge)
{
    EXPECT_EQ(applicationExecutablePath("/opt/mivato/bin/mivato-mcp"), "/opt/mivato/bin/Mivato");
    EXPECT_EQ(applicationExecutablePath("/mivato-mcp"), "/Mivato");
    // Without a slash there is no folder to look in, so there is no answer rather than a guess.
    EXPECT_EQ(applicationExecutablePath("mivato-mcp"), std::nullopt);
    EXPECT_EQ(applicationExecutablePath(""), std::nullopt);
}

TEST(MCPConnectLogic, WaitingAndErrorTexts)
{
    // The limit is exclusive: at exactly 120 seconds waiting stops. A NaN compares false with
    // everything, so a broken time reading ends the wait instead of prolonging it forever.
    EXPECT_TRUE(shouldKeepWaiting(119.9, launchTimeout));
    EXPECT_FALSE(shouldKeepWaiting(120.0, launchTimeout));
    EXPECT_FALSE(shouldKeepWaiting(std::nan(""), launchTimeout));
    EXPECT_EQ(pollInterval, 0.5);

    // The seconds are cut, not rounded: 120.7 reads as 120.
    EXPECT_EQ(MCPConnectError::timedOutWaitingForApp(120.7).description(),
        "Mivato did not become ready within 120 seconds after launch. Please open Mivato yourself and try again.");
    EXPECT_EQ(MCPConnectError::launchServicesUnavailable().description(),
        "Mivato could not be launched automatically. Please open Mivato yourself and try again.");
    EXPECT_NE(MCPConnectError::timedOutWaitingForApp(1.0), MCPConnectError::timedOutWaitingForApp(2.0));
    EXPECT_EQ(MCPConnectError::timedOutWaitingForApp(1.0).kind(), MCPConnectError::Kind::TimedOutWaitingForApp);
    EXPECT_EQ(MCPConnectError::launchServicesUnavailable().kind(), MCPConnectError::Kind::LaunchServicesUnavailable);
}
