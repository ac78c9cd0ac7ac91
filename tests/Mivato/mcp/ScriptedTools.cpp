/*
 * Plays tool calls whose length the tests control. A call notes its id on entry, takes the branch
 * for its tool name and notes the id again on the way out, whether or not it was stopped.
 */
#include "ScriptedTools.h"

#include <QCoroTimer>
#include <chrono>

using namespace std::chrono_literals;

namespace mivato::test {

bool ScriptedTools::handles(const std::string& tool) const
{
    return tool == "vocabulary_list" || tool == "slow" || tool == "chatty";
}

QCoro::Task<MCPToolOutcome> ScriptedTools::call(
    MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop)
{
    const std::string id = request.requestID;
    started.push_back(id);
    if (stop.stop_requested())
        stoppedAtStart.insert(id);
    if (request.tool == "slow") {
        double fraction = 0;
        // A call that was already stopped on entry skips this loop and lands in both
        // stoppedAtStart and stopped.
        while (!released.contains(id) && !stop.stop_requested()) {
            progress({ id, fraction, "working" });
            fraction = std::min(1.0, fraction + 0.01);
            auto pause = QCoro::sleepFor(10ms);
            co_await pause;
        }
        if (stop.stop_requested())
            stopped.insert(id);
    } else if (request.tool == "chatty") {
        // Nothing suspends between these reports, so they arrive as one burst; the last fraction
        // is exactly 1.
        for (int i = 1; i <= chattyReports; ++i)
            progress({ id, double(i) / chattyReports, std::nullopt });
        auto pause = QCoro::sleepFor(200ms);
        co_await pause;
    }
    ended.push_back(id);
    co_return MCPToolOutcome::text("listed " + id);
}

} // namespace mivato::test
