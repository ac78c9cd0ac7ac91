#pragma once
// The MCP screen's call journal as rows: newest call first, when it ended,
// who called, which tool and how it ended. Never the call's content.
//
//     TimestampFormatter formatter;
//     auto rows = MCPJournalLogic::rows(journal.entries(), [&](const QDateTime& t) { return formatter.format(t); });
#include "base/AppLanguage.h"
#include "mcp/MCPCallJournalEntry.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <vector>

namespace mivato::MCPJournalLogic {
// The colour of the outcome; the screen maps it onto the theme's tones.
enum class Tone { secondary, warning };

struct Row {
    QString id; // the row's place, "0" for the newest
    QString timeText;
    QString clientName;
    QString tool;
    QString outcomeText;
    Tone tone = Tone::secondary;
    friend bool operator==(const Row&, const Row&) = default;
};

using TimeText = std::function<QString(const QDateTime& timestamp)>;

// `entries` oldest first, as the journal stores them.
std::vector<Row> rows(const std::vector<MCPCallJournalEntry>& entries, const TimeText& timeText);

// Hour and minutes in the language's clock style when `timestamp` falls on
// the same day as `now` in `zone`, else day, short month, hour and minutes.
// A list keeps one TimestampFormatter instead, which builds its formats once.
QString timeText(const QDateTime& timestamp, const QDateTime& now, const QTimeZone& zone, AppLanguage language);

QString outcomeText(MCPCallJournalEntry::Outcome outcome);
Tone tone(MCPCallJournalEntry::Outcome outcome);
} // namespace mivato::MCPJournalLogic
