// Tool calls through the real bridge to the fake application.
#include "BridgeSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

using namespace mivato::test;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// A null clientInfo leaves the key out of the request altogether. The id is the same each time, so
// tests wait for "init" before sending anything that depends on the new client name.
json initialize(const json& clientInfo)
{
    json params { { "protocolVersion", "2025-06-18" } };
    if (!clientInfo.is_null())
        params["clientInfo"] = clientInfo;
    return { { "jsonrpc", "2.0" }, { "id", "init" }, { "method", "initialize" }, { "params", params } };
}

// The wire request the application received for the call of `tool`.
json requestFrame(const FakeApp& app, const std::string& tool)
{
    // Waits until the application has logged the frame, so a returned payload also proves that the
    // call has arrived there.
    return app.waitForEvent([&](const json& event) {
        return event["event"] == "frame" && event["frame"]["kind"] == "request"
            && event["frame"]["payload"]["tool"] == tool;
    })["frame"]["payload"];
}

bool isProgress(const json& message)
{
    // Responses carry no "method", and the empty default makes them count as not being progress.
    return message.value("method", "") == "notifications/progress";
}

} // namespace

TEST(ToolForwarding, CallCarriesClientArgumentsAndAFreshWireID)
{
    BridgeSession session;
    // No initialize request has been sent yet, so the call carries the placeholder client name,
    // and the arguments left out arrive as an empty object.
    session.send(toolCall(1, "echo"));
    json wire = session.readResponse(1)["result"]["request"];
    EXPECT_EQ(wire["clientInfo"], json::parse(R"({"name":"unknown client"})"));
    EXPECT_EQ(wire["arguments"], json::object());
    EXPECT_EQ(wire["protocolVersion"], 4);
    // The wire ID is a UUID in capital letters, unrelated to the client's own id 1.
    EXPECT_TRUE(std::regex_match(wire["requestID"].get<std::string>(),
        std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));

    struct Step {
        json clientInfo; // sent in an initialize request first, unless null
        json id;
        json arguments;
        json expectedClient;
        json expectedArguments;
    };
    // The steps share one session and build on each other: the second and third expect the client
    // that the first one set. The ids vary between strings, a negative number and zero, since each
    // must come back with its type unchanged.
    const std::vector<Step> steps {
        { { { "name", "X" }, { "version", "1.2" } }, "s-1", { { "a", { 1, "b" } } },
            { { "name", "X" }, { "version", "1.2" } }, { { "a", { 1, "b" } } } },
        // No clientInfo, or a name that is no string: the last one stays.
        { json::object(), -3, json::array(), { { "name", "X" }, { "version", "1.2" } }, json::array() },
        { { { "name", 5 } }, 0, "text", { { "name", "X" }, { "version", "1.2" } }, "text" },
        // A version that is no string is left out.
        { { { "name", "Y" }, { "version", 2 } }, "7", json::object(), { { "name", "Y" } }, json::object() },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.id.dump());
        // An empty object in the table stands for no clientInfo at all, so initialize gets null
        // and leaves the key out.
        session.send(initialize(step.clientInfo.empty() ? json(nullptr) : step.clientInfo));
        EXPECT_TRUE(session.readResponse("init").contains("result"));
        session.send(toolCall(step.id, "echo", step.arguments));
        const json response = session.readResponse(step.id);
        EXPECT_EQ(response["jsonrpc"], "2.0");
        wire = response["result"]["request"];
        EXPECT_EQ(wire["clientInfo"], step.expectedClient);
        EXPECT_EQ(wire["arguments"], step.expectedArguments);
    }
    // "arguments": null reaches the tool as null.
    json call = toolCall(8, "echo");
    // An explicit null is kept apart from missing arguments, which became an empty object in the
    // first call.
    call["params"]["arguments"] = nullptr;
    session.send(call);
    EXPECT_TRUE(session.readResponse(8)["result"]["request"]["arguments"].is_null());
    EXPECT_TRUE(session.seen.empty());
}

