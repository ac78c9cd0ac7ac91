// What the application's MCP socket holds in memory when peers send large
// frames at once: eight connections each send a frame of the wire's largest
// size (a request whose argument fills it) in parallel. Prints the process's
// peak resident size while they arrive and its resident size once they are
// answered, against the resident size before.
//   bench_mcp_socket_memory [connections]
#include "MCPWireFraming.h"
#include "ProcessStatus.h"
#include "common/WriteAll.h"
#include "mcp/MCPRequestDispatch.h"
#include "mcp/MCPSocketServer.h"
#include "mcp/MCPToolService.h"
#include "settings/MemoryPreferenceStore.h"
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace mivato;

namespace {

// Builds every frame before taking the baseline, so the resident size before already contains
// them, then runs one client thread per frame against a server in the same process. Each client
// connects, writes its whole frame and waits for the first bytes of a reply, while the main thread
// runs the event loop. A waiter thread joins the clients and posts the quit that ends the loop.
// Since clients, frames and server share one process, the figures cover all of them, not the
// server alone.
int connectTo(const QString& path)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string bytes = path.toStdString();
    // The address was zeroed above, so a path shorter than sun_path ends in a NUL without one
    // being copied.
    std::memcpy(address.sun_path, bytes.data(), bytes.size());
    ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return descriptor;
}

// A request frame of exactly the wire's largest size.
std::string largestFrame(int index)
{
    nlohmann::json request { { "kind", "request" },
        { "payload",
            { { "protocolVersion", 4 }, { "clientInfo", { { "name", "bench" } } }, { "tool", "no_such_tool" },
                { "arguments", { { "text", "" } } }, { "requestID", "r" + std::to_string(index) } } } };
    // Measured with the text still empty, so its quotes are already counted. Each x takes one byte
    // in JSON, with no escaping, so filling the rest hits the limit exactly; request r10 gets one
    // x fewer than r9.
    const std::size_t overhead = request.dump().size();
    request["payload"]["arguments"]["text"] = std::string(MCPWireFraming::maxFrameLength - overhead, 'x');
    return MCPWireFraming::encode(request.dump());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int connections = argc > 1 ? std::atoi(argv[1]) : 8;
    QTemporaryDir dataHome;
    MemoryPreferenceStore store;
    AppPreferences preferences(store);
    preferences.setMCPEnabled(true);
    MCPCallJournal journal;
    // With an empty tool list, no tool's own work adds to the memory measured.
    MCPToolService service({}, preferences, journal, [] { return QDateTime::currentDateTime(); });
    auto box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { &service });
    MCPSocketServer server(dataHome.path() + "/app.mivato.Mivato", MCPRequestDispatch::handlerFor(box),
        QCoreApplication::applicationFilePath().toStdString());
    server.start();

    std::vector<std::string> frames;
    for (int i = 0; i < connections; ++i)
        frames.push_back(largestFrame(i));
    const long framesKiB = long(frames.size() * frames.front().size() / 1024);
    const long before = processStatusField("VmRSS:");
    std::vector<std::thread> senders;
    std::atomic<int> answered = 0;
    for (int i = 0; i < connections; ++i) {
        senders.emplace_back([&, i] {
            const int descriptor = connectTo(server.socketPath());
            writeAll(descriptor, frames[std::size_t(i)].data(), frames[std::size_t(i)].size());
            char buffer[4096];
            // End of file or an error leaves the count alone, and the report shows that connection
            // as closed.
            if (::read(descriptor, buffer, sizeof buffer) > 0)
                ++answered;
            ::close(descriptor);
        });
    }
    // Joining on the main thread would keep the event loop from running while the clients wait.
    // The quit is queued, so it still takes effect if the clients finish before the loop starts.
    std::thread waiter([&] {
        for (auto& sender : senders)
            sender.join();
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    app.exec();
    waiter.join();
    // The baseline included these frames, so the size after can come out below it.
    frames.clear();
    frames.shrink_to_fit();
    QThread::msleep(500);
    // This high-water mark covers the process's whole life, the building of the frames included,
    // so reading it late loses nothing.
    const long peak = processStatusField("VmHWM:");
    const long after = processStatusField("VmRSS:");
    server.stop();

    std::printf("%d parallel frames of %u bytes (%d answered, %d closed for lack of room):\n", connections,
        MCPWireFraming::maxFrameLength, answered.load(), connections - answered.load());
    std::printf("  resident before %ld KiB (the bench's own frames: %ld KiB), peak %ld KiB, after %ld KiB\n", before,
        framesKiB, peak, after);
    return 0;
}
