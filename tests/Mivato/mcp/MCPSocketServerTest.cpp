// The application's end of the MCP socket, driven over a real Unix socket by
// raw frames from this process (which the tests let in as the expected peer).
#include "mcp/MCPSocketServer.h"
#include "ScriptedTools.h"
#include "WireClient.h"
#include "mcp/MCPRequestDispatch.h"
#include "mcp/MCPServerSwitch.h"
#include "mcp/MCPToolService.h"
#include "platform/net/SocketServerError.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/LogCapture.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include "MCPWireFraming.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace mivato;
using namespace mivato::test;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {
// The clients below run in this same process, so naming its executable as the expected peer lets
// them in. The test of refused peers passes another path to get the opposite.
std::string ownExecutable()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

// The server is built but not started, so a test can first prepare the folder or put a server with
// other limits in its place. It is declared last and so destroyed first, while the service and
// journal behind its handler still exist.
struct Fixture {
    TempHome home;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    MCPCallJournal journal;
    // Shared with the service, so a test can look at started and stopped, or fill released, while
    // calls are running.
    std::shared_ptr<ScriptedTools> tools = std::make_shared<ScriptedTools>();
    MCPToolService service { { tools }, preferences, journal, [] { return QDateTime::currentDateTime(); } };
    std::shared_ptr<MCPToolServiceBox> box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { &service });
    std::unique_ptr<MCPSocketServer> server;

    Fixture()
    {
        // No MCPServerSwitch stands between preference and server in this fixture, so both are set
        // up by hand.
        preferences.setMCPEnabled(true);
        server = std::make_unique<MCPSocketServer>(
            home.dataFolder(), MCPRequestDispatch::handlerFor(box), ownExecutable());
    }
    QString socketPath() const { return home.dataFolder() + "/mcp.sock"; }
};

// An absent frame counts as "no", so callers can pass a failed read straight in. Error answers
// count as responses too, since just the kind and the request id are compared. The kind is tested
// first because the payload's fields depend on it.
bool isResponse(const std::optional<json>& frame, const std::string& id)
{
    return frame && (*frame)["kind"] == "response" && (*frame)["payload"]["requestID"] == id;
}

// Works for answers that carry a result. A payload with "error" in its place, such as a version
// mismatch, has no content to read.
std::string resultText(const json& frame)
{
    return frame["payload"]["result"]["content"][0]["text"].get<std::string>();
}

// Reads until the call's response, collecting progress fractions on the way.
std::optional<json> responseAfterProgress(WireClient& client, const std::string& id, std::vector<double>* fractions)
{
    // Ends at the first frame that is not progress, whatever its id, or with nullopt when no frame
    // comes. The caller still has to check the result with isResponse.
    for (;;) {
        auto frame = client.read();
        if (!frame)
            return std::nullopt;
        if ((*frame)["kind"] == "progress") {
            EXPECT_EQ((*frame)["payload"]["requestID"], id);
            // Callers that do not care about the fractions pass a null pointer.
            if (fractions)
                fractions->push_back((*frame)["payload"]["fraction"].get<double>());
            continue;
        }
        return frame;
    }
}

// A socket file nobody listens on, as an earlier run leaves it.
void leaveDeadSocket(const QString& path)
{
    // bind() creates the file and close() does not remove it. As listen() is never called, the
    // path stays behind with nobody to connect to.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string bytes = path.toStdString();
    // The path must be shorter than sun_path. The structure was zeroed above, so the copied bytes
    // end in a zero and the full structure size can be passed to bind().
    std::memcpy(address.sun_path, bytes.data(), bytes.size());
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
}
} // namespace

