// The application's MCP socket end to end: a tools/call from a client thread
// through the peer check, the hand-off to the main thread and the tool
// service, back as one response; one connection per call, as the bridge makes
// them. Then what an open connection costs while its call waits: 200
// connections held open at once, measured as the process's resident and
// virtual memory before and after.
//   bench_mcp_socket_server [calls]
#include "MCPAppLauncher.h"
#include "MCPSocketClient.h"
#include "MCPWireFraming.h"
#include "MCPWireInboundFrame.h"
#include "ProcessStatus.h"
#include "common/MCPWorkerThread.h"
#include "common/WriteAll.h"
#include "mcp/MCPRequestDispatch.h"
#include "mcp/MCPSocketServer.h"
#include "mcp/MCPToolService.h"
#include "settings/MemoryPreferenceStore.h"
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QCoroTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace mivato;
using Clock = std::chrono::steady_clock;

namespace {
// "quick" answers at once; "held" waits until the bench lets all calls go.
class BenchTools : public MCPToolHandling {
public:
    std::atomic<int> held { 0 };
    bool releaseHeld = false;

    bool handles(const std::string& tool) const override { return tool == "quick" || tool == "held"; }
    QCoro::Task<MCPToolOutcome> call(MCPWireRequest request, MCPProgressReporter, std::stop_token) override
    {
        if (request.tool == "held") {
            ++held;
            while (!releaseHeld) {
                QTimer timer;
                timer.setSingleShot(true);
                timer.start(5);
                co_await timer;
            }
        }
        co_return MCPToolOutcome::text("ok");
    }
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int calls = argc > 1 ? std::atoi(argv[1]) : 2000;
    QTemporaryDir dataHome;
    const QString folder = dataHome.path() + "/app.mivato.Mivato";

    MemoryPreferenceStore store;
    AppPreferences preferences(store);
    preferences.setMCPEnabled(true);
    MCPCallJournal journal;
    auto tools = std::make_shared<BenchTools>();
    MCPToolService service({ tools }, preferences, journal, [] { return QDateTime::currentDateTime(); });
    auto box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { &service });
    constexpr int heldConnections = 200;
    // Above the default cap, to measure what each open connection costs.
    MCPSocketServer::Limits limits;
    limits.maxConnections = heldConnections;
    MCPSocketServer server(
        folder, MCPRequestDispatch::handlerFor(box), QCoreApplication::applicationFilePath().toStdString(), limits);
    server.start();
    const MCPSocketClient client(dataHome.path().toStdString(), MCPAppLauncher(std::nullopt, nullptr));

    std::vector<double> latencies;
    long rssBefore = 0, rssHeld = 0, vmBefore = 0, vmHeld = 0;
    std::atomic<bool> failed = false;
    std::thread driver([&] {
        for (int i = 0; i < calls; ++i) {
            const MCPWireRequest request { 4, { "bench", std::nullopt }, "quick", MCPValue::object({}),
                "q" + std::to_string(i) };
            const auto start = Clock::now();
            try {
                client.send(request, {});
            } catch (const std::exception& error) {
                std::fprintf(stderr, "call failed: %s\n", error.what());
                failed = true;
                break;
            }
            latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }

        // Held calls are opened from this one thread, so the figures are the
        // server's alone: its connection threads and their stacks.
        rssBefore = processStatusField("VmRSS:");
        vmBefore = processStatusField("VmSize:");
        std::vector<int> open;
        for (int i = 0; i < heldConnections; ++i) {
            const MCPWireInboundFrame frame { MCPWireRequest {
                4, { "bench", std::nullopt }, "held", MCPValue::object({}), "h" + std::to_string(i) } };
            const int descriptor = client.connect();
            const std::string bytes = MCPWireFraming::encode(frame.toJson().dump());
            writeAll(descriptor, bytes.data(), bytes.size());
            open.push_back(descriptor);
        }
        while (tools->held < heldConnections)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rssHeld = processStatusField("VmRSS:");
        vmHeld = processStatusField("VmSize:");
        QMetaObject::invokeMethod(
            &app, [&] { tools->releaseHeld = true; }, Qt::QueuedConnection);
        // Each connection answers with one frame (no progress here) and stays
        // open for further requests, so read one whole frame and hang up.
        for (const int descriptor : open) {
            std::string received;
            char buffer[4096];
            while (!MCPWireFraming::decode(received)) {
                const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
                if (count <= 0) {
                    failed = true;
                    break;
                }
                received.append(buffer, std::size_t(count));
            }
            ::close(descriptor);
        }
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    app.exec();
    driver.join();
    server.stop();
    if (failed || latencies.empty())
        return 1;

    std::printf("tools/call round trip, one connection per call (%d calls):\n", int(latencies.size()));
    std::printf("  median %.0f us, p90 %.0f us, p99 %.0f us, max %.0f us\n", percentile(latencies, 0.5),
        percentile(latencies, 0.9), percentile(latencies, 0.99), percentile(latencies, 1.0));
    std::printf("%d connections held open: resident +%ld KiB (%.1f KiB each), virtual +%ld KiB; "
                "server thread stack %zu KiB\n",
        heldConnections, rssHeld - rssBefore, double(rssHeld - rssBefore) / heldConnections, vmHeld - vmBefore,
        MCPWorkerThread::stackSize / 1024);
    return 0;
}