TEST(ToolForwarding, CallWithoutToolNameIsRefusedWithoutContactingTheApplication)
{
    BridgeSession session;
    // In order: no params at all, params that are a string, an empty object, a name that is a
    // number, and params with arguments but no name.
    const std::vector<json> paramsCases { nullptr, "echo", json::object(), { { "name", 5 } }, { { "arguments", {} } } };
    int id = 0;
    for (const auto& params : paramsCases) {
        json call { { "jsonrpc", "2.0" }, { "id", ++id }, { "method", "tools/call" } };
        if (!params.is_null())
            call["params"] = params;
        session.send(call);
        // The very next message must be the error, and the whole object is compared, so an
        // additional field would fail the test too.
        EXPECT_EQ(session.read(),
            json({ { "jsonrpc", "2.0" }, { "id", id },
                { "error", { { "code", -32602 }, { "message", "tools/call requires params.name" } } } }));
    }
    EXPECT_TRUE(session.app->frames().empty());
}

TEST(ToolForwarding, ProgressIsRelayedOnlyWithATokenAndAlwaysBeforeTheResponse)
{
    BridgeSession session;
    session.send(toolCall("p", "progress", { { "count", 3 }, { "messages", true } }, "tok"));
    // The steps must come in order, with the values 1/3, 2/3 and 1. Reading message by message
    // also proves that the response did not overtake them.
    for (int step = 1; step <= 3; ++step) {
        const json message = session.read();
        ASSERT_TRUE(isProgress(message)) << message;
        EXPECT_EQ(message["params"],
            json({ { "progressToken", "tok" }, { "progress", step / 3.0 }, { "total", 1.0 },
                { "message", "step " + std::to_string(step) } }));
    }
    EXPECT_EQ(session.read(), json::parse(R"({"id":"p","jsonrpc":"2.0","result":{"done":true}})"));

    session.send(toolCall(2, "progress", { { "count", 2 } }, 99));
    // One of two steps gives 0.5. The token comes back as a number, and there is no "message" key
    // because the call did not ask for messages.
    EXPECT_EQ(session.read()["params"], json::parse(R"({"progress":0.5,"progressToken":99,"total":1.0})"));
    EXPECT_TRUE(isProgress(session.read()));
    EXPECT_EQ(session.read()["id"], 2);

    session.send(toolCall(3, "progress", { { "count", 5 } }));
    // The five progress steps would have come before the response, so the response being the next
    // message shows they were dropped.
    EXPECT_EQ(session.read()["id"], 3) << "no token, no progress";

    // Many calls at once, each sending a burst of progress right before its
    // response: no notification may follow its call's response.
    constexpr int calls = 20;
    // Id and token are the same number for each call, so the token of a notification can be looked
    // up directly among the answered ids.
    for (int call = 0; call < calls; ++call)
        session.send(toolCall(100 + call, "progress", { { "count", 40 } }, 100 + call));
    std::map<int, int> progressSeen;
    std::set<int> answered;
    while (answered.size() < calls) {
        const json message = session.read();
        // A null message means that nothing more came; without this stop the loop would go on
        // waiting for missing answers.
        ASSERT_FALSE(message.is_null());
        if (isProgress(message)) {
            const int token = message["params"]["progressToken"];
            EXPECT_FALSE(answered.count(token)) << "progress after the response of call " << token;
            ++progressSeen[token];
        } else {
            answered.insert(message["id"].get<int>());
        }
    }
    // The loop above stops at the last response. As progress has to come before its response, all
    // 40 notifications of each call must have been counted by then.
    for (int call = 0; call < calls; ++call)
        EXPECT_EQ(progressSeen[100 + call], 40);
}

