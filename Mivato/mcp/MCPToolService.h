#pragma once
// The application's single entry point for one MCP tool call: it checks the
// MCP switch (read at every call), lets the first tool group that answers
// the tool run it, and writes one journal entry when the call ends.
//
//     MCPToolService service(groups, preferences, journal, [] { return QDateTime::currentDateTime(); });
//     auto task = service.handle(request, progress, stop);
//     MCPToolOutcome outcome = co_await task;
//
// Lives on the main thread; handle runs there. Calls interleave where groups
// suspend, so the journal is in order of completion.
#include "mcp/MCPCallJournal.h"
#include "mcp/MCPToolHandling.h"
#include "settings/AppPreferences.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace mivato {
class MCPToolService : public QObject {
    Q_OBJECT
public:
    static constexpr std::string_view disabledReason
        = "MCP is turned off in Mivato's Settings \u2014 enable it to use this tool.";

    MCPToolService(std::vector<std::shared_ptr<MCPToolHandling>> handlers, AppPreferences preferences,
        MCPCallJournal& journal, std::function<QDateTime()> now, QObject* parent = nullptr);

    QCoro::Task<MCPToolOutcome> handle(MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop);

private:
    void record(const MCPWireRequest& request, const MCPToolOutcome& outcome);

    std::vector<std::shared_ptr<MCPToolHandling>> handlers_;
    AppPreferences preferences_;
    MCPCallJournal& journal_;
    std::function<QDateTime()> now_;
};
} // namespace mivato
