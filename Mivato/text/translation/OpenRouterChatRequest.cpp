#include "text/translation/OpenRouterChatRequest.h"

#include "text/translation/OpenRouterCoding.h"

#include <cmath>

namespace mivato {
nlohmann::json OpenRouterChatRequest::toJson() const
{
    using OpenRouterCoding::string;
    nlohmann::json list = nlohmann::json::array();
    for (const OpenRouterChatMessage& message : messages)
        list.push_back({ { "role", string(message.role) }, { "content", string(message.content) } });
    nlohmann::json json = {
        { "model", string(model) },
        { "messages", std::move(list) },
        { "max_completion_tokens", maxCompletionTokens },
        { "reasoning", { { "enabled", reasoning.enabled }, { "exclude", reasoning.exclude } } },
        { "provider", { { "data_collection", string(provider.dataCollection) } } },
        { "stream", stream },
    };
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
