// The real bridge program talking to the application's socket server, and the
// peer check turning away everything else.
#include "ScriptedTools.h"
#include "WireClient.h"
#include "mcp/MCPRequestDispatch.h"
#include "mcp/MCPSocketServer.h"
#include "mcp/MCPToolService.h"
#include "platform/net/SocketPeerCheck.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/LogCapture.h"
#include "support/SpinUntil.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace mivato;
using namespace mivato::test;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {
// The build tree's bridge program. It is both what the tests start and the one executable path the
// server is told to accept, so the two cannot drift apart.
const QString bridgePath = QStringLiteral(MIVATO_BINARY_DIR "/bin/mivato-mcp");

// A complete application side inside the test process. Member order matters: the box holds a plain
// pointer to the service, and the server's handler reaches the service through that box. The
// server is declared last, so it is destroyed first, while everything its handler uses still
// exists.
struct Fixture {
    TempHome home;
    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    MCPCallJournal journal;
    std::shared_ptr<ScriptedTools> tools = std::make_shared<ScriptedTools>();
    MCPToolService service { { tools }, preferences, journal, [] { return QDateTime::currentDateTime(); } };
    std::shared_ptr<MCPToolServiceBox> box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { &service });
    MCPSocketServer server;

    explicit Fixture(MCPSocketServer::Limits limits = {})
        : server(home.dataFolder(), MCPRequestDispatch::handlerFor(box), bridgePath.toStdString(), limits)
    {
        // Switched on before the server starts, so no client can connect while the preference
        // still has its initial value.
        preferences.setMCPEnabled(true);
        server.start();
    }
};

