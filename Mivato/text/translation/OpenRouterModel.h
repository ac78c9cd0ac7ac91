#pragma once
// One model of the service's model list, as read from the service and as kept
// in the model-catalogue cache file.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace mivato {
// Prices stay the decimal text the service sends.
struct OpenRouterModelPricing {
    std::optional<QString> prompt;
    std::optional<QString> completion;
    friend bool operator==(const OpenRouterModelPricing&, const OpenRouterModelPricing&) = default;

    static OpenRouterModelPricing fromJson(const nlohmann::json& json);
    nlohmann::json toJson() const;
};

struct OpenRouterModel {
    QString id;
    QString name;
    std::optional<OpenRouterModelPricing> pricing;
    // None and an empty list differ: none means the service did not say.
    std::optional<std::vector<QString>> supportedParameters;
    friend bool operator==(const OpenRouterModel&, const OpenRouterModel&) = default;

    // Throws OpenRouterCodingError.
    static OpenRouterModel fromJson(const nlohmann::json& json);
    nlohmann::json toJson() const;

    // A JSON list of models; one bad entry fails the whole list.
    static std::vector<OpenRouterModel> listFromJson(const nlohmann::json& json);
    static nlohmann::json listToJson(const std::vector<OpenRouterModel>& models);
};

// The answer to the model list: {"data": [...]}.
struct OpenRouterModelListEnvelope {
    std::vector<OpenRouterModel> data;
    friend bool operator==(const OpenRouterModelListEnvelope&, const OpenRouterModelListEnvelope&) = default;

    static OpenRouterModelListEnvelope fromJson(const nlohmann::json& json);
    static OpenRouterModelListEnvelope decode(const QByteArray& body);
};
} // namespace mivato
