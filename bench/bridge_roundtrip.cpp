// Round trip of a tools/call through the bridge to a fake application, next
// to the same exchange sent straight to the socket, and the time from start to
// the initialize answer. Needs the bridge and the fake application built
// (targets mivato-mcp and mcp_bridge_fake_app).
#include "MCPAppLauncher.h"
#include "MCPSocketClient.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; spawn() copies the inherited environment from it.
extern char** environ;

using namespace mivato;
using Clock = std::chrono::steady_clock;

namespace {

const std::string bridgeExecutable = MIVATO_BINARY_DIR "/bin/mivato-mcp";
const std::string fakeAppExecutable = MIVATO_BINARY_DIR "/tests/mcp_bridge_fake_app";

// Owns a process and two pipe ends without a destructor. Copies share the same descriptors and
// pid, so stop() must run once, on one of them.
struct Child {
    pid_t pid = -1;
    int input = -1;
    int output = -1;
    std::string buffer;

    // Reads may split or join lines, so bytes past the newline wait in `buffer`. After "a\nb"
    // arrives, this returns "a" and keeps "b" as the start of the next line. The buffer is
    // searched before reading, since a line already received would otherwise leave the read
    // blocked.
    std::string readLine()
    {
        for (;;) {
            if (const auto newline = buffer.find('\n'); newline != std::string::npos) {
                std::string line = buffer.substr(0, newline);
                buffer.erase(0, newline + 1);
                return line;
            }
            char chunk[65536];
            const ssize_t count = ::read(output, chunk, sizeof chunk);
            // 0 means the child's end of the pipe is closed, a negative count a failed read.
            // Neither can complete a line.
            if (count <= 0) {
                std::fprintf(stderr, "the bridge ended unexpectedly\n");
                std::exit(1);
            }
            buffer.append(chunk, std::size_t(count));
        }
    }

    void writeLine(const std::string& line)
    {
        const std::string bytes = line + "\n";
        if (::write(input, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            std::exit(1);
    }

    // SIGKILL can't be caught or ignored, so the wait doesn't depend on the child's cooperation.
    // Waiting also reaps the child; the start-up rounds would otherwise pile up zombies.
    void stop()
    {
        if (input >= 0)
            ::close(input);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(output);
    }
};

Child spawn(const std::string& executable, const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    // The pointers are taken once `environment` has its final size, because a growing vector moves
    // its strings and would leave them dangling. posix_spawn needs the closing null to find the
    // end.
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    int input[2], output[2];
    // Close-on-exec keeps these descriptors out of children started later. The copies that adddup2
    // makes as 0 and 1 don't carry the flag, so they survive into the new program.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string path = executable;
    char* argv[] = { path.data(), nullptr };
    Child child;
    if (::posix_spawn(&child.pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", path.c_str());
        std::exit(1);
    }
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // The parent has closed its copies of the child's ends, so a read on `output` reports end of
    // file once the child is gone instead of blocking.
    child.input = input[1];
    child.output = output[0];
    return child;
}

// Sorts its own copy. `samples` must not be empty. With an even count it takes the upper middle
// value: 1000 samples give index 500, the 501st smallest.
double medianMicroseconds(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

template <typename Action> std::vector<double> timed(int rounds, Action action)
{
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        action();
        // The elapsed time is worked out before the vector grows, so reallocation isn't part of a
        // sample.
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return samples;
}

} // namespace

int main()
{
    std::string folder = "/tmp/mcpbench-XXXXXX";
    // mkdtemp replaces the X's in place, so `folder` holds the real path from here on and has to
    // be a writable string.
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    const std::string dataHome = folder + "/data";
    // The fake application is told the whole path, while the client and the bridge get the data
    // folder, so this tail has to be where they look.
    const std::string socketPath = dataHome + "/app.mivato.Mivato/mcp.sock";
    const std::string socketSetting = "MIVATO_FAKE_SOCKET=" + socketPath;
    Child app = spawn(fakeAppExecutable, { socketSetting });
    const MCPSocketClient direct(dataHome, MCPAppLauncher(std::nullopt, nullptr));
    // The socket appears some time after the spawn. Failed connects are retried 10 ms apart, and
    // the 502nd failure gives up after about 5 seconds.
    for (int attempt = 0;; ++attempt) {
        try {
            ::close(direct.connect());
            break;
        } catch (const std::exception&) {
            if (attempt > 500)
                return 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    constexpr int rounds = 1000;
    const MCPWireRequest request { 4, { "bench", std::nullopt }, "echo", MCPValue::object({ { "n", 1 } }), "ID" };
    // Fifty discarded rounds keep first-use costs out of the median.
    timed(50, [&] { direct.send(request, [](const MCPWireProgress&) {}); });
    const double straight
        = medianMicroseconds(timed(rounds, [&] { direct.send(request, [](const MCPWireProgress&) {}); }));

    const std::vector<std::string> bridgeEnvironment { "XDG_DATA_HOME=" + dataHome, "HOME=" + folder };
    Child bridge = spawn(bridgeExecutable, bridgeEnvironment);
    // The same tool and argument as the direct request, so the difference between the two medians
    // is what the bridge adds.
    const std::string call
        = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"echo","arguments":{"n":1}}})";
    // Each answer is read before the next call is written, so one call is in flight at a time and
    // the reused id stays unambiguous.
    timed(50, [&] {
        bridge.writeLine(call);
        bridge.readLine();
    });
    const double through = medianMicroseconds(timed(rounds, [&] {
        bridge.writeLine(call);
        bridge.readLine();
    }));
    bridge.stop();

    const std::string initialize
        = R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-06-18","clientInfo":{"name":"bench"}}})";
    // A new process per round, so the samples include process creation and loading, which the
    // long-lived bridge above paid before its measured rounds.
    const double startup = medianMicroseconds(timed(50, [&] {
        Child fresh = spawn(bridgeExecutable, bridgeEnvironment);
        fresh.writeLine(initialize);
        fresh.readLine();
        fresh.stop();
    }));
    // The application goes before its folder, which holds the socket it listens on.
    app.stop();
    std::filesystem::remove_all(folder);

    std::printf("tools/call round trip, median of %d\n", rounds);
    std::printf("  straight to the socket: %8.1f us\n", straight);
    std::printf("  through mivato-mcp:     %8.1f us\n", through);
    std::printf("  added by the bridge:    %8.1f us (target under 1000 us)\n", through - straight);
    std::printf("start to the initialize answer, median of 50: %8.1f us\n", startup);
    return 0;
}
