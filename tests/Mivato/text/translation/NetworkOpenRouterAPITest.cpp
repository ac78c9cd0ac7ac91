// The language-model service client against a real HTTP server on 127.0.0.1.
#include "text/translation/NetworkOpenRouterAPI.h"
#include "support/AwaitTask.h"
#include "support/LocalHTTPServer.h"
#include "support/LogCapture.h"
#include "text/translation/APIKeyFormatError.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"
#include "text/translation/NetworkTransportError.h"

#include <QTimer>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;
using Reply = LocalHTTPServer::Reply;
using Code = NetworkTransportError::Kind;

namespace {
// idle limits how long the server may stay silent, total the whole exchange. The time-out tests
// pass much shorter values than these defaults.
std::shared_ptr<NetworkOpenRouterHTTPTransport> transport(
    std::chrono::milliseconds idle = 10s, std::chrono::milliseconds total = 20s)
{
    return std::make_shared<NetworkOpenRouterHTTPTransport>(
        NetworkOpenRouterHTTPTransport::Configuration { idle, total });
}

// The client takes two transports; here both have the same limits, so it does not matter which one
// a call uses.
NetworkOpenRouterAPI client(const LocalHTTPServer& server)
{
    return NetworkOpenRouterAPI(server.url(), transport(), transport());
}

// Also serves as the expected value: the body sent is compared with a second chatRequest(), so
// each call must build an equal request.
OpenRouterChatRequest chatRequest()
{
    OpenRouterChatRequest request;
    request.model = "openrouter/free";
    request.messages = { { "system", "Translate." }, { "user", "Hallo" } };
    request.temperature = 0.2;
    request.maxCompletionTokens = 256;
    request.provider = { "deny" };
    return request;
}
} // namespace

TEST(NetworkOpenRouterAPI, SendsTheFixedPathsHeadersAndBodies)
{
    LocalHTTPServer server;
    // Models are matched with contains(), because the path is /models without a key and
    // /models/user with one. What is left is taken for the chat call.
    server.setHandler([](const LocalHTTPServer::Request& request) {
        if (request.path.endsWith("/key"))
            return Reply::json(200, R"({"data":{"limit":5}})");
        if (request.path.contains("/models"))
            return Reply::json(200, R"({"data":[{"id":"a/b","name":"AB"}]})");
        return Reply::json(200, R"({"model":"a/b","choices":[{"message":{"content":"Hi"},"finish_reason":"stop"}]})");
    });
    NetworkOpenRouterAPI api = client(server);

    // "!" and "~" are the first and last visible ASCII characters, so this key shows that neither
    // edge is trimmed or escaped on the way into the header.
    EXPECT_EQ(run(api.keyInfo("!sk-or~1")).limit, 5.0);
    EXPECT_EQ(run(api.models(std::nullopt)).size(), 1u);
    // A key changes more than the header: the call then asks for the user's own list at another
    // path.
    run(api.models(QString("k")));
    const OpenRouterChatResponse answer = run(api.chat(chatRequest(), "sk-2"));
    EXPECT_EQ(answer.model, QString("a/b"));

    // The calls ran one after another, so the indexes follow the order of the calls above.
    const auto& requests = server.requests();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/api/v1/key");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer !sk-or~1") << "the key goes unchanged";
    EXPECT_EQ(requests[0].header("HTTP-Referer"), NetworkOpenRouterAPI::defaultApplicationWebAddress().toEncoded());
    EXPECT_EQ(requests[0].header("X-OpenRouter-Title"), "Mivato");
    EXPECT_FALSE(requests[0].hasHeader("Content-Type"));

    EXPECT_EQ(requests[1].path, "/api/v1/models");
    EXPECT_FALSE(requests[1].hasHeader("Authorization")) << "no key, no authorisation";
    EXPECT_EQ(requests[2].path, "/api/v1/models/user");
    EXPECT_EQ(requests[2].header("Authorization"), "Bearer k");

    EXPECT_EQ(requests[3].method, "POST");
    EXPECT_EQ(requests[3].path, "/api/v1/chat/completions");
    EXPECT_EQ(requests[3].header("Authorization"), "Bearer sk-2");
    EXPECT_EQ(requests[3].header("Content-Type"), "application/json");
    // Compared as parsed JSON, so spacing and the order of members do not count.
    EXPECT_EQ(nlohmann::json::parse(requests[3].body.toStdString()), chatRequest().toJson());
    for (const auto& request : requests)
        EXPECT_FALSE(request.hasHeader("Cookie"));
}

