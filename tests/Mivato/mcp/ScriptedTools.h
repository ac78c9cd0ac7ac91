#pragma once
// A fake tool group for the MCP tests. Tools:
//   "vocabulary_list" answers at once with "listed";
//   "slow" reports progress every 10 ms until released or stopped;
//   "chatty" reports `chattyReports` times in a row, then waits 200 ms.
// It notes which calls ran and whether they saw the stop.
#include "mcp/MCPToolHandling.h"

#include <set>
#include <string>
#include <vector>

namespace mivato::test {
class ScriptedTools : public MCPToolHandling {
public:
    bool handles(const std::string& tool) const override;
    QCoro::Task<MCPToolOutcome> call(
        MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop) override;

    std::vector<std::string> started; // request ids, in order
    std::vector<std::string> ended;
    std::set<std::string> stoppedAtStart;
    std::set<std::string> stopped;
    std::set<std::string> released;
    int chattyReports = 100'000;
};
} // namespace mivato::test
