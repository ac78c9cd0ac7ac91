#pragma once
// The texts and order of the history screen's cards.
#include "history/TranscriptRecord.h"

#include <QString>
#include <optional>
#include <vector>

namespace mivato::HistoryViewLogic {
// Newest first; records of one date keep the order they were given in.
std::vector<TranscriptRecord> newestFirst(std::vector<TranscriptRecord> records);
bool isNotPasted(const TranscriptRecord& record);
// "Pasted", "In progress" or "Not pasted".
QString statusText(const TranscriptDeliveryOutcome& outcome);
// "· <application>" when the record names one.
std::optional<QString> applicationText(const TranscriptRecord& record);
// What became of a translation; none without one.
std::optional<QString> translationLine(const TranscriptRecord& record);
} // namespace mivato::HistoryViewLogic
