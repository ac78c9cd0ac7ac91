// The real bridge against input a hostile client or a broken application
// could send: it answers with the ordinary error and keeps serving.
#include "BridgeSession.h"
#include "MCPStdio.h"
#include "MCPValue.h"

#include <gtest/gtest.h>

using namespace mivato::test;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

constexpr int limit = mivato::MCPValue::maxNestingDepth;

std::string nestedArrays(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string toolCallLine(int id, const std::string& tool, const std::string& arguments)
{
    return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"method":"tools/call","params":{"name":")" + tool
        + R"(","arguments":)" + arguments + "}}";
}

// How deeply arrays nest in `value`, walked without recursion.
std::size_t arrayDepth(const json& value)
{
    std::size_t depth = 0;
    const json* at = &value;
    while (at->is_array()) {
        ++depth;
        if (at->empty())
            break;
        at = &at->front();
    }
    return depth;
}

void expectParseError(const json& reply)
{
    EXPECT_TRUE(reply.contains("id") && reply["id"].is_null()) << reply.dump().substr(0, 200);
    EXPECT_EQ(reply["error"]["code"], -32700);
    EXPECT_EQ(reply["error"]["message"], "Parse error");
}

} // namespace

// Lines of a few hundred kilobytes nest far deeper than the main thread's
// stack could follow one frame per level.
TEST(HostileInput, DeeplyNestedLinesAreParseErrorsAndTheBridgeKeepsServing)
{
    struct Case {
        std::string name;
        std::string line;
    };
    std::string deepObject;
    for (int level = 0; level < 200'000; ++level)
        deepObject += R"({"a":)";
    deepObject += "1" + std::string(200'000, '}');
    const std::vector<Case> cases {
        { "batch", nestedArrays(1'000'000) },
        { "notification params", R"({"jsonrpc":"2.0","method":"notifications/progress","params":)" + deepObject + "}" },
        { "tool arguments", toolCallLine(1, "echo", nestedArrays(1'000'000)) },
        { "one level over the limit", nestedArrays(limit + 1) },
    };
    BridgeSession session;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        session.sendLine(testCase.line);
        expectParseError(session.read());
    }
    session.send({ { "jsonrpc", "2.0" }, { "id", 9 }, { "method", "ping" } });
    EXPECT_EQ(session.read(), json({ { "jsonrpc", "2.0" }, { "id", 9 }, { "result", json::object() } }));
}

TEST(HostileInput, ArgumentsNestedUpToTheLimitTravelBothWays)
{
    BridgeSession session;
    // The echo's frame holds the arguments four levels down:
    // {"payload": {"result": {"request": {"arguments": ...}}}}.
    const std::size_t depth = limit - 4;
    session.sendLine(toolCallLine(1, "echo", nestedArrays(depth)));
    const json reply = session.readResponse(1);
    ASSERT_TRUE(reply.contains("result")) << reply.dump().substr(0, 300);
    EXPECT_EQ(arrayDepth(reply["result"]["request"]["arguments"]), depth);
}

// Replies are read on a call's worker thread, whose stack is far smaller than
// the main thread's.
TEST(HostileInput, DeeplyNestedReplyFromTheApplicationIsAnInternalError)
{
    BridgeSession session;
    struct Case {
        int depth;
        bool relayed;
    };
    // The result lies two levels down in the frame: {"payload": {"result": ...}}.
    const std::vector<Case> cases { { limit - 2, true }, { limit - 1, false }, { 100'000, false } };
    int id = 0;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.depth);
        session.send(toolCall(++id, "deep", { { "depth", testCase.depth } }));
        const json reply = session.readResponse(id);
        if (testCase.relayed) {
            EXPECT_EQ(arrayDepth(reply["result"]), std::size_t(testCase.depth));
        } else {
            EXPECT_EQ(reply["error"]["code"], -32603) << reply;
        }
    }
    session.send(toolCall(++id, "echo"));
    EXPECT_EQ(session.readResponse(id)["result"]["request"]["tool"], "echo");
}

TEST(HostileInput, ATextFollowedByANulByteIsAParseError)
{
    BridgeSession session(BridgeSession::Options { .withApp = false });
    for (const std::string tail : { std::string("\0garbage", 8), std::string("\0", 1) }) {
        session.sendLine(R"({"jsonrpc":"2.0","id":1,"method":"ping"})" + tail);
        expectParseError(session.read());
    }
    session.sendLine(R"({"jsonrpc":"2.0","id":2,"method":"ping"})");
    EXPECT_EQ(session.read()["id"], 2);
}

// The bridge keeps no more of a line than a request could ever be, so an
// endless line cannot fill its memory; the line is still answered.
TEST(HostileInput, ALineLongerThanAnyRequestIsAParseError)
{
    BridgeSession session(BridgeSession::Options { .withApp = false });
    const std::string padding(1 << 20, ' ');
    std::string line = R"({"jsonrpc":"2.0","id":1,"method":"ping","x":")";
    session.bridge->write(line);
    for (std::size_t sent = 0; sent <= mivato::MCPStdio::maxLineLength; sent += padding.size())
        session.bridge->write(padding);
    session.sendLine("\"}");
    expectParseError(session.read());
    session.sendLine(R"({"jsonrpc":"2.0","id":2,"method":"ping"})");
    EXPECT_EQ(session.read()["id"], 2);
}
