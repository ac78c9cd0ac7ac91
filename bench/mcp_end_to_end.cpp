// One vocabulary_list call over the application's real MCP assembly (a real
// vocabulary file of 50 rules), three ways: awaited in-process through the
// tool service, as a wire request straight to the application's socket, and
// as a JSON-RPC line through the real bridge program. Prints the median round
// trip of each and how many times the in-process figure the other two are.
//   bench_mcp_end_to_end [calls]
#include "MCPAppLauncher.h"
#include "MCPSocketClient.h"
#include "mcp/MCPAssembly.h"
#include "mcp/MCPRequestDispatch.h"
#include "mcp/MCPSocketServer.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/models/ModelHubClient.h"
#include "text/vocabulary/VocabularyStore.h"
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <qcoro/qcorotask.h>
#include <string>
#include <thread>
#include <vector>

using namespace mivato;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

namespace {
// The build supplies the directory as a string literal. The same path is started as the bridge and
// given to the assembly as its helper.
const QString bridgePath = QStringLiteral(MIVATO_BINARY_DIR "/bin/mivato-mcp");

// Sorts its own copy and takes the upper middle value for an even count: 300 calls give index 150.
// An empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Shared by the in-process and socket legs so both carry the same request. The index keeps ids
// distinct within a leg: 7 gives "v7".
MCPWireRequest listRequest(int index)
{
    return { 4, { "bench", std::nullopt }, "vocabulary_list", MCPValue::object({}), "v" + std::to_string(index) };
}

// The bridge as an AI client runs it; lines are read with blocking waits on this thread.
std::vector<double> throughBridge(const QString& dataHome, int calls, bool& failed)
{
    QProcess bridge;
    auto environment = QProcessEnvironment::systemEnvironment();
    // Must be set before the start, as a running process keeps the environment it was given. It
    // points the bridge at the bench's temporary folder instead of the user's data.
    environment.insert("XDG_DATA_HOME", dataHome);
    bridge.setProcessEnvironment(environment);
    bridge.start(bridgePath);
    // Sends one message as a line, then reads until the answer with the same id arrives. False
    // means a protocol error, a tool result marked isError, or a bridge that stopped running.
    const auto exchange = [&](const json& message, int id) -> bool {
        bridge.write(QByteArray::fromStdString(message.dump() + "\n"));
        while (bridge.state() == QProcess::Running) {
            while (bridge.canReadLine()) {
                // Parsing without exceptions turns a malformed line into a discarded value, which
                // is not an object and is skipped. A message without an id reads as -1, which
                // matches no request because ids start at 0.
                const json answer = json::parse(bridge.readLine().toStdString(), nullptr, false);
                if (answer.is_object() && answer.value("id", -1) == id)
                    return !answer.contains("error") && !answer["result"].value("isError", false);
            }
            // Returns as soon as output arrives, or after a second at most, so the loop can notice
            // that the bridge has exited.
            bridge.waitForReadyRead(1000);
        }
        return false;
    };
    std::vector<double> latencies;
    // MCP requires this handshake before tool calls. It takes id 0, leaving 1 to calls for the
    // measured requests, and stays outside the timing along with the program's start.
    if (!bridge.waitForStarted()
        || !exchange({ { "jsonrpc", "2.0" }, { "id", 0 }, { "method", "initialize" },
                         { "params",
                             { { "protocolVersion", "2025-06-18" }, { "clientInfo", { { "name", "bench" } } },
                                 { "capabilities", json::object() } } } },
            0)) {
        failed = true;
        return latencies;
    }
    // A notification has no id and gets no answer, so it is written directly; waiting for a reply
    // through exchange would not end while the bridge runs.
    bridge.write(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"
                 "\n");
    for (int i = 1; i <= calls; ++i) {
        // The time covers building and writing the line as well as reading and parsing the answer.
        const auto start = Clock::now();
        if (!exchange({ { "jsonrpc", "2.0" }, { "id", i }, { "method", "tools/call" },
                          { "params", { { "name", "vocabulary_list" }, { "arguments", json::object() } } } },
                i)) {
            failed = true;
            break;
        }
        latencies.push_back(microsecondsSince(start));
    }
    // Closing its standard input tells the bridge that no more requests follow. It gets five
    // seconds to exit by itself before being killed.
    bridge.closeWriteChannel();
    if (!bridge.waitForFinished(5000))
        bridge.kill();
    return latencies;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int calls = argc > 1 ? std::atoi(argv[1]) : 300;
    if (!QFileInfo::exists(bridgePath)) {
        std::fprintf(stderr, "build mivato-mcp first\n");
        return 1;
    }
    // The bridge's socket lives under one data home, the bench's own under another.
    QTemporaryDir bridgeHome;
    QTemporaryDir directHome;
    const QString vocabularyFile = bridgeHome.filePath("vocabulary.json");
    QList<VocabularyEntry> rules;
    for (int i = 0; i < 50; ++i)
        rules.push_back({ QUuid::createUuid(), QStringLiteral("word%1").arg(i), QStringLiteral("replacement %1").arg(i),
            VocabularyEntry::now(), VocabularyEntry::Source::manual });
    // Written before the assembly is built, which gets a store of its own on the same path.
    VocabularyStore(vocabularyFile).save(rules);

    MemoryPreferenceStore store;
    AppPreferences preferences(store);
    MCPCallJournal journal;
    MCPAssemblyInputs inputs(preferences, journal);
    inputs.vocabularyStore = std::make_shared<VocabularyStore>(vocabularyFile);
    inputs.modelStore = std::make_shared<CompositeModelStore>(
        ModelStorage(bridgeHome.filePath("Models")), std::make_shared<ModelHubClient>());
    // This folder lies under the path passed to the bridge as XDG_DATA_HOME.
    inputs.socketFolder = bridgeHome.filePath("app.mivato.Mivato");
    inputs.helperPath = bridgePath.toStdString();
    auto mcp = MCPAssembly::assemble(std::move(inputs));
    mcp->viewActions().setMCPEnabled(true);
    // The direct leg's own server lets this executable on instead of the bridge.
    auto box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { &mcp->toolService() });
    // The box holds a bare pointer to the tool service inside mcp, so mcp must outlive this
    // server. Declaring the server later ensures it is destroyed first.
    MCPSocketServer direct(directHome.filePath("app.mivato.Mivato"), MCPRequestDispatch::handlerFor(box),
        QCoreApplication::applicationFilePath().toStdString());
    direct.start();

