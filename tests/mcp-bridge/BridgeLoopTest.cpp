// The real bridge's request loop, driven over its standard streams.
#include "BridgeSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <thread>

using namespace mivato::test;
using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Null params leave the member out altogether, while json::object() sends an empty one.
json request(const json& id, const std::string& method, const json& params = nullptr)
{
    json message { { "jsonrpc", "2.0" }, { "id", id }, { "method", method } };
    if (!params.is_null())
        message["params"] = params;
    return message;
}

// Nothing listens on the socket in these sessions, so whatever replies arrive come from the bridge
// itself.
BridgeSession::Options withoutApp()
{
    BridgeSession::Options options;
    options.withApp = false;
    return options;
}

} // namespace

// Waiting for the exit first means that both streams are complete when they are compared.
TEST(BridgeLoop, EmptyInputWritesOnlyTheBannerAndExitsZero)
{
    BridgeSession session(withoutApp());
    session.bridge->closeInput();
    ASSERT_EQ(session.bridge->waitForExit(10s), 0);
    EXPECT_EQ(session.bridge->standardError(), "mivato-mcp wire protocol v4\n");
    EXPECT_EQ(session.bridge->readLine(1s), std::nullopt);
}

// Everything is written in one go and the input closed, so the replies can only be matched by
// order. Eight messages go in; the two without an id get no reply, which leaves six.
TEST(BridgeLoop, AnswersItsOwnRequestsInInputOrderAndIgnoresNotifications)
{
    BridgeSession session(withoutApp());
    std::string burst;
    for (const json& message : {
             request(1, "initialize", { { "protocolVersion", "2025-06-18" }, { "clientInfo", { { "name", "c" } } } }),
             json { { "jsonrpc", "2.0" }, { "method", "notifications/initialized" } },
             request(2, "tools/list"),
             json { { "jsonrpc", "2.0" }, { "method", "tools/call" }, { "params", { { "name", "echo" } } } },
             request("three", "server/discover"),
             request(4, "ping"),
             request(5, "no/such/method"),
             request(6, "notifications/cancelled", { { "requestId", 1 } }),
         })
        burst += message.dump() + "\n";
    // An empty line and one of blanks with a carriage return must be skipped; a reply to either
    // would upset the count of six.
    burst += "\n   \r\n";
    session.bridge->write(burst);
    session.bridge->closeInput();

    std::vector<json> replies;
    // Ends when the bridge exits and its output closes, which is why the input had to be closed
    // first.
    while (auto line = session.bridge->readLine(10s))
        replies.push_back(json::parse(*line));
    ASSERT_EQ(replies.size(), 6u);
    EXPECT_EQ(replies[0]["id"], 1);
    EXPECT_EQ(replies[0]["result"]["serverInfo"]["name"], "mivato-mcp");
    EXPECT_EQ(replies[1]["id"], 2);
    std::vector<std::string> tools;
    for (const auto& tool : replies[1]["result"]["tools"])
        tools.push_back(tool["name"]);
    EXPECT_THAT(tools, testing::Contains("transcribe_url"));
    EXPECT_EQ(replies[2]["id"], "three");
    EXPECT_TRUE(replies[2].contains("result"));
    // Comparing the whole message also catches members that should not be there.
    EXPECT_EQ(replies[3], json::parse(R"({"id":4,"jsonrpc":"2.0","result":{}})"));
    EXPECT_EQ(replies[4]["error"], json::parse(R"({"code":-32601,"message":"Method not found: no/such/method"})"));
    // With an id, even the name of a notification makes a request, and it is answered as an
    // unknown method.
    EXPECT_EQ(replies[5]["error"]["message"], "Method not found: notifications/cancelled");
    EXPECT_EQ(session.bridge->waitForExit(10s), 0);
}

// The lines are sent one at a time, each waiting for its reply, so an error is tied to the line
// that caused it. The last case does contain an id of 1, but its text cannot be parsed, so the
// reply still carries null: \xc3 needs a continuation byte and \x28 is a plain parenthesis.
TEST(BridgeLoop, LinesThatAreNoMessageGetAnErrorWithNullID)
{
    struct Case {
        std::string line;
        int code;
        std::string message;
    };
    const std::vector<Case> cases {
        { "not json", -32700, "Parse error" },
        { "[1,2]", -32600, "Batch requests are not supported" },
        { "42", -32600, "Invalid Request" },
        // Not UTF-8: answered like any other unreadable line instead of left
        // without a reply.
        { "\xff\xfe{}", -32700, "Parse error" },
        { "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\",\"x\":\"\xc3\x28\"}", -32700, "Parse error" },
    };
    BridgeSession session(withoutApp());
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        session.sendLine(testCase.line);
        const json reply = session.read();
        // The test for the member comes first because operator[] on a const json requires the key
        // to exist.
        EXPECT_TRUE(reply.contains("id") && reply["id"].is_null()) << reply;
        EXPECT_EQ(reply["error"]["code"], testCase.code);
        EXPECT_EQ(reply["error"]["message"], testCase.message);
    }
    // A bad line split across reads is still one line.
    session.bridge->write("\xff");
    // Gives the bridge time to read the first byte on its own before the rest of the line follows.
    std::this_thread::sleep_for(50ms);
    session.bridge->write("\xfe\n");
    EXPECT_EQ(session.read()["error"]["code"], -32700);
    // Also shows that the split line gave a single error, since a second one would be read here in
    // place of id 9.
    session.send(request(9, "ping"));
    EXPECT_EQ(session.read()["id"], 9);
}

