#pragma once
// One finished MCP call as the MCP screen's journal shows it: when it ended,
// who asked, which tool (as sent) and how it ended. Only a denial keeps a
// reason; texts, results and failure messages are not kept.
#include "MCPDenial.h"

#include <QDateTime>
#include <optional>
#include <string>

namespace mivato {
struct MCPCallJournalEntry {
    enum class Outcome { succeeded, awaitingConfirmation, denied, failed };

    QDateTime timestamp;
    std::string clientName;
    std::string tool;
    Outcome outcome = Outcome::succeeded;
    std::optional<MCPDenial> denial; // set exactly when outcome is denied

    bool operator==(const MCPCallJournalEntry&) const = default;
};
} // namespace mivato
