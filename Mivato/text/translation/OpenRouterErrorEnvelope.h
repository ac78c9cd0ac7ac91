#pragma once
// The error object the language-model service may put into any answer.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace mivato {
struct OpenRouterErrorMetadata {
    std::optional<QString> errorType; // "error_type"
    friend bool operator==(const OpenRouterErrorMetadata&, const OpenRouterErrorMetadata&) = default;
};

struct OpenRouterErrorBody {
    std::optional<qint64> code;
    std::optional<OpenRouterErrorMetadata> metadata;
    friend bool operator==(const OpenRouterErrorBody&, const OpenRouterErrorBody&) = default;

    static OpenRouterErrorBody fromJson(const nlohmann::json& json);
};

struct OpenRouterErrorEnvelope {
    std::optional<OpenRouterErrorBody> error;
    friend bool operator==(const OpenRouterErrorEnvelope&, const OpenRouterErrorEnvelope&) = default;

    // Throw OpenRouterCodingError when the body does not read.
    static OpenRouterErrorEnvelope fromJson(const nlohmann::json& json);
    static OpenRouterErrorEnvelope decode(const QByteArray& body);
};
} // namespace mivato
