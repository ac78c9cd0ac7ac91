/*
 * Writes a chat request as a JSON object under the service's key names, then as bytes.
 */
#include "text/translation/OpenRouterChatRequest.h"

#include "base/JsonFields.h"
#include "text/translation/OpenRouterCoding.h"

#include <cmath>

namespace mivato {
nlohmann::json OpenRouterChatRequest::toJson() const
{
    using JsonFields::toUtf8;
    // Made an array explicitly, so that a request without messages gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const OpenRouterChatMessage& message : messages)
        list.push_back({ { "role", toUtf8(message.role) }, { "content", toUtf8(message.content) } });
    nlohmann::json json = {
        { "model", toUtf8(model) },
        { "messages", std::move(list) },
        { "max_completion_tokens", maxCompletionTokens },
        { "reasoning", { { "enabled", reasoning.enabled }, { "exclude", reasoning.exclude } } },
        { "provider", { { "data_collection", toUtf8(provider.dataCollection) } } },
        { "stream", stream },
    };
    // An unset temperature leaves the key out altogether. The finite check is needed because the
    // JSON library would write NaN or infinity as null without an error.
    if (temperature) {
        if (!std::isfinite(*temperature))
            throw OpenRouterCodingError("\"temperature\" is not a finite number");
        json["temperature"] = *temperature;
    }
    return json;
}

QByteArray OpenRouterChatRequest::encoded() const
{
    return OpenRouterCoding::serialize(toJson());
}
} // namespace mivato
