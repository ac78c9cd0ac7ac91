#pragma once
// What the translator did with one dictation: the target language always, the
// model and cost on success, the failure's notice text on failure.
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace mivato {
struct TranslationTrace {
    QString targetLanguage;
    std::optional<QString> modelID;
    std::optional<double> cost;
    std::optional<QString> failureReason;

    friend bool operator==(const TranslationTrace&, const TranslationTrace&) = default;
};

// Absent optionals are not written.
nlohmann::json toJson(const TranslationTrace& trace);
TranslationTrace translationTraceFromJson(const nlohmann::json& json); // throws DecodingError
} // namespace mivato