// The bridge as its AI client runs it: JSON-RPC lines on standard input and output.
class Bridge {
public:
    Bridge()
    {
        process_.setProgram(bridgePath);
        process_.start();
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~Bridge()
    {
        // Closing standard input gives the bridge end of input, its cue to exit. It has five
        // seconds before it is killed, and the final wait keeps QProcess from being destroyed with
        // a running child.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished();
    }
    void send(const json& message) { process_.write(QByteArray::fromStdString(message.dump() + "\n")); }
    std::optional<json> response(const json& id)
    {
        // Reads whole lines until one carries the wanted id, and gives nothing after 15 seconds.
        // Lines with another id or none are dropped, so answers have to be asked for in the order
        // they arrive.
        QDeadlineTimer deadline(15'000);
        while (!deadline.hasExpired()) {
            while (process_.canReadLine()) {
                const json message = json::parse(process_.readLine().toStdString());
                if (message.contains("id") && message["id"] == id)
                    return message;
            }
            // The server shares this process, so its events must keep running while the test
            // waits; a plain blocking read could leave both sides waiting for each other.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            process_.waitForReadyRead(10);
        }
        return std::nullopt;
    }

private:
    QProcess process_;
};

json rpc(const json& id, const std::string& method, const json& params)
{
    return { { "jsonrpc", "2.0" }, { "id", id }, { "method", method }, { "params", params } };
}

void callThroughBridge(const std::string& expectedText)
{
    // Follows the protocol's order: initialize, its answer, the initialized notification, and only
    // then the tool call. A failed ASSERT here returns from this helper alone, and the calling
    // test goes on.
    Bridge bridge;
    bridge.send(
        rpc(1, "initialize", { { "protocolVersion", "2025-06-18" }, { "clientInfo", { { "name", "Bridge Test" } } } }));
    ASSERT_TRUE(bridge.response(1));
    bridge.send({ { "jsonrpc", "2.0" }, { "method", "notifications/initialized" } });
    bridge.send(rpc(2, "tools/call", { { "name", "vocabulary_list" }, { "arguments", json::object() } }));
    const auto answer = bridge.response(2);
    ASSERT_TRUE(answer);
    EXPECT_THAT((*answer)["result"].dump(), testing::HasSubstr(expectedText)) << answer->dump();
    // A result without isError counts as a success, hence the default of false.
    EXPECT_NE((*answer)["result"].value("isError", false), true) << answer->dump();
}
} // namespace

TEST(MCPBridgePeer, theInstalledBridgeIsServedAndOtherProgramsAreTurnedAway)
{
    ASSERT_TRUE(QFile::exists(bridgePath)) << "build mivato-mcp first";
    Fixture f;
    LogCapture logs;

    // The stranger is this test program itself: same user, different executable. That is why the
    // expected log line names the test's own path.
    WireClient stranger(f.home.dataFolder() + "/mcp.sock");
    stranger.send(request("stranger", "vocabulary_list"));
    EXPECT_TRUE(stranger.closedByServer());
    // The close can reach the client before the log line is written, so the message is awaited
    // rather than read at once.
    ASSERT_TRUE(spinUntil([&] { return !logs.messages("mcp-socket").isEmpty(); }, 10s, wireTurning));
    EXPECT_EQ(logs.messages("mcp-socket"),
        QStringList { QStringLiteral("rejected mcp socket peer: executableRejected(path: \"%1\")")
                          .arg(QCoreApplication::applicationFilePath()) });

    // The same server must still serve the real bridge after turning the stranger away. The single
    // journal entry and the single started call below also show that the stranger's request never
    // reached the tools.
    callThroughBridge("listed");
    ASSERT_EQ(f.journal.entries().size(), 1u);
    EXPECT_EQ(f.journal.entries()[0].clientName, "Bridge Test");
    EXPECT_EQ(f.tools->started.size(), 1u);
}

TEST(MCPBridgePeer, anotherUserIsTurnedAwayBeforeItsProgramIsLookedAt)
{
    // Only root may change to another user id, and the connecting side is a small Python script.
    if (::getuid() != 0 || !QFile::exists("/usr/bin/python3"))
        GTEST_SKIP() << "needs root to connect as another user";
    QTemporaryDir folder;
    // QTemporaryDir makes a folder only its owner can enter. User 65534 needs access to the folder
    // and write permission on the socket to connect, so both are opened up.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
    const std::string path = (folder.path() + "/peer.sock").toStdString();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::chmod(path.c_str(), 0777);
    ASSERT_EQ(::listen(listener, 1), 0);

    QProcess other;
    // The script sleeps for two seconds after connecting, so the peer process is still there when
    // its credentials are read.
    other.start("setpriv",
        { "--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3", "-c",
            "import socket,sys,time; s=socket.socket(socket.AF_UNIX); s.connect(sys.argv[1]); time.sleep(2)",
            QString::fromStdString(path) });
    // accept() alone would block forever if the helper failed to start; poll() puts a ten-second
    // limit on that.
    pollfd waiting { listener, POLLIN, 0 };
    ASSERT_EQ(::poll(&waiting, 1, 10'000), 1) << "the other user never connected";
    const int connection = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(connection, 0);
    try {
        verifySocketPeer(connection, bridgePath.toStdString());
        ADD_FAILURE() << "another user was let in";
    } catch (const PeerVerificationError& error) {
        // The peer fails on two counts, since Python is not the bridge either. Getting uidMismatch
        // rather than an executable error shows that the user is compared first.
        EXPECT_EQ(error.kind(), PeerVerificationError::Kind::uidMismatch);
        EXPECT_EQ(
            error.localizedDescription(), QStringLiteral("uidMismatch(peer: 65534, expected: %1)").arg(::getuid()));
    }
    ::close(connection);
    ::close(listener);
    other.waitForFinished();
}

// A server with no room left answers the rightful bridge with why, and the
// bridge passes that on instead of a connection that closed for no reason.
TEST(MCPBridgePeer, aServerWithoutRoomTellsTheBridgeItIsBusy)
{
    ASSERT_TRUE(QFile::exists(bridgePath)) << "build mivato-mcp first";
    // With a limit of zero the first connection is already one too many, so no others have to be
    // held open to fill the server.
    Fixture f({ .maxConnections = 0 });
    Bridge bridge;
    bridge.send(
        rpc(1, "initialize", { { "protocolVersion", "2025-06-18" }, { "clientInfo", { { "name", "Bridge Test" } } } }));
    // The bridge is expected to answer initialize even though the server has no room; the refusal
    // shows up in the tool call.
    ASSERT_TRUE(bridge.response(1));
    bridge.send({ { "jsonrpc", "2.0" }, { "method", "notifications/initialized" } });
    bridge.send(rpc(2, "tools/call", { { "name", "vocabulary_list" }, { "arguments", json::object() } }));
    const auto answer = bridge.response(2);
    ASSERT_TRUE(answer);
    // The refusal arrives as a JSON-RPC error and not as a tool result with isError set, and no
    // tool has run.
    EXPECT_EQ((*answer)["error"]["message"], "Mivato is busy with too many connections. Try again in a moment.")
        << answer->dump();
    EXPECT_TRUE(f.tools->started.empty());
}