    std::vector<double> inProcess;
    for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        auto task = mcp->toolService().handle(listRequest(i), {}, {});
        // Runs an event loop until the task completes, so work the call hands to this thread can
        // proceed.
        const MCPToolOutcome outcome = QCoro::waitFor(task);
        // The clock is read before the outcome is checked, keeping the check out of the figure.
        inProcess.push_back(microsecondsSince(start));
        if (!std::holds_alternative<MCPToolOutcome::Text>(outcome.value)) {
            std::fprintf(stderr, "the in-process call failed\n");
            return 1;
        }
    }

    // The driver thread fills these three and the main thread reads them after join(), so they
    // need no lock.
    std::vector<double> socket;
    std::vector<double> bridged;
    bool failed = false;
    // The client calls block, so they run on a thread of their own while the main thread stays in
    // its event loop to serve them. The legs run one after the other and do not compete.
    std::thread driver([&] {
        const MCPSocketClient client(directHome.path().toStdString(), MCPAppLauncher(std::nullopt, nullptr));
        try {
            for (int i = 0; i < calls; ++i) {
                const auto start = Clock::now();
                // The reply itself is not examined; a failure shows up here as an exception.
                client.send(listRequest(i), {});
                socket.push_back(microsecondsSince(start));
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "socket call failed: %s\n", error.what());
            failed = true;
        }
        if (!failed)
            bridged = throughBridge(bridgeHome.path(), calls, failed);
        // Queued to the application's thread, so even if the driver finishes before exec() begins,
        // the quit waits in the queue and still ends the loop.
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    app.exec();
    driver.join();
    direct.stop();
    // An empty bridge result is rejected too, as its median would print as a misleading 0.
    if (failed || bridged.empty()) {
        std::fprintf(stderr, "a call failed\n");
        return 1;
    }

    // The in-process median is the unit for the other two: 200 us here and 900 us through the
    // bridge would print 4.5x.
    const double base = median(inProcess);
    std::printf("vocabulary_list round trip, median of %d calls (50 rules):\n", calls);
    std::printf("  in-process MCPToolService::handle  %8.0f us\n", base);
    std::printf("  wire request to the app's socket   %8.0f us  (%.1fx)\n", median(socket), median(socket) / base);
    std::printf("  JSON-RPC line through mivato-mcp   %8.0f us  (%.1fx)\n", median(bridged), median(bridged) / base);
    return 0;
}