// A key goes into a header line: anything in it that could end that line
// and start another, or that the header cannot carry, stops the call before
// a byte is sent, whichever call carries it.
TEST(NetworkOpenRouterAPI, AKeyNotOfTheKeyFormNeverReachesTheWire)
{
    // The handler would answer each of the three calls with success, so a key that slipped through
    // would show as a missing error as well as in the bytes received.
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request& request) {
        if (request.path.endsWith("/key"))
            return Reply::json(200, R"({"data":{"limit":5}})");
        if (request.path.contains("/models"))
            return Reply::json(200, R"({"data":[]})");
        return Reply::json(200, R"({"model":"a/b","choices":[{"message":{"content":"Hi"},"finish_reason":"stop"}]})");
    });
    NetworkOpenRouterAPI api = client(server);
    // A key has 1 to 512 characters from "!" (0x21) to "~" (0x7E), and each row breaks one of
    // these limits. The NUL row gives its length, 12 + 1 + 15 = 28, because a conversion that
    // looks for the end of a C string would stop at the NUL.
    const struct {
        const char* what;
        QString key;
    } malformed[] = {
        { "CR LF and a header", "sk-or-v1-abc\r\nX-Injected: yes" },
        { "a bare LF", "sk-or-v1-abc\nX-Injected: yes" },
        { "a NUL", QString::fromLatin1("sk-or-v1-abc\0X-Injected: yes", 28) },
        { "an ESC", "sk-or-v1-abc\x1b[2JX-Injected" },
        { "a space", "sk-or-v1 abc" },
        { "beyond ASCII", QString::fromUtf8("sk-or-v1-\u00e4bc") },
        { "nothing", "" },
        { "513 characters", QString(513, 'k') },
        { "a megabyte", QString(1 << 20, 'k') },
    };
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(failureOf<APIKeyFormatError>(api.keyInfo(c.key)));
        EXPECT_TRUE(failureOf<APIKeyFormatError>(api.models(c.key)));
        EXPECT_TRUE(failureOf<APIKeyFormatError>(api.chat(chatRequest(), c.key)));
    }
    // Looks at the raw bytes rather than at parsed requests, so even a request sent in part would
    // show.
    EXPECT_EQ(server.received(), QByteArray()) << "nothing at all was sent";

    // The edges of the form go out as they are.
    run(api.keyInfo("!~"));
    run(api.chat(chatRequest(), QString(512, 'k')));
    // The line breaks on both sides pin the whole header line: nothing was added before, after or
    // inside the key.
    EXPECT_TRUE(server.received().contains("\r\nAuthorization: Bearer !~\r\n"));
    EXPECT_TRUE(server.received().contains("\r\nAuthorization: Bearer " + QByteArray(512, 'k') + "\r\n"));
    EXPECT_FALSE(server.received().contains("X-Injected"));
}

