#pragma once
// The answer to key information; the fields are read from inside "data".
#include <QByteArray>
#include <nlohmann/json.hpp>
#include <optional>

namespace mivato {
struct OpenRouterFreeModelDailyRequests {
    std::optional<qint64> remaining;
    std::optional<qint64> limit;
    friend bool operator==(const OpenRouterFreeModelDailyRequests&, const OpenRouterFreeModelDailyRequests&) = default;
};

struct OpenRouterKeyInfo {
    std::optional<bool> isFreeTier;
    std::optional<double> limit;
    std::optional<double> usage;
    std::optional<OpenRouterFreeModelDailyRequests> freeModelDailyRequests;
    friend bool operator==(const OpenRouterKeyInfo&, const OpenRouterKeyInfo&) = default;

    // Throw OpenRouterCodingError; "data" is required and must be an object.
    static OpenRouterKeyInfo fromJson(const nlohmann::json& json);
    static OpenRouterKeyInfo decode(const QByteArray& body);
};
} // namespace mivato