TEST(MCPSocketServer, replacesADeadSocketButRefusesALiveOneAndKeepsThingsPrivate)
{
    Fixture f;
    ASSERT_TRUE(QDir().mkpath(f.home.dataFolder()));
    // The folder starts out as 0755, so the 0700 checked after start() shows that an existing
    // folder is tightened as well as a new one.
    ASSERT_TRUE(QFile::setPermissions(f.home.dataFolder(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::ExeOther));
    leaveDeadSocket(f.socketPath());

    f.server->start();
    EXPECT_EQ(fileMode(f.home.dataFolder()), 0700u);
    EXPECT_EQ(fileMode(f.socketPath()), 0600u);

    // Its handler ignores whatever it gets, so an answer to the client below can come only from
    // the first server.
    MCPSocketServer second(
        f.home.dataFolder(), [](auto&&...) {}, ownExecutable());
    try {
        second.start();
        FAIL() << "a second server took over a live socket";
    } catch (const SocketServerError& error) {
        EXPECT_EQ(error.kind(), SocketServerError::Kind::socketInUse);
        EXPECT_EQ(error.localizedDescription(), QStringLiteral("socketInUse(path: \"%1\")").arg(f.socketPath()));
    }
    // Connecting by path after the failed start shows that the socket file still leads to the
    // first server.
    WireClient client(f.socketPath());
    client.send(request("a", "vocabulary_list"));
    EXPECT_TRUE(isResponse(client.read(), "a")) << "the first server was cut off";

    QElapsedTimer stopping;
    // A stop that waited for one more connection to wake the accept thread would hang here, as
    // none is coming.
    stopping.start();
    f.server->stop();
    EXPECT_LT(stopping.elapsed(), 2000) << "the accept thread did not leave promptly";
    EXPECT_FALSE(f.server->isListening());
    EXPECT_FALSE(QFileInfo::exists(f.socketPath()));
    // Stopping twice, or stopping a server that never started, must do no harm.
    f.server->stop();
    second.stop(); // never started
    EXPECT_FALSE(WireClient(f.socketPath()).connected());
}

TEST(MCPSocketServer, acceptsSocketPathsUpTo107Bytes)
{
    QTemporaryDir base;
    // On Linux sun_path has 108 bytes and one goes to the closing zero, which leaves 107 for the
    // path.
    for (const int length : { 107, 108 }) {
        QString folder = base.path() + "/";
        // Pads the folder name so that the whole socket path has the wanted length. With a
        // 21-character folder and the 9 characters of "/mcp.sock", 107 - 21 - 9 gives 77 letters.
        // A long temporary path would leave no room, hence the check that follows.
        const int suffix = length - int(folder.size()) - int(QStringLiteral("/mcp.sock").size());
        ASSERT_GT(suffix, 0);
        // Different letters give the two rounds separate folders. Neither is created here, so
        // start() has to do that.
        folder += QString(suffix, QChar(length == 107 ? 'a' : 'b'));
        MCPSocketServer server(
            folder, [](auto&&...) {}, ownExecutable());
        if (length == 107) {
            EXPECT_NO_THROW(server.start());
            continue;
        }
        try {
            server.start();
            FAIL() << "a 108-byte path was bound";
        } catch (const SocketServerError& error) {
            EXPECT_EQ(error.kind(), SocketServerError::Kind::socketPathTooLong);
            EXPECT_EQ(error.length, 108);
            EXPECT_EQ(error.limit, 107);
        }
    }
}

TEST(MCPSocketServer, answersAnOlderWireVersionWithAMismatchAndCloses)
{
    Fixture f;
    f.server->start();
    WireClient client(f.socketPath());
    // The last argument is the wire version. The answer must name both sides, 4 for the
    // application and 3 for the sender, before the connection closes.
    client.send(request("v3", "vocabulary_list", json::object(), 3));
    const auto frame = client.read();
    ASSERT_TRUE(isResponse(frame, "v3"));
    EXPECT_EQ((*frame)["payload"]["error"], json({ { "app", 4 }, { "helper", 3 }, { "kind", "versionMismatch" } }));
    EXPECT_TRUE(client.closedByServer());
    // The version is checked before the call reaches a tool.
    EXPECT_TRUE(f.tools->started.empty());
}

TEST(MCPSocketServer, runsBackToBackRequestsInOrder)
{
    Fixture f;
    f.server->start();
    WireClient client(f.socketPath());
    // Both frames go out in one write, so the server may receive them in a single read and has to
    // split them by their lengths. The second must wait its turn and not get lost.
    client.sendRaw(MCPWireFraming::encode(request("one", "vocabulary_list").dump())
        + MCPWireFraming::encode(request("two", "vocabulary_list").dump()));
    const auto first = client.read();
    const auto second = client.read();
    ASSERT_TRUE(isResponse(first, "one"));
    ASSERT_TRUE(isResponse(second, "two"));
    EXPECT_THAT(resultText(*first), testing::HasSubstr("listed one"));
    EXPECT_EQ(f.tools->started, (std::vector<std::string> { "one", "two" }));
}

TEST(MCPSocketServer, cancellationStopsARunningCallAndSilencesIt)
{
    Fixture f;
    f.server->start();
    WireClient client(f.socketPath());
    client.send(request("long", "slow"));
    // The first progress frame shows that the call is running, so the cancellation cannot overtake
    // it.
    const auto progress = client.read();
    ASSERT_TRUE(progress && (*progress)["kind"] == "progress");

    for (int round = 0; round < 2; ++round) { // a second cancellation changes nothing
        // A cancellation comes over a connection of its own and finds its call by request id. The
        // server closes that connection after it, which the test uses as a sign that it was
        // handled.
        WireClient canceller(f.socketPath());
        canceller.send(cancellation("long"));
        EXPECT_TRUE(canceller.closedByServer()) << "round " << round;
    }
    ASSERT_TRUE(spinUntil([&] { return f.tools->stopped.contains("long"); }, 10s, wireTurning));

    // Whatever progress was already on its way, nothing follows the cancellation:
    // the next frame on the request's still-open connection answers the next call.
    client.send(request("after", "vocabulary_list"));
    // Skips progress of the cancelled call that was already under way. An answer to "long" would
    // end the loop as well and then fail the check, because its id is not "after".
    std::optional<json> frame;
    do
        frame = client.read();
    while (frame && (*frame)["kind"] == "progress" && (*frame)["payload"]["requestID"] == "long");
    EXPECT_TRUE(isResponse(frame, "after"));
}

TEST(MCPSocketServer, cancellationBeforeItsRequestStopsTheCallFromTheStart)
{
    Fixture f;
    f.server->start();
    {
        WireClient canceller(f.socketPath());
        canceller.send(cancellation("early"));
        // Waiting for the close makes sure the cancellation is in before its request is sent on
        // another connection.
        EXPECT_TRUE(canceller.closedByServer());
    }
    WireClient client(f.socketPath());
    client.send(request("early", "slow"));
    // Requests on one connection run in order, so if "next" is the first frame to arrive, "early"
    // was finished without an answer. No waiting for silence is needed.
    client.send(request("next", "vocabulary_list"));
    EXPECT_TRUE(isResponse(client.read(), "next")) << "the cancelled call was answered";
    EXPECT_TRUE(f.tools->stoppedAtStart.contains("early"));
}

TEST(MCPSocketServer, forgetsTheOldestOf201Cancellations)
{
    Fixture f;
    f.server->start();
    // Counts from 0 to 200 inclusive, which makes 201 ids. With room for 200, id0 is dropped and
    // id1 is the oldest one left.
    for (int i = 0; i <= 200; ++i) {
        WireClient canceller(f.socketPath());
        canceller.send(cancellation("id" + std::to_string(i)));
        // Without this wait the cancellations could be handled in another order, and a different
        // id might be the oldest.
        ASSERT_TRUE(canceller.closedByServer());
    }
    WireClient client(f.socketPath());
    client.send(request("id0", "vocabulary_list"));
    EXPECT_TRUE(isResponse(client.read(), "id0"));
    client.send(request("id1", "vocabulary_list"));
    // The cancelled id1 gets no answer, so the probe behind it on the same connection shows that
    // the server has moved past it.
    client.send(request("probe", "vocabulary_list"));
    EXPECT_TRUE(isResponse(client.read(), "probe")) << "id1 is still remembered as cancelled";
}

TEST(MCPSocketServer, closesOnBadFramesAndLogsOnlyOversizedOnes)
{
    Fixture f;
    f.server->start();
    LogCapture logs;
    // One payload is not JSON at all, the other is valid JSON of an unknown kind. Both must end
    // the connection with no answer and no log line.
    for (const std::string& payload : { std::string("not json"), std::string(R"({"kind":"other","payload":{}})") }) {
        WireClient client(f.socketPath());
        client.sendRaw(MCPWireFraming::encode(payload));
        EXPECT_TRUE(client.closedByServer()) << payload;
        EXPECT_FALSE(client.read(100)) << payload;
    }
    EXPECT_TRUE(logs.messages("mcp-socket").isEmpty());

    WireClient client(f.socketPath());
    // A bare length header, most significant byte first: 4 * 16777216 + 1 = 67108865, one more
    // than the limit of 67108864. No payload follows, so the header alone must be enough to
    // refuse. The explicit length 4 is needed because the literal contains zero bytes.
    client.sendRaw(std::string("\x04\x00\x00\x01", 4));
    EXPECT_TRUE(client.closedByServer());
    // The client may see the connection close before the log line has arrived.
    ASSERT_TRUE(spinUntil([&] { return !logs.messages("mcp-socket").isEmpty(); }, 10s, wireTurning));
    EXPECT_EQ(logs.messages("mcp-socket"),
        QStringList {
            "closing mcp connection after framing error: frameTooLarge(declared: 67108865, limit: 67108864)" });
}

TEST(MCPSocketServer, switchingOffMidCallRemovesTheSocketButTheCallIsAnswered)
{
    Fixture f;
    MCPServerSwitch mcpSwitch(f.preferences, f.home.dataFolder(), f.box, ownExecutable());
    mcpSwitch.update();
    ASSERT_TRUE(mcpSwitch.server());
    WireClient client(f.socketPath());
    client.send(request("running", "slow"));
    // Any frame will do here: it shows that the call has begun before the switch goes off.
    ASSERT_TRUE(client.read());

    mcpSwitch.setMCPEnabled(false);
    EXPECT_FALSE(mcpSwitch.server());
    EXPECT_FALSE(QFileInfo::exists(f.socketPath()));
    // The call is let go only after the server object and the socket file are gone, so its answer
    // has to travel over the connection that was already open.
    f.tools->released.insert("running");
    EXPECT_TRUE(isResponse(responseAfterProgress(client, "running", nullptr), "running"));
}

TEST(MCPSocketServer, aPeerHangingUpCancelsItsRunningCallAndTheCallsItQueued)
{
    Fixture f;
    f.server->start();
    {
        WireClient client(f.socketPath());
        // Sent in one write, so the second request is already on its way when the peer hangs up at
        // the end of this block.
        client.sendRaw(MCPWireFraming::encode(request("orphan", "slow").dump())
            + MCPWireFraming::encode(request("queued", "vocabulary_list").dump()));
        ASSERT_TRUE(client.read());
    }
    ASSERT_TRUE(spinUntil([&] { return f.tools->stopped.contains("orphan"); }, 10s, wireTurning))
        << "the call ran on for nobody";
    // The condition is never true, so this simply turns the event loop for 200 ms. A queued call
    // that was started by mistake would have time to show up in started.
    spinUntil([] { return false; }, 200ms, wireTurning);
    EXPECT_EQ(f.tools->started, std::vector<std::string> { "orphan" });
    WireClient next(f.socketPath());
    next.send(request("alive", "vocabulary_list"));
    EXPECT_TRUE(isResponse(next.read(), "alive"));
}

TEST(MCPSocketServer, aPeerThatStopsReadingNeverBlocksTheMainThread)
{
    Fixture f;
    f.server->start();
    WireClient client(f.socketPath());
    // With little room on the client's side, the unread progress soon fills the socket and the
    // server's writes stall.
    client.setSmallReceiveBuffer();
    client.send(request("flood", "chatty"));

    // The timer needs the main thread's event loop, so its ticks measure whether that thread is
    // free. The 100 ms of turning below allow about ten ticks at 10 ms each, and more than five
    // are required, which leaves slack for a slow machine.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    // The client reads nothing meanwhile; the call still ends on the main thread.
    ASSERT_TRUE(spinUntil([&] { return f.journal.entries().size() == 1; }, 10s, wireTurning));
    spinUntil([] { return false; }, 100ms, wireTurning);
    EXPECT_GT(ticks, 5);

    std::vector<double> fractions;
    const auto response = responseAfterProgress(client, "flood", &fractions);
    EXPECT_TRUE(isResponse(response, "flood"));
    ASSERT_FALSE(fractions.empty());
    EXPECT_LT(fractions.size(), 100'000u) << "reports behind the writer were not folded";
    // Reports stuck behind a slow reader may be merged, but the newest one must still arrive, and
    // before the response.
    EXPECT_EQ(fractions.back(), 1.0) << "the newest report was lost";
}

namespace {
// Linux lists each thread of the process as a folder in /proc/self/task, so counting the folders
// counts the threads.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
} // namespace

// Idle peers and peers that send half a frame and stall neither multiply
// threads nor pile up buffered bytes, and they let go once their frame is late.
TEST(MCPSocketServer, staysWithinItsCapsUnderStalledAndHalfFrameConnections)
{
    Fixture f;
    const MCPSocketServer::Limits limits { .maxConnections = 4, .bufferedBytes = 1 << 20, .frameTimeout = 500ms };
    // Replaces the fixture's server, which has not been started and so holds no socket yet.
    f.server = std::make_unique<MCPSocketServer>(
        f.home.dataFolder(), MCPRequestDispatch::handlerFor(f.box), ownExecutable(), limits);
    f.server->start();
    // Taken after start(), so the threads the server starts there belong to the baseline and not
    // to the peers.
    const int threadsBefore = threadCount();

    std::vector<std::unique_ptr<WireClient>> peers;
    int mostThreads = 0;
    std::size_t mostBuffered = 0;
    int mostOpen = 0;
    // Keeps the highest values seen, since a brief excess could be over by the time the checks
    // run.
    const auto sample = [&] {
        mostThreads = std::max(mostThreads, threadCount() - threadsBefore);
        mostBuffered = std::max(mostBuffered, f.server->bufferedBytes());
        mostOpen = std::max(mostOpen, f.server->openConnections());
    };
    // The header declares 600 KiB but about half of that is sent, so the server keeps waiting for
    // the rest. Four such peers would hold 1200 KiB, above the 1024 KiB allowed, so the connection
    // cap alone cannot keep the byte limit.
    const std::string halfFrame = MCPWireFraming::encode(std::string(600 * 1024, 'x')).substr(0, 300 * 1024);
    for (int i = 0; i < 60; ++i) {
        peers.push_back(std::make_unique<WireClient>(f.socketPath()));
        // Odd peers send half a frame and even ones nothing, so both kinds of stall compete for
        // the four places.
        if (i % 2)
            peers.back()->sendRaw(halfFrame);
        sample();
    }
    // Returning false keeps the sampling going for the full 300 ms, which is shorter than the 500
    // ms frame timeout.
    spinUntil(
        [&] {
            sample();
            return false;
        },
        300ms, wireTurning);

    EXPECT_LE(mostOpen, limits.maxConnections);
    // The pool threads of the Qt side may start meanwhile; a thread per peer may not.
    EXPECT_LE(mostThreads, limits.maxConnections + 4);
    EXPECT_LE(mostBuffered, limits.bufferedBytes);
    // The test still holds all 60 clients here, so the connections can reach zero only if the
    // server lets go of them itself.
    EXPECT_TRUE(spinUntil([&] { return f.server->openConnections() == 0; }, 10s, wireTurning))
        << "stalled connections were never let go";
    // Bytes of an unfinished frame must be given back with their connection, or the budget would
    // shrink for later peers.
    EXPECT_EQ(f.server->bufferedBytes(), 0u);

    peers.clear();
    WireClient client(f.socketPath());
    client.send(request("after", "vocabulary_list"));
    EXPECT_TRUE(isResponse(client.read(), "after"));
}

TEST(MCPSocketServer, refusedPeersCannotFloodTheLog)
{
    Fixture f;
    // The expected peer is a path that this process does not run from, so each connection below is
    // refused.
    f.server = std::make_unique<MCPSocketServer>(
        f.home.dataFolder(), MCPRequestDispatch::handlerFor(f.box), "/nonexistent/mivato-mcp");
    f.server->start();
    LogCapture logs;
    for (int i = 0; i < 50; ++i) {
        WireClient client(f.socketPath());
        EXPECT_TRUE(client.closedByServer());
    }
    ASSERT_TRUE(spinUntil([&] { return !logs.messages("mcp-socket").isEmpty(); }, 10s, wireTurning));
    // Gives further lines time to arrive, so that the count of one covers all 50 refusals.
    spinUntil([] { return false; }, 100ms, wireTurning);
    const QStringList lines = logs.messages("mcp-socket");
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.front().startsWith("rejected mcp socket peer: "));
}

TEST(MCPSocketServer, anErrorAnswerEchoesOnlyAShortPrefixOfAHugeArgument)
{
    Fixture f;
    f.server->start();
    WireClient client(f.socketPath());
    // The tool name is 1048576 letters long. The unknown tool is reported as an ordinary result,
    // which is why resultText can read it.
    client.send(request("huge", std::string(1 << 20, 'x')));
    const auto frame = client.read();
    ASSERT_TRUE(isResponse(frame, "huge"));
    const std::string text = resultText(*frame);
    EXPECT_THAT(text, testing::StartsWith("Unknown MCP tool \"xxxx"));
    // Leaves room for the message and a short piece of the name, while a full echo would be over a
    // million bytes.
    EXPECT_LT(text.size(), 200u);
}

// Idle peers holding every connection: a newcomer is told the server is busy
// while they are fresh, and takes the place of the one idle longest once
// that has had no frame for the idle limit.
TEST(MCPSocketServer, theLongestIdlePeerMakesRoomAndANewcomerWithoutRoomHearsWhy)
{
    // Expects a server with no open connections and room for count peers, since after each connect
    // it waits for the total to reach i + 1.
    const auto fillWithIdlePeers = [](Fixture& f, std::vector<std::unique_ptr<WireClient>>& peers, int count) {
        for (int i = 0; i < count; ++i) {
            peers.push_back(std::make_unique<WireClient>(f.socketPath()));
            // One at a time, so the first is the one idle longest.
            ASSERT_TRUE(spinUntil([&] { return f.server->openConnections() == i + 1; }, 10s, wireTurning));
        }
    };
    // Returns the error object of the answer, or a null JSON value if no response came, which then
    // fails the comparison.
    const auto busyAnswer = [](WireClient& client) {
        client.send(request("late", "vocabulary_list"));
        const auto frame = client.read();
        return frame && (*frame)["kind"] == "response" ? (*frame)["payload"]["error"] : json();
    };

    {
        // With an idle limit of one hour none of the three peers can be due for removal, so the
        // fourth has to be turned away.
        Fixture f;
        f.server = std::make_unique<MCPSocketServer>(f.home.dataFolder(), MCPRequestDispatch::handlerFor(f.box),
            ownExecutable(), MCPSocketServer::Limits { .maxConnections = 3, .idleLimit = 1h });
        f.server->start();
        std::vector<std::unique_ptr<WireClient>> peers;
        fillWithIdlePeers(f, peers, 3);
        WireClient late(f.socketPath());
        EXPECT_EQ(busyAnswer(late),
            json({ { "kind", "busy" },
                { "message", "Mivato is busy with too many connections. Try again in a moment." } }));
        EXPECT_TRUE(late.closedByServer());
        // Turning the newcomer away must not cost a seated peer its place.
        EXPECT_EQ(f.server->openConnections(), 3);
    }

    Fixture f;
    f.server = std::make_unique<MCPSocketServer>(f.home.dataFolder(), MCPRequestDispatch::handlerFor(f.box),
        ownExecutable(), MCPSocketServer::Limits { .maxConnections = 3, .idleLimit = 200ms });
    f.server->start();
    std::vector<std::unique_ptr<WireClient>> peers;
    fillWithIdlePeers(f, peers, 3);
    // 300 ms is past the 200 ms idle limit, so all three peers may now be displaced.
    spinUntil([] { return false; }, 300ms, wireTurning);
    WireClient rightful(f.socketPath());
    rightful.send(request("rightful", "vocabulary_list"));
    EXPECT_TRUE(isResponse(rightful.read(), "rightful"));
    // peers[0] connected first and has been idle longest, so it is the one that must have made
    // room.
    EXPECT_TRUE(peers[0]->closedByServer());
    EXPECT_LE(f.server->openConnections(), 3);
}
