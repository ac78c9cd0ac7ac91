/*
 * Puts one tool call through the switch check, the search for a group and the run, then turns its
 * result into a journal entry. handle has three exits (disabled, unknown tool and completed call),
 * and each one passes through record before it returns, so refusals are journalled like results.
 */
#include "mcp/MCPToolService.h"

#include "MCPEchoedText.h"

#include <variant>

namespace mivato {
namespace {
// One overload per kind of outcome, so a new kind does not compile until the journal knows it.
struct JournalOutcome {
    using Outcome = MCPCallJournalEntry::Outcome;
    Outcome operator()(const MCPToolOutcome::Text&) const { return Outcome::succeeded; }
    Outcome operator()(const MCPToolOutcome::AwaitingConfirmation&) const { return Outcome::awaitingConfirmation; }
    Outcome operator()(const MCPDenial&) const { return Outcome::denied; }
    Outcome operator()(const MCPToolError&) const { return Outcome::failed; }
};

MCPCallJournalEntry::Outcome journalOutcome(const MCPToolOutcome& outcome)
{
    return std::visit(JournalOutcome {}, outcome.value);
}
} // namespace

// The journal is held by reference and must outlive the service.
MCPToolService::MCPToolService(std::vector<std::shared_ptr<MCPToolHandling>> handlers, AppPreferences preferences,
    MCPCallJournal& journal, std::function<QDateTime()> now, QObject* parent)
    : QObject(parent)
    , handlers_(std::move(handlers))
    , preferences_(preferences)
    , journal_(journal)
    , now_(std::move(now))
{
}

QCoro::Task<MCPToolOutcome> MCPToolService::handle(
    MCPWireRequest request, MCPProgressReporter progress, std::stop_token stop)
{
    if (!preferences_.mcpEnabled()) {
        MCPToolOutcome outcome = MCPToolOutcome::denied(MCPDenial::disabled(std::string(disabledReason)));
        record(request, outcome);
        co_return outcome;
    }
    // Groups hold shared ownership here so one dropped mid-call stays alive until it returns.
    std::shared_ptr<MCPToolHandling> group;
    // The first match wins, so the order of the groups decides when two answer the same name.
    for (const auto& candidate : handlers_) {
        if (candidate->handles(request.tool)) {
            group = candidate;
            break;
        }
    }
    if (!group) {
        MCPToolOutcome outcome = MCPToolOutcome::failed(
            MCPToolError("Unknown MCP tool \"" + MCPEchoedText::shortened(request.tool) + "\"."));
        record(request, outcome);
        co_return outcome;
    }
    // The request is copied into the call because record still needs its client and tool name
    // afterwards.
    auto task = group->call(request, std::move(progress), std::move(stop));
    MCPToolOutcome outcome = co_await task;
    record(request, outcome);
    co_return outcome;
}

void MCPToolService::record(const MCPWireRequest& request, const MCPToolOutcome& outcome)
{
    // The clock is read here, after the call has ended, so the entry carries the end time.
    MCPCallJournalEntry entry { now_(), request.clientInfo.name, request.tool, journalOutcome(outcome), std::nullopt };
    // Only a denial's details are kept; an error is journalled as failed without its message.
    if (const auto* denial = std::get_if<MCPDenial>(&outcome.value))
        entry.denial = *denial;
    journal_.append(std::move(entry));
}

} // namespace mivato
