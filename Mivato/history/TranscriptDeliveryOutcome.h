#pragma once
// What became of the paste of one dictation. Stored as an object with exactly
// one key named after the case: {"delivered":{}}, {"notDelivered":{"reason":"…"}},
// {"pending":{}}.
#include <QString>
#include <nlohmann/json.hpp>

namespace mivato {
struct TranscriptDeliveryOutcome {
    enum class Kind { delivered, notDelivered, pending };

    static TranscriptDeliveryOutcome delivered() { return { Kind::delivered, {} }; }
    static TranscriptDeliveryOutcome notDelivered(const QString& reason) { return { Kind::notDelivered, reason }; }
    static TranscriptDeliveryOutcome pending() { return { Kind::pending, {} }; }

    Kind kind = Kind::pending;
    QString reason; // only for notDelivered

    friend bool operator==(const TranscriptDeliveryOutcome&, const TranscriptDeliveryOutcome&) = default;
};

nlohmann::json toJson(const TranscriptDeliveryOutcome& outcome);
// Throws DecodingError ("Invalid number of keys found, expected one." when the
// object does not hold exactly one of the three case keys).
TranscriptDeliveryOutcome transcriptDeliveryOutcomeFromJson(const nlohmann::json& json);
} // namespace mivato
