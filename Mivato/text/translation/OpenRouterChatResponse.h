#pragma once
// The answer to a chat completion; every field may be absent.
#include "text/translation/OpenRouterErrorEnvelope.h"

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace mivato {
struct OpenRouterChoiceMessage {
    std::optional<QString> content;
    friend bool operator==(const OpenRouterChoiceMessage&, const OpenRouterChoiceMessage&) = default;
};

struct OpenRouterChoice {
    std::optional<OpenRouterChoiceMessage> message;
    // "finish_reason", or "native_finish_reason" when that is missing or null.
    std::optional<QString> finishReason;
    friend bool operator==(const OpenRouterChoice&, const OpenRouterChoice&) = default;
};

struct OpenRouterUsage {
    std::optional<double> cost;
    friend bool operator==(const OpenRouterUsage&, const OpenRouterUsage&) = default;
};

struct OpenRouterChatResponse {
    std::optional<QString> id;
    std::optional<QString> model;
    std::optional<std::vector<OpenRouterChoice>> choices;
    std::optional<OpenRouterUsage> usage;
    std::optional<OpenRouterErrorBody> error;
    friend bool operator==(const OpenRouterChatResponse&, const OpenRouterChatResponse&) = default;

    // Throw OpenRouterCodingError when the body does not read.
    static OpenRouterChatResponse fromJson(const nlohmann::json& json);
    static OpenRouterChatResponse decode(const QByteArray& body);
};
} // namespace mivato
