/*
 * Exercises the registry of calls in flight. registerCall takes the client's id and an optional
 * progress token and returns a new wire id; progress, cancelling and removal then go by that wire
 * id, while wireID leads from the client's id back to it. Cancelling marks a call but keeps it
 * until remove is called. Each test builds its own registry.
 */
#include "MCPCancellationRegistry.h"
#include "MCPJSONEncoder.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(CancellationRegistry, ProgressOnlyForLiveCallsWithAToken)
{
    MCPCancellationRegistry registry;
    // A progress token may be any JSON value and is handed back unchanged, so an integer, an
    // object and a string are tried. The call without a token counts as registered all the same.
    const auto stringToken = registry.registerCall("1", MCPValue("tok"));
    const auto intToken = registry.registerCall("a", MCPValue(7));
    const auto objectToken = registry.registerCall("b", MCPValue::object({ { "k", MCPValue() } }));
    const auto noToken = registry.registerCall("2", std::nullopt);
    EXPECT_EQ(registry.count(), 4u);
    // The wire id has the textual form of a UUID in upper case: 36 characters, hex digits and
    // dashes.
    EXPECT_EQ(stringToken.size(), 36u);
    EXPECT_EQ(stringToken.find_first_not_of("0123456789ABCDEF-"), std::string::npos);

    struct Case {
        MCPWireProgress progress;
        std::optional<std::string> notification;
    };
    // The message is left out when there is none, and progress is written as a double, so 0
    // appears as 0.0. A call without a token and an unknown wire id both give no notification.
    const Case cases[] = {
        { { stringToken, 0.5, std::nullopt },
            R"({"jsonrpc":"2.0","method":"notifications/progress","params":{"progress":0.5,"progressToken":"tok","total":1.0}})" },
        { { intToken, 1.0, "Listing model files…" },
            R"({"jsonrpc":"2.0","method":"notifications/progress","params":{"message":"Listing model files…","progress":1.0,"progressToken":7,"total":1.0}})" },
        { { objectToken, 0, std::nullopt },
            R"({"jsonrpc":"2.0","method":"notifications/progress","params":{"progress":0.0,"progressToken":{"k":null},"total":1.0}})" },
        { { noToken, 0.5, "m" }, std::nullopt },
        { { "UNKNOWN", 0.5, std::nullopt }, std::nullopt },
    };
    for (const auto& c : cases) {
        const auto notification = registry.progressNotification(c.progress);
        // Has to stop the test on a mismatch, because both optionals are dereferenced below.
        ASSERT_EQ(notification.has_value(), c.notification.has_value()) << c.progress.requestID;
        if (notification) {
            EXPECT_EQ(mcpJSONEncoder().encode(*notification), *c.notification);
        }
    }

    // A cancelled call keeps suppressing progress and its response until removed.
    registry.markCancelled(stringToken);
    EXPECT_FALSE(registry.progressNotification({ stringToken, 0.9, std::nullopt }));
    EXPECT_FALSE(registry.isLive(stringToken));
    EXPECT_TRUE(registry.isLive(intToken));
    // The cancelled call is still registered, so its client id still leads to the wire id.
    EXPECT_EQ(registry.wireID("1"), stringToken);
    registry.remove(stringToken);
    EXPECT_EQ(registry.count(), 3u);
    // isLive means "not marked as cancelled", not "registered": after removal the id counts as
    // live again. Code that needs to know whether a call exists must not ask isLive.
    EXPECT_TRUE(registry.isLive(stringToken));
    EXPECT_FALSE(registry.wireID("1"));
    EXPECT_FALSE(registry.progressNotification({ stringToken, 0.9, std::nullopt }));
}

TEST(CancellationRegistry, SameExternalIDTwice)
{
    MCPCancellationRegistry registry;
    const auto first = registry.registerCall("7", MCPValue(1));
    const auto second = registry.registerCall("7", MCPValue(2));
    EXPECT_NE(first, second);
    // Both calls stay registered under their own wire ids, but the client's id points to the later
    // one.
    EXPECT_EQ(registry.wireID("7"), second);
    EXPECT_EQ(registry.count(), 2u);

    // Removing either call drops the external id's entry, although the other is still in flight.
    registry.remove(first);
    EXPECT_FALSE(registry.wireID("7"));
    EXPECT_EQ(registry.count(), 1u);
    // The second call keeps its token and still reports progress, though it can no longer be found
    // by the client's id.
    EXPECT_TRUE(registry.progressNotification({ second, 0.1, std::nullopt }));

    // A snapshot by value, to show that marking or removing an unknown id adds no entry.
    const auto before = registry.calls();
    registry.markCancelled("never-registered");
    registry.remove("never-registered");
    EXPECT_EQ(registry.calls(), before);
    EXPECT_TRUE(registry.isLive("never-registered"));
}
