/*
 * Feeds single input lines through parsing, routing and encoding and compares the exact text that
 * comes out. The first three tests go through `answer`, which chains MCPIncoming::parse,
 * MCPHelperRoute::route and the shared encoder, so a failure there can come from any of those
 * steps. The last two look at the typed values in between by calling the parser, the router and
 * MCPDispatchLogic directly. Expected texts have their object keys in sorted order, because that
 * is how the encoder writes them. The tests share nothing but constant strings, so their order
 * does not matter.
 */
#include "MCPDispatchLogic.h"
#include "MCPHelperRoute.h"
#include "MCPIncoming.h"
#include "MCPJSONEncoder.h"
#include "MCPToolCatalogue.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace mivato;

namespace {

// What the bridge writes for one input line: the encoded answer, "forward" for
// what goes to the application, or nothing.
std::string answer(std::string_view line, bool includeYouTube = true)
{
    // The route holds one of several alternatives, and get_if gives null for one that is not held,
    // so the checks fall through until one fits.
    const auto route = MCPHelperRoute::route(MCPIncoming::parse(line), includeYouTube);
    if (const auto* reply = std::get_if<MCPHelperRoute::Reply>(&route.value))
        return mcpJSONEncoder().encode(reply->response);
    // This alternative carries an error but no id to echo, so errorLineWithoutID builds the
    // envelope that has "id":null.
    if (const auto* error = std::get_if<MCPHelperRoute::ReplyWithoutID>(&route.value))
        return mcpJSONEncoder().encode(MCPDispatchLogic::errorLineWithoutID(error->error));
    if (std::holds_alternative<MCPHelperRoute::ForwardToApplication>(route.value))
        return "forward";
    // What is left gets no answer at all, such as a blank line or a notification that is not
    // passed on.
    return "";
}

// The id is pasted in as raw JSON: a number is passed as 1, a string with its own quotes as
// "\"i\"". The version gets its quotes from the template.
std::string initializeLine(std::string_view id, std::string_view version)
{
    return R"({"id":)" + std::string(id)
        + R"(,"jsonrpc":"2.0","result":{"capabilities":{"tools":{"listChanged":false}},"protocolVersion":")"
        + std::string(version) + R"(","serverInfo":{"name":"mivato-mcp","version":"4"}}})";
}

// Binary mode keeps the line ends as stored, since the comparison is byte for byte. A file that
// cannot be opened yields an empty string instead of an error, so the caller has to check for
// that.
std::string readGolden(const std::string& name)
{
    std::ifstream file(std::string(MIVATO_SOURCE_DIR) + "/tests/mcp-library/golden/" + name, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// These three lines differ in code and message but share "id":null. A batch has the same code as
// an invalid request, so the message is what tells them apart.
const std::string parseError = R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})";
const std::string invalidRequest = R"({"error":{"code":-32600,"message":"Invalid Request"},"id":null,"jsonrpc":"2.0"})";
const std::string batchError
    = R"({"error":{"code":-32600,"message":"Batch requests are not supported"},"id":null,"jsonrpc":"2.0"})";

} // namespace

TEST(BuiltInAnswers, InitializeNegotiatesTheProtocolVersion)
{
    // A supported version is echoed back unchanged. The loop runs over the library's own list, so
    // a new version is covered here at once, while the server/discover line in GoldenLines spells
    // the list out and must be edited.
    for (const auto version : MCPDispatchLogic::supportedProtocolVersions) {
        EXPECT_EQ(answer(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":")"
                      + std::string(version) + R"("}})"),
            initializeLine("1", version));
    }
    // Whatever does not name a supported version falls back to 2025-06-18, which is not the newest
    // one in the list. That covers missing, null and array params, a number in place of a string,
    // and an unknown date. The last case shows that the match is exact: "2025-11-25 " with its
    // trailing space is not trimmed into a supported version.
    for (const char* params :
        { "", R"(,"params":{"protocolVersion":"2099-01-01"})", R"(,"params":{"protocolVersion":20250618})",
            R"(,"params":null)", R"(,"params":[])", R"(,"params":{"protocolVersion":"2025-11-25 "})" }) {
        EXPECT_EQ(answer(std::string(R"({"jsonrpc":"2.0","id":"i","method":"initialize")") + params + "}"),
            initializeLine("\"i\"", "2025-06-18"))
            << params;
    }
}

