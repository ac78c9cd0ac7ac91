#pragma once
// The body of one chat completion sent to the language-model service.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace mivato {
struct OpenRouterChatMessage {
    QString role;
    QString content;
    friend bool operator==(const OpenRouterChatMessage&, const OpenRouterChatMessage&) = default;
};

struct OpenRouterReasoningConfig {
    bool enabled = false;
    bool exclude = true;
    friend bool operator==(const OpenRouterReasoningConfig&, const OpenRouterReasoningConfig&) = default;
};

struct OpenRouterProviderConfig {
    QString dataCollection;
    friend bool operator==(const OpenRouterProviderConfig&, const OpenRouterProviderConfig&) = default;
};

struct OpenRouterChatRequest {
    QString model;
    std::vector<OpenRouterChatMessage> messages;
    std::optional<double> temperature;
    qint64 maxCompletionTokens = 0;
    OpenRouterReasoningConfig reasoning;
    OpenRouterProviderConfig provider;
    bool stream = false;
    friend bool operator==(const OpenRouterChatRequest&, const OpenRouterChatRequest&) = default;

    // Throws OpenRouterCodingError for a value JSON cannot hold (a temperature that is not finite).
    nlohmann::json toJson() const;
    QByteArray encoded() const;
};
} // namespace mivato
