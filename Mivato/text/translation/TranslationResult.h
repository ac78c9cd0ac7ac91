#pragma once
// A finished translation.
#include <QString>
#include <optional>

namespace mivato {
struct TranslationResult {
    QString text;
    QString modelID; // the model that answered
    std::optional<double> cost; // in the service's credit units, when it said
    friend bool operator==(const TranslationResult&, const TranslationResult&) = default;
};
} // namespace mivato