TEST(BuiltInAnswers, GoldenLines)
{
    // Pairs an input line with the exact text expected for it, where "forward" and "" are the
    // markers that `answer` returns.
    struct Case {
        const char* line;
        std::string written;
    };
    // The presence of "id" decides how a line is treated. notifications/cancelled with id 7 is a
    // request and gets "Method not found", but without an id it is forwarded. A null or fractional
    // id makes the request invalid rather than turning it into a notification. Keys and method
    // names are case-sensitive, so "ID" leaves the line without an id and its ping is ignored,
    // while "Ping" is an unknown method. "{}" parses and is an invalid request, whereas "{} a"
    // fails already as a parse error.
    const Case cases[] = {
        { R"({"jsonrpc":"2.0","id":2,"method":"ping"})", R"({"id":2,"jsonrpc":"2.0","result":{}})" },
        { R"({"jsonrpc":"2.0","id":"p","method":"ping","params":{}})", R"({"id":"p","jsonrpc":"2.0","result":{}})" },
        { R"({"jsonrpc":"2.0","id":3,"method":"server/discover"})",
            R"({"id":3,"jsonrpc":"2.0","result":{"versions":["2024-11-05","2025-03-26","2025-06-18","2025-11-25"]}})" },
        { R"({"jsonrpc":"2.0","id":"7","method":"resources/list"})",
            R"({"error":{"code":-32601,"message":"Method not found: resources/list"},"id":"7","jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","id":7,"method":"notifications/cancelled"})",
            R"({"error":{"code":-32601,"message":"Method not found: notifications/cancelled"},"id":7,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","id":8,"method":"Ping"})",
            R"({"error":{"code":-32601,"message":"Method not found: Ping"},"id":8,"jsonrpc":"2.0"})" },
        // Batches, parse errors and invalid requests: an error with a null id.
        { "[]", batchError },
        { R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])", batchError },
        { "{", parseError },
        { "{} a", parseError },
        { "{}{}", parseError },
        { "{}", invalidRequest },
        { "42", invalidRequest },
        { "true", invalidRequest },
        { "null", invalidRequest },
        { R"("text")", invalidRequest },
        { R"({"jsonrpc":"2.0","id":null,"method":"initialize"})", invalidRequest },
        { R"({"jsonrpc":"2.0","id":1.5,"method":"initialize"})", invalidRequest },
        { R"({"jsonrpc":"2.0","id":1})", invalidRequest },
        { R"({"jsonrpc":"2.0","method":5})", invalidRequest },
        // Forwarded and ignored lines.
        { R"({"jsonrpc":"2.0","id":4,"method":"tools/call","params":{"name":"models_list"}})", "forward" },
        { R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":4}})", "forward" },
        { R"({"jsonrpc":"2.0","method":"tools/call"})", "" },
        { R"({"jsonrpc":"2.0","method":"notifications/initialized"})", "" },
        { R"({"jsonrpc":"2.0","ID":1,"method":"ping"})", "" },
        { "", "" },
        { "   ", "" },
        { "\r", "" },
        { "\xC2\xA0\xE2\x80\xA8\t", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(answer(c.line), c.written) << c.line;

    // White space around the text does not matter.
    const auto plain = answer(R"({"jsonrpc":"2.0","id":2,"method":"ping"})");
    EXPECT_EQ(answer(" \t{\"jsonrpc\":\"2.0\",\"id\":2,\"method\":\"ping\"}\r"), plain);
    // Unicode white space is trimmed too: U+3000 in front and U+0085 behind. This line also leaves
    // out "jsonrpc" and still gets the same answer, so that member is optional on input.
    EXPECT_EQ(answer("\xE3\x80\x80{\"id\":2,\"method\":\"ping\"}\xC2\x85"), plain);
}