// The name of 100 letters, its slash and the 27 bytes of "/app.mivato.Mivato/mcp.sock" make 128
// bytes before the temporary folder is counted, so the path is over 107 wherever that folder lies.
TEST(BridgeLoop, SocketPathTooLongStillAnswersAndFailsEveryToolCall)
{
    TempFolder longHome;
    BridgeSession::Options options = withoutApp();
    options.dataHome = longHome.path() + "/" + std::string(100, 'd');
    BridgeSession session(options);
    const std::string path = options.dataHome + "/app.mivato.Mivato/mcp.sock";

    session.send(request(1, "initialize", json::object()));
    EXPECT_EQ(session.read()["id"], 1);
    session.send(toolCall("a", "echo"));
    // The cancellation follows its call directly, yet "a" is still expected to get its error, and
    // before the reply to 2.
    session.send(cancellation("a"));
    session.send(toolCall(2, "echo"));
    for (const json& id : { json("a"), json(2) }) {
        const json reply = session.read();
        EXPECT_EQ(reply["id"], id);
        EXPECT_EQ(reply["error"]["code"], -32603);
        EXPECT_EQ(reply["error"]["message"],
            "Mivato MCP socket path '" + path + "' is " + std::to_string(path.size())
                + " bytes, over the 107-byte sun_path limit. Shorten your username or home directory path.");
    }
    // No further line may come before the end, so the cancellation itself went unanswered.
    session.bridge->closeInput();
    EXPECT_EQ(session.bridge->readLine(5s), std::nullopt);
    EXPECT_EQ(session.bridge->waitForExit(10s), 0);
}

// Twenty tool lists and a ping are answered into a pipe nobody reads. The exit code 0 shows that
// the bridge came to the end of its input and was not ended by a failed write.
TEST(BridgeLoop, ClosedStandardOutputDoesNotEndTheBridge)
{
    BridgeSession session(withoutApp());
    session.bridge->closeOutput();
    for (int id = 1; id <= 20; ++id)
        session.send(request(id, "tools/list"));
    // Still reading: the writes after the close failed without killing it.
    session.send(request(21, "ping"));
    session.bridge->closeInput();
    EXPECT_EQ(session.bridge->waitForExit(10s), 0);
}

TEST(BridgeLoop, MessageAfterATornWriteStartsOnALineOfItsOwn)
{
    BridgeSession::Options options = withoutApp();
    options.nonBlockingOutput = true;
    // Has to be smaller than the tool list, or the write would fit and no line would be torn.
    options.outputPipeSize = 4096;
    BridgeSession session(options);

    // The tool list is far larger than the pipe: its write stops partway with
    // EAGAIN and the message is dropped, leaving a torn line.
    session.send(request(1, "tools/list"));
    int queued = 0;
    // Watches the fill level for up to 500 × 10 ms without reading, because reading would make
    // room and let the write go further.
    for (int attempt = 0; attempt < 500 && queued < 4096; ++attempt) {
        std::this_thread::sleep_for(10ms);
        ::ioctl(session.bridge->outputFD(), FIONREAD, &queued);
    }
    ASSERT_EQ(queued, 4096);
    std::this_thread::sleep_for(300ms); // the write's EAGAIN follows at once
    // The 4096 bytes hold no newline, so they do not count as a line yet.
    EXPECT_TRUE(session.bridge->linesWithin(300ms).empty());

    session.send(request(2, "ping"));
    const auto torn = session.bridge->readLine(10s);
    ASSERT_TRUE(torn.has_value());
    // Exactly the pipe's size: the newline that ends the torn text is written only with the next
    // message. Without it the ping's reply would be joined to the fragment and could not be
    // parsed.
    EXPECT_EQ(torn->size(), 4096u);
    EXPECT_EQ(session.read(), json::parse(R"({"id":2,"jsonrpc":"2.0","result":{}})"));
}
