#pragma once
// Runs a tool as a child process: an argument array and no shell, standard
// input at end of file from the start (a tool that asks a question gets no
// answer instead of waiting for one), both output pipes drained as they fill.
// A tool still running after the time limit is killed; its result says so.
//
//     SystemMCPProcessRunner runner;
//     auto task = runner.run("/usr/bin/claude", { "mcp", "remove", "mivato" });
//     MCPProcessResult result = co_await task;
//
// Main thread: the coroutine waits on the event loop, which keeps running.
#include "mcp/MCPProcessRunning.h"

#include <chrono>

namespace mivato {
class SystemMCPProcessRunner : public MCPProcessRunning {
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit { 60'000 };

    explicit SystemMCPProcessRunner(std::chrono::milliseconds timeLimit = defaultTimeLimit);
    QCoro::Task<MCPProcessResult> run(QString executable, QStringList arguments, QString workingFolder = {}) override;

private:
    std::chrono::milliseconds timeLimit_;
};
} // namespace mivato