TEST(ToolForwarding, ApplicationFailuresBecomeInternalErrors)
{
    struct Case {
        std::string tool;
        std::string message; // empty: any text
    };
    // The tool name selects how the fake application misbehaves. In "huge_header" the announced
    // length is one byte over the limit of 64 MiB: 64 * 1024 * 1024 = 67108864.
    const std::vector<Case> cases {
        { "version_mismatch",
            "Mivato MCP wire protocol mismatch (helper v4, app v5). Restart the Mivato MCP server — quit and relaunch "
            "your AI client so it spawns mivato-mcp again." },
        { "frame_too_large_error", "Mivato MCP frame of 100 bytes exceeds the 50-byte limit and was rejected." },
        { "huge_header", "Mivato MCP frame of 67108865 bytes exceeds the 67108864-byte limit and was rejected." },
        { "close", "The connection to Mivato closed before the call's response arrived." },
        { "garbage", "" },
    };
    // All failures run through one bridge, so each later case also shows that the bridge survived
    // the one before.
    BridgeSession session;
    int id = 0;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.tool);
        session.send(toolCall(++id, testCase.tool));
        const json response = session.readResponse(id);
        EXPECT_FALSE(response.contains("result"));
        EXPECT_EQ(response["error"]["code"], -32603);
        EXPECT_FALSE(response["error"].contains("data"));
        if (!testCase.message.empty())
            EXPECT_EQ(response["error"]["message"], testCase.message);
        else
            EXPECT_FALSE(response["error"]["message"].get<std::string>().empty());
    }
    // Frames split over many reads, and one larger than a read chunk, arrive whole.
    session.send(toolCall("split", "split"));
    EXPECT_EQ(session.readResponse("split")["result"], json::parse(R"({"split":true})"));
    // The text alone is 3,000,000 bytes, so its size is enough to tell whether the frame was put
    // together completely.
    session.send(toolCall("big", "big", { { "size", 3'000'000 } }));
    EXPECT_EQ(session.readResponse("big")["result"]["text"].get<std::string>().size(), 3'000'000u);
}

// A reply that does not decode ends the call with the decoding error, not as
// a connection that closed early.
TEST(ToolForwarding, AReplyThatDoesNotDecodeIsReportedAsSuch)
{
    // Only a fragment of each message is compared, enough to tell the decoding errors apart.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "bad_number", "number overflow" },
        { "bad_utf8", "UTF-8" },
        { "nul_tail", "NUL" },
    };
    BridgeSession session;
    int id = 0;
    for (const auto& [tool, fragment] : cases) {
        SCOPED_TRACE(tool);
        session.send(toolCall(++id, tool));
        const json response = session.readResponse(id);
        ASSERT_FALSE(response.is_null()) << "no answer at all";
        EXPECT_EQ(response["error"]["code"], -32603);
        const std::string message = response["error"]["message"];
        EXPECT_THAT(message, testing::HasSubstr(fragment));
        // "closed before" is part of the message for a connection that ended early, which would
        // hide the real cause.
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("closed before")));
    }
}

TEST(ToolForwarding, ResponsesComeInTheOrderTheApplicationAnswers)
{
    BridgeSession session;
    // The first call is held for 500 ms. A bridge that handled calls one after the other would
    // answer 1 before 2.
    session.send(toolCall(1, "delay", { { "ms", 500 } }));
    session.send(toolCall(2, "echo"));
    EXPECT_EQ(session.read()["id"], 2);
    EXPECT_EQ(session.read()["id"], 1);
}

TEST(ToolForwarding, CancellationSilencesTheCallAndReachesTheApplicationOnItsOwnConnection)
{
    BridgeSession session;
    // A string id cancelled with the integer of the same digits, and the reverse.
    const std::vector<std::pair<json, json>> cases { { "21", 21 }, { 22, "22" }, { 23, 23 } };
    for (const auto& [id, cancelID] : cases) {
        SCOPED_TRACE(id.dump());
        const std::string tool = "progress_then_wait";
        // The id also serves as marker and as progress token. The marker tells this round's
        // request from those of earlier rounds, which use the same tool.
        session.send(toolCall(id, tool, { { "ms", 20000 }, { "marker", id } }, id));
        // The first progress message proves that the call is in flight, so the cancellation cannot
        // arrive before it.
        const json first = session.read();
        ASSERT_TRUE(isProgress(first)) << first;
        const std::string wireID = session.app->waitForEvent([&](const json& event) {
            return event["event"] == "frame" && event["frame"]["payload"].value("arguments", json())["marker"] == id;
        })["frame"]["payload"]["requestID"];

        session.send(cancellation(cancelID));
        // The application hears of it on a connection of its own (it reads one
        // frame per connection), then answers the call anyway.
        const json cancelFrame = session.app->waitForEvent([&](const json& event) {
            return event["event"] == "frame" && event["frame"]["kind"] == "cancellation"
                && event["frame"]["payload"]["requestID"] == wireID;
        });
        ASSERT_FALSE(cancelFrame.is_null());
        EXPECT_EQ(cancelFrame["frame"]["payload"]["protocolVersion"], 4);
        // Waiting until the call's connection has closed makes sure the late answer was sent
        // before the test checks that none of it came through.
        ASSERT_FALSE(session.app
                         ->waitForEvent([&](const json& event) {
                             return event["event"] == "closed" && event["requestID"] == wireID;
                         })
                         .is_null());
    }
    // The bridge writes neither the late progress nor the responses.
    session.send(toolCall("after", "echo"));
    // These two round trips give anything written late the time to show up: a stray message ahead
    // of either response would be noticed on the way to it.
    session.readResponse("after");
    session.send({ { "jsonrpc", "2.0" }, { "id", "sync" }, { "method", "ping" } });
    session.readResponse("sync");
    // The text after the check is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(session.seen.empty()) << session.seen.size() << " stray messages, first " << session.seen.front();
}