TEST(NetworkOpenRouterAPI, ValidateMapsStatusesAndErrorBodies)
{
    // expected is empty where the call must succeed. The values of an error are, in order, the
    // status, the error type, whether it came from an error object in a 200 answer, the seconds to
    // wait, and whether rate-limit headers were present.
    struct Case {
        const char* what;
        int status;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        std::optional<OpenRouterRequestError> expected;
    };
    const QByteArray rateLimitBody = R"({"error":{"code":429,"metadata":{"error_type":"rate_limit_exceeded"}}})";
    // Only a 200 answer takes its status from the body: 200 with code 429 becomes 429, while 503
    // with code 502 stays 503 and 201 with code 1 stays 201. Without a numeric code a 200 stays
    // 200 but still fails.
    const Case cases[] = {
        { "success", 200, R"({"choices":[]})", {}, std::nullopt },
        { "an envelope whose error is null", 200, R"({"error":null})", {}, std::nullopt },
        { "an error object in a 200 answer takes its code", 200, rateLimitBody, {},
            OpenRouterRequestError(429, "rate_limit_exceeded", true, std::nullopt, false) },
        { "an error object without code", 200, R"({"error":{"message":"x"}})", {},
            OpenRouterRequestError(200, std::nullopt, true, std::nullopt, false) },
        { "another 2xx with an error object", 201, R"({"error":{"code":1,"metadata":{"error_type":"t"}}})", {},
            OpenRouterRequestError(201, "t", false, std::nullopt, false) },
        { "the code of a failed status is ignored", 503, R"({"error":{"code":502}})", {},
            OpenRouterRequestError(503, std::nullopt, false, std::nullopt, false) },
        { "the error type is read for every status", 404, R"({"error":{"metadata":{"error_type":"no_endpoints"}}})", {},
            OpenRouterRequestError(404, "no_endpoints", false, std::nullopt, false) },
        { "an HTML page", 500, "<html><body>oops</body></html>", {},
            OpenRouterRequestError(500, std::nullopt, false, std::nullopt, false) },
        // The check finds no body error, but the answer then does not read as a chat answer.
        { "an error code given as text", 200, R"({"error":{"code":"429"}})", {},
            OpenRouterRequestError(200, std::nullopt, false, std::nullopt, false) },
        { "whole seconds to wait", 429, "", { { "Retry-After", "7" } },
            OpenRouterRequestError(429, std::nullopt, false, 7.0, false) },
        { "a fraction of seconds", 429, "", { { "Retry-After", "1.5" } },
            OpenRouterRequestError(429, std::nullopt, false, 1.5, false) },
        { "an HTTP date", 429, "", { { "Retry-After", "Wed, 21 Oct 2015 07:28:00 GMT" } },
            OpenRouterRequestError(429, std::nullopt, false, std::nullopt, false) },
        { "rate-limit headers of any value", 429, "", { { "X-RateLimit-Remaining", "whatever" } },
            OpenRouterRequestError(429, std::nullopt, false, std::nullopt, true) },
    };
    for (const Case& c : cases) {
        LocalHTTPServer server;
        // Borrows the row by reference, which holds because the server is destroyed at the end of
        // the same pass.
        server.setHandler([&c](const LocalHTTPServer::Request&) {
            Reply reply = Reply::json(c.status, c.body);
            // Added to the headers the JSON reply already has, not put in their place.
            reply.headers += c.headers;
            return reply;
        });
        NetworkOpenRouterAPI api = client(server);
        if (c.expected)
            EXPECT_EQ(failureOf<OpenRouterRequestError>(api.chat(chatRequest(), "k")), c.expected) << c.what;
        else
            EXPECT_NO_THROW(run(api.chat(chatRequest(), "k"))) << c.what;
    }
}

TEST(NetworkOpenRouterAPI, AnAnswerWithoutBodyThatCannotCarryOneStillFailsOnItsStatus)
{
    // A 204 never carries a body over the wire, so the check is asked directly.
    OpenRouterHTTPResponse response;
    // Treated like the 201 above: the code 7 in the body is ignored and the status stays 204, but
    // the error type is still read.
    response.statusCode = 204;
    response.body = R"({"error":{"code":7,"metadata":{"error_type":"t"}}})";
    EXPECT_EQ(NetworkOpenRouterAPI::validate(response), OpenRouterRequestError(204, "t", false, std::nullopt, false));
}

TEST(NetworkOpenRouterAPI, RetryAfterIsABareDecimalNumber)
{
    // A sign, an exponent and a bare point at either end are accepted; surrounding spaces, a
    // decimal comma, hexadecimal and words are not. 1e999 is too large for a double and counts as
    // no number. A negative value comes through unchanged, so its sign is left to the caller.
    const std::pair<QByteArray, std::optional<double>> cases[] = {
        { "7", 7.0 },
        { "1.5", 1.5 },
        { "0", 0.0 },
        { "-3", -3.0 },
        { "+2", 2.0 },
        { "1e1", 10.0 },
        { ".5", 0.5 },
        { "5.", 5.0 },
        { " 7", std::nullopt },
        { "7 ", std::nullopt },
        { "", std::nullopt },
        { "1,5", std::nullopt },
        { "inf", std::nullopt },
        { "nan", std::nullopt },
        { "0x10", std::nullopt },
        { "1e999", std::nullopt },
        { "Wed, 21 Oct 2015 07:28:00 GMT", std::nullopt },
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(NetworkOpenRouterAPI::parseRetryAfter(value), expected) << value.toStdString();
}

TEST(NetworkOpenRouterAPI, ASuccessfulAnswerOfTheWrongShapeFailsWithItsStatusAlone)
{
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) {
        // A 200 with a body that is not JSON passes the status check and fails only when the body
        // is decoded.
        Reply reply = Reply::json(200, "<html>not a list</html>");
        reply.headers += { { "Retry-After", "3" }, { "X-RateLimit-Remaining", "1" } };
        return reply;
    });
    NetworkOpenRouterAPI api = client(server);
    // The waiting time and the rate-limit header sent above must not show up here: an answer of
    // the wrong shape yields its status and nothing else.
    const OpenRouterRequestError bare(200, std::nullopt, false, std::nullopt, false);
    EXPECT_EQ(failureOf<OpenRouterRequestError>(api.models("k")), bare);
    EXPECT_EQ(failureOf<OpenRouterRequestError>(api.keyInfo("k")), bare);
}

