#pragma once
// A group of MCP tools that the tool service asks in turn. A group answers a
// fixed set of exact, case-sensitive tool names and runs a call on the main
// thread, where it may suspend; it never throws (every failure is an outcome).
// `progress` is safe from any thread and only records the report. `stop` is
// requested when the bridge cancels the call, possibly before the call starts;
// its callbacks run on the thread that read the cancellation.
#include "MCPToolOutcome.h"
#include "MCPWireProgress.h"
#include "MCPWireRequest.h"

#include <QCoroTask>
#include <functional>
#include <stop_token>
#include <string>

namespace mivato {
using MCPProgressReporter = std::function<void(const MCPWireProgress&)>;

class MCPToolHandling {
public:
    virtual ~MCPToolHandling() = default;
    virtual bool handles(const std::string& tool) const = 0;
    virtual QCoro::Task<MCPToolOutcome> call(MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop)
        = 0;
};
} // namespace mivato
