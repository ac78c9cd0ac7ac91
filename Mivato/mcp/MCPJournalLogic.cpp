/*
 * Converts stored tool calls into display rows by walking the entries backwards and wording each
 * outcome. The time wording comes in as a callback, so one formatter can serve a whole list.
 */
#include "mcp/MCPJournalLogic.h"

#include "base/Localized.h"
#include "base/TimestampFormatter.h"

namespace mivato::MCPJournalLogic {

// With three entries the last stored gets id "0" and the first "2". An id names a place, not a
// call, so it shifts when a new entry arrives.
std::vector<Row> rows(const std::vector<MCPCallJournalEntry>& entries, const TimeText& timeText)
{
    std::vector<Row> out;
    out.reserve(entries.size());
    int number = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry, ++number)
        out.push_back({ QString::number(number), timeText(entry->timestamp), QString::fromStdString(entry->clientName),
            QString::fromStdString(entry->tool), outcomeText(entry->outcome), tone(entry->outcome) });
    return out;
}

QString timeText(const QDateTime& timestamp, const QDateTime& now, const QTimeZone& zone, AppLanguage language)
{
    // The clock handed over returns the given `now`, so the system time plays no part.
    return TimestampFormatter(zone, [now] { return now; }).format(timestamp, language);
}

QString outcomeText(MCPCallJournalEntry::Outcome outcome)
{
    switch (outcome) {
    case MCPCallJournalEntry::Outcome::succeeded:
        return Localized::string("Succeeded");
    case MCPCallJournalEntry::Outcome::awaitingConfirmation:
        return Localized::string("Awaiting confirmation");
    case MCPCallJournalEntry::Outcome::failed:
        return Localized::string("Failed");
    // Denied leaves the switch for the return below, which ends every path with a value.
    case MCPCallJournalEntry::Outcome::denied:
        break;
    }
    return Localized::string("Denied (%@)", { Localized::string("tool disabled") });
}

Tone tone(MCPCallJournalEntry::Outcome outcome)
{
    return outcome == MCPCallJournalEntry::Outcome::succeeded
            || outcome == MCPCallJournalEntry::Outcome::awaitingConfirmation
        ? Tone::secondary
        : Tone::warning;
}
} // namespace mivato::MCPJournalLogic