TEST(NetworkOpenRouterAPI, TransportFailuresPassThrough)
{
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) {
        Reply reply;
        reply.mode = Reply::Mode::notHTTP;
        return reply;
    });
    // Qt drops a connection whose answer is not HTTP, so it cannot be told from a lost one.
    const auto garbage = failureOf<NetworkTransportError>(client(server).keyInfo("k"));
    ASSERT_TRUE(garbage);
    EXPECT_THAT(garbage->kind(), testing::AnyOf(Code::badServerResponse, Code::networkConnectionLost));

    QUrl closed;
    {
        // The inner server goes out of scope at the end of this block, which leaves an address on
        // this machine where nothing listens.
        LocalHTTPServer gone;
        closed = gone.url();
    }
    NetworkOpenRouterAPI offline(closed, transport(), transport());
    EXPECT_EQ(failureOf<NetworkTransportError>(offline.models(std::nullopt))->kind(), Code::cannotConnectToHost);
}

TEST(NetworkOpenRouterAPI, ProductionTimeOuts)
{
    using Configuration = NetworkOpenRouterHTTPTransport::Configuration;
    // The values are idle and total, in that order. Both totals lie below the 60 seconds of the
    // request's own time-out, and since the shorter limit counts, the transport's is reached
    // first.
    EXPECT_EQ(Configuration::service(), (Configuration { 10s, 15s }));
    EXPECT_EQ(Configuration::translation(), (Configuration { 20s, 25s }));
    EXPECT_EQ(NetworkOpenRouterAPI::requestTimeout, 60s);
    EXPECT_EQ(NetworkOpenRouterAPI::defaultBaseURL(), QUrl("https://openrouter.ai/api/v1"));
}

TEST(NetworkOpenRouterAPI, AStalledOrTricklingServerEndsInATimeOut)
{
    LocalHTTPServer server;
    // The handler holds a reference to this variable, so a later assignment changes how the same
    // server behaves.
    Reply::Mode mode = Reply::Mode::stall;
    server.setHandler([&mode](const LocalHTTPServer::Request&) {
        // The padding makes the body 202 bytes long: at 20 ms each it trickles for about 4
        // seconds, eight times the total limit of 500 ms used below.
        Reply reply = Reply::json(200, QByteArray(200, ' ') + "{}");
        reply.mode = mode;
        reply.interval = 20ms;
        return reply;
    });
    // Idle limit for a server that says nothing at all.
    NetworkOpenRouterAPI stalled(server.url(), transport(300ms, 20s), transport(300ms, 20s));
    // The total limit of 20 s is far off, so it is the 300 ms of silence that ends both calls.
    EXPECT_EQ(failureOf<NetworkTransportError>(stalled.chat(chatRequest(), "k"))->kind(), Code::timedOut);
    EXPECT_EQ(failureOf<NetworkTransportError>(stalled.keyInfo("k"))->kind(), Code::timedOut);

    // Total limit for a server that keeps sending, too slowly (200 bytes at 20 ms each).
    mode = Reply::Mode::trickle;
    // With a byte every 20 ms the idle limit of 2 s does not run out, so only the total limit can
    // end this call.
    NetworkOpenRouterAPI slow(server.url(), transport(2s, 500ms), transport(2s, 500ms));
    EXPECT_EQ(failureOf<NetworkTransportError>(slow.chat(chatRequest(), "k"))->kind(), Code::timedOut);

    // The request's own time-out counts when it is the shorter one.
    mode = Reply::Mode::stall;
    // Sent through the transport directly, which lets the test choose the request's time-out: 200
    // ms against limits of 20 s and 40 s.
    OpenRouterHTTPRequest request;
    request.url = server.url("/x");
    request.method = "GET";
    request.timeout = 200ms;
    EXPECT_EQ(failureOf<NetworkTransportError>(transport(20s, 40s)->send(request, {}))->kind(), Code::timedOut);
}

