#pragma once
// One dictation in the history ("history.jsonl"): one compact JSON object a
// line with "id" (upper-case UUID), "date" (seconds since 1970), "text",
// "outcome", and the optional "targetApplication", "duration", "originalText"
// and "translation", written only when present.
#include "history/TranscriptDeliveryOutcome.h"
#include "text/translation/TranslationTrace.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <nlohmann/json.hpp>
#include <optional>

namespace mivato {
struct TranscriptRecord {
    QUuid id = QUuid::createUuid();
    QDateTime date = QDateTime::currentDateTimeUtc();
    QString text;
    TranscriptDeliveryOutcome outcome = TranscriptDeliveryOutcome::pending();
    std::optional<QString> targetApplication;
    std::optional<double> duration;
    std::optional<QString> originalText;
    std::optional<TranslationTrace> translation;

    friend bool operator==(const TranscriptRecord&, const TranscriptRecord&) = default;
};

nlohmann::json toJson(const TranscriptRecord& record);
TranscriptRecord transcriptRecordFromJson(const nlohmann::json& json); // throws DecodingError
} // namespace mivato
