/*
 * Pure functions that order the records and turn their outcome, target application and translation
 * into localized text; an empty optional means the card has no such line.
 */
#include "ui/main/HistoryViewLogic.h"

#include "base/Localized.h"

#include <algorithm>

namespace mivato::HistoryViewLogic {
std::vector<TranscriptRecord> newestFirst(std::vector<TranscriptRecord> records)
{
    // The comparison is strict, so equal dates count as equivalent and the stable sort leaves them
    // in place.
    std::stable_sort(records.begin(), records.end(),
        [](const TranscriptRecord& a, const TranscriptRecord& b) { return a.date > b.date; });
    return records;
}

bool isNotPasted(const TranscriptRecord& record)
{
    return record.outcome.kind == TranscriptDeliveryOutcome::Kind::notDelivered;
}

QString statusText(const TranscriptDeliveryOutcome& outcome)
{
    // Pending leaves the switch and shares the final return, which also covers a value outside the
    // listed kinds.
    switch (outcome.kind) {
    case TranscriptDeliveryOutcome::Kind::delivered:
        return Localized::string("Pasted");
    case TranscriptDeliveryOutcome::Kind::notDelivered:
        return Localized::string("Not pasted");
    case TranscriptDeliveryOutcome::Kind::pending:
        break;
    }
    return Localized::string("In progress");
}

std::optional<QString> applicationText(const TranscriptRecord& record)
{
    if (!record.targetApplication)
        return std::nullopt;
    return Localized::string("· %@", { *record.targetApplication });
}

std::optional<QString> translationLine(const TranscriptRecord& record)
{
    if (!record.translation)
        return std::nullopt;
    // A translation without a model counts as failed even when no reason is given, which also
    // guards the dereference below.
    if (record.translation->failureReason || !record.translation->modelID)
        return Localized::string("Translation failed — original inserted");
    return Localized::string("Translated with %@", { *record.translation->modelID });
}
} // namespace mivato::HistoryViewLogic