TEST(NetworkOpenRouterAPI, AStopRequestCancelsTheExchange)
{
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) {
        Reply reply;
        reply.mode = Reply::Mode::stall;
        return reply;
    });
    std::stop_source stop;
    // The timer fires from the event loop that runs while the call is awaited. The server stalls,
    // so the stop request comes long before the idle limit of 10 s.
    QTimer::singleShot(100ms, [&stop] { stop.request_stop(); });
    NetworkOpenRouterAPI api = client(server);
    EXPECT_EQ(
        failureOf<NetworkTransportError>(api.chat(chatRequest(), "k", stop.get_token()))->kind(), Code::cancelled);
}

TEST(NetworkOpenRouterAPI, ThePlainAddressesAllowedAreOnThisMachine)
{
    const std::pair<const char*, bool> cases[] = {
        { "https://openrouter.ai/api/v1", true },
        { "http://127.0.0.1:8080/api/v1", true },
        { "http://127.9.9.9/api/v1", true },
        { "http://[::1]:9/api/v1", true },
        { "http://LOCALHOST/api/v1", true },
        { "http://openrouter.ai/api/v1", false },
        { "http://10.0.0.1/api/v1", false },
        { "http://127.0.0.1.example.com/", false },
        { "ftp://127.0.0.1/", false },
        { "file:///etc/passwd", false },
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(NetworkOpenRouterHTTPTransport::isPermittedAddress(QUrl(url)), allowed) << url;

    // Refused before any connection is tried, so the key never leaves in the clear.
    NetworkOpenRouterAPI insecure(QUrl("http://openrouter.invalid/api/v1"), transport(), transport());
    // The top-level name .invalid is reserved and does not resolve; this error kind shows that the
    // address check ended the call and not a failed lookup.
    EXPECT_EQ(failureOf<NetworkTransportError>(insecure.keyInfo("sk-secret"))->kind(), Code::unsupportedURL);
}

TEST(NetworkOpenRouterAPI, NoRedirectToAnotherOriginAndNoCookiesKept)
{
    LocalHTTPServer elsewhere;
    LocalHTTPServer server;
    server.setHandler([&elsewhere](const LocalHTTPServer::Request& request) {
        if (request.path.endsWith("/key")) {
            Reply reply = Reply::json(302, "");
            reply.headers += { { "Location", elsewhere.url("/api/v1/key").toEncoded() } };
            return reply;
        }
        Reply reply = Reply::json(200, R"({"data":[]})");
        reply.headers += { { "Set-Cookie", "session=abc; Path=/" } };
        return reply;
    });
    NetworkOpenRouterAPI api = client(server);
    EXPECT_EQ(failureOf<NetworkTransportError>(api.keyInfo("sk-secret"))->kind(), Code::redirectToNonExistentLocation);
    EXPECT_TRUE(elsewhere.requests().isEmpty()) << "the key went to another origin";

    run(api.models(std::nullopt));
    run(api.models(std::nullopt));
    ASSERT_EQ(server.requests().size(), 3);
    // The three requests are the redirected key call and two model calls. The first model answer
    // set the cookie, so the last request is the one that could carry it.
    EXPECT_FALSE(server.requests()[2].hasHeader("Cookie"));
}

TEST(NetworkOpenRouterAPI, NothingIsLogged)
{
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) { return Reply::json(401, R"({"error":{"code":401}})"); });
    LogCapture log;
    NetworkOpenRouterAPI api = client(server);
    // A 401 sends the call down its failure path while the key is in hand.
    EXPECT_TRUE(failureOf<OpenRouterRequestError>(api.chat(chatRequest(), "sk-secret-key")));
    for (const LogLine& line : log.lines())
        EXPECT_FALSE(line.message.contains("sk-secret-key")) << line.message.toStdString();
}