TEST(BuiltInAnswers, ToolsListMatchesTheReviewedGoldenFile)
{
    const auto withLink = answer(R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})", true);
    const auto golden = readGolden("tools-list.json");
    // Stops the test when the golden file is missing, because the comparisons below would
    // otherwise fail with misleading differences.
    ASSERT_FALSE(golden.empty());
    // The golden file ends in a newline that the encoder does not write, so one is added here and
    // cut off again in the next check.
    EXPECT_EQ(mcpJSONEncoder().encode(MCPDispatchLogic::toolsListResult(true)) + "\n", golden);
    // Without its last byte the golden text is a bare result object and can be set straight into
    // the response envelope.
    EXPECT_EQ(withLink, R"({"id":1,"jsonrpc":"2.0","result":)" + golden.substr(0, golden.size() - 1) + "}");

    // Without the link tool the list is the same but for transcribe_url.
    auto expected = MCPDispatchLogic::toolsListResult(true);
    // Takes a copy of the array, so the erase below leaves `expected` as it was.
    auto tools = *expected.member("tools")->arrayValue();
    // Removes by position, so transcribe_url has to stay second in the list. A tool inserted ahead
    // of it would break this test even with a correct list.
    tools.erase(tools.begin() + 1);
    EXPECT_EQ(*tools[0].member("name"), MCPValue("transcribe_file"));
    EXPECT_EQ(MCPDispatchLogic::toolsListResult(false), MCPValue::object({ { "tools", MCPValue(tools) } }));
    // Searches the whole encoded answer, so no other tool's description may mention transcribe_url
    // when it is left out.
    EXPECT_EQ(
        answer(R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})", false).find("transcribe_url"), std::string::npos);
}

TEST(BuiltInAnswers, ClientInfoFromInitialize)
{
    struct Case {
        const char* params;
        std::optional<MCPClientInfo> info;
    };
    // The name decides whether there is client info. A string will do, even an empty one, while a
    // missing or numeric name gives none. A version of the wrong kind, here 3, is dropped and the
    // name is kept.
    const Case cases[] = {
        { R"({"clientInfo":{"name":"claude-ai","version":"0.1.0"}})", MCPClientInfo { "claude-ai", "0.1.0" } },
        { R"({"clientInfo":{"name":"","version":3}})", MCPClientInfo { "", std::nullopt } },
        { R"({"clientInfo":{"version":"1"}})", std::nullopt },
        { R"({"clientInfo":{"name":5}})", std::nullopt },
        { R"({"clientInfo":"codex"})", std::nullopt },
        { R"([{"clientInfo":{"name":"x"}}])", std::nullopt },
        { "null", std::nullopt },
    };
    for (const auto& c : cases) {
        const auto incoming
            = MCPIncoming::parse(std::string(R"({"id":1,"method":"initialize","params":)") + c.params + "}");
        // Odd params do not stop the line from being a request; the assertion comes first because
        // the pointer is dereferenced next.
        ASSERT_NE(incoming.request(), nullptr);
        EXPECT_EQ(MCPDispatchLogic::clientInfo(*incoming.request()), c.info) << c.params;
    }
}

TEST(BuiltInAnswers, ParseKeepsTheMessage)
{
    // Checks that nothing is lost between parsing and routing: id, method and params arrive as
    // typed values, and the forwarded message equals the parsed one.
    const auto request = MCPIncoming::parse(R"({"id":"x","method":"tools/call","params":{"name":"n","arguments":{}}})");
    EXPECT_EQ(request,
        (MCPIncoming { MCPRequest {
            "x", "tools/call", MCPValue::object({ { "name", "n" }, { "arguments", MCPValue::object({}) } }) } }));
    const auto batch = MCPIncoming::parse("[1,{}]");
    // The elements of a batch are kept although batches are refused, the number 1 included, which
    // could not be a message.
    EXPECT_EQ(batch, (MCPIncoming { MCPIncoming::Batch { { MCPValue(1), MCPValue::object({}) } } }));
    const auto route = MCPHelperRoute::route(request, false);
    EXPECT_EQ(route, (MCPHelperRoute { MCPHelperRoute::ForwardToApplication { request } }));
    // respond gives nothing for a batch, so the batch error seen in GoldenLines is produced
    // outside it.
    EXPECT_FALSE(MCPDispatchLogic::respond(batch, true));
    EXPECT_EQ(MCPDispatchLogic::negotiatedProtocolVersion("2025-03-26"), "2025-03-26");
    EXPECT_EQ(MCPDispatchLogic::negotiatedProtocolVersion(""), "2025-06-18");
}