TEST(ToolForwarding, CancellationsThatNameNoCallInFlightSendNothing)
{
    BridgeSession session;
    session.send(toolCall(5, "echo"));
    session.readResponse(5);
    // In order: a call already answered, an id never used, a boolean, a fraction, no requestId,
    // and params that are null.
    for (const json& params : std::vector<json> { { { "requestId", 5 } }, { { "requestId", 404 } },
             { { "requestId", true } }, { { "requestId", 5.5 } }, { { "reason", "none" } }, nullptr })
        session.send({ { "jsonrpc", "2.0" }, { "method", "notifications/cancelled" }, { "params", params } });
    // The bridge reads its input in order, so the answer to this call shows that it got past the
    // cancellations above.
    session.send(toolCall(6, "echo"));
    session.readResponse(6);
    EXPECT_TRUE(session.seen.empty());
    for (const auto& frame : session.app->frames())
        EXPECT_EQ(frame["kind"], "request");
}

TEST(ToolForwarding, CancellationStillFindsACallWhoseIDWasReusedByAFinishedOne)
{
    BridgeSession session;
    // This call stays open for 20 seconds, far longer than the test needs, so it is still in
    // flight when the cancellation is sent.
    session.send(toolCall(7, "wait", { { "ms", 20000 } }));
    // The wire ID is noted before the client id is reused, because afterwards it is the only thing
    // that tells the two calls apart.
    const std::string waitingWireID = requestFrame(*session.app, "wait")["requestID"];
    // The client reuses the id; the second call finishes first.
    session.send(toolCall(7, "echo"));
    // Finishing the second call must not drop the entry of the first. If calls were tracked by
    // client id alone, the cancellation below would find nothing.
    EXPECT_EQ(session.readResponse(7)["result"]["request"]["tool"], "echo");

    session.send(cancellation(7));
    const json cancelFrame = session.app->waitForEvent(
        [&](const json& event) { return event["event"] == "frame" && event["frame"]["kind"] == "cancellation"; });
    EXPECT_EQ(cancelFrame["frame"]["payload"]["requestID"], waitingWireID);
    ASSERT_FALSE(session.app
                     ->waitForEvent([&](const json& event) {
                         return event["event"] == "closed" && event["requestID"] == waitingWireID;
                     })
                     .is_null());
    // The ping is answered after the cancelled call's connection has closed, so a response wrongly
    // passed on would normally turn up before it.
    session.send({ { "jsonrpc", "2.0" }, { "id", "sync" }, { "method", "ping" } });
    session.readResponse("sync");
    EXPECT_TRUE(session.seen.empty()) << "the cancelled call answered: " << session.seen.front();
}

TEST(ToolForwarding, EndOfInputEndsTheBridgeWithoutWaitingForCalls)
{
    BridgeSession session;
    session.send(toolCall(1, "wait", { { "ms", 60000 } }));
    // The input is closed only once the application has the call; otherwise the bridge might end
    // before there was anything to wait for.
    requestFrame(*session.app, "wait");
    session.bridge->closeInput();
    // The call would take 60 seconds, so an exit within 10 shows that the bridge did not wait for
    // it. Status 0 makes this a normal end.
    EXPECT_EQ(session.bridge->waitForExit(10s), 0);
    // No response or error is written for the abandoned call.
    EXPECT_EQ(session.bridge->readLine(1s), std::nullopt);
}
