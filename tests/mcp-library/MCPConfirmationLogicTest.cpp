/*
 * Checks how a confirmation request's status follows from its creation time, its lifetime in
 * seconds and the user's decision, and which text goes with each status. The current time is
 * passed in, so the deadline is tested to the millisecond without waiting.
 */
#include "MCPConfirmationLogic.h"

#include <gtest/gtest.h>

using namespace mivato::MCPConfirmationLogic;
using namespace std::chrono_literals;

namespace {
Request request(Clock::time_point created, double ttl, std::optional<Decision> decision = std::nullopt)
{
    return Request { "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0", created, ttl, decision };
}
} // namespace

TEST(MCPConfirmationLogic, StatusAroundTheDeadline)
{
    // One captured instant serves the whole table, so the results do not depend on how long the
    // test runs.
    const Clock::time_point t = Clock::now();
    struct Case {
        std::optional<Request> request;
        Clock::time_point now;
        Status expected;
    } cases[] = {
        { request(t, 300), t + 299999ms, Status::pending },
        { request(t, 300), t + 300s, Status::expired },
        { request(t, 300), t + 301s, Status::expired },
        { request(t, 0), t, Status::expired },
        { request(t, 300), t - 1h, Status::pending }, // clock set back
        { request(t, 300, Decision::confirmed), t + 1h, Status::confirmed },
        { request(t, 300, Decision::denied), t + 1h, Status::denied },
        { std::nullopt, t, Status::unknown },
    };
    // The deadline itself already counts as expired: with 300 seconds, 299.999 is pending and 300
    // is not. A decision outranks the deadline, so one made earlier still shows an hour later. No
    // request at all gives unknown.
    for (const Case& c : cases)
        EXPECT_EQ(status(c.request, c.now), c.expected);
}

TEST(MCPConfirmationLogic, Texts)
{
    EXPECT_STREQ(
        message(Status::pending), "Waiting for the user to confirm or deny this action in Mivato. Ask again shortly.");
    EXPECT_STREQ(message(Status::confirmed), "The user confirmed this action, and it has been performed.");
    EXPECT_STREQ(message(Status::denied), "The user denied this action. It was not performed.");
    EXPECT_STREQ(message(Status::expired),
        "This confirmation request expired before the user responded, and the action was not performed. "
        "Create a new request if it is still needed.");
    // The escaped bytes are the UTF-8 form of a long dash.
    EXPECT_STREQ(message(Status::unknown),
        "No confirmation request exists for this id \xE2\x80\x94 it may be mistyped or already cleaned up. "
        "Create a new request if the action is still needed.");
}
