#include "text/translation/OpenRouterChatResponse.h"

#include "text/translation/OpenRouterCoding.h"

namespace mivato {
namespace {
using namespace OpenRouterCoding;

OpenRouterChoice choiceFromJson(const nlohmann::json& json)
{
    object(json, "choice");
    OpenRouterChoice choice;
    if (const nlohmann::json* message = member(json, "message")) {
        object(*message, "message");
        choice.message = OpenRouterChoiceMessage { optionalString(*message, "content") };
    }
    // Both keys are checked, so a wrongly typed fallback fails even when the main key is set.
    const std::optional<QString> finish = optionalString(json, "finish_reason");
    const std::optional<QString> native = optionalString(json, "native_finish_reason");
    choice.finishReason = finish ? finish : native;
    return choice;
}
} // namespace

OpenRouterChatResponse OpenRouterChatResponse::fromJson(const nlohmann::json& json)
{
    object(json, "chat response");
    OpenRouterChatResponse response;
    response.id = optionalString(json, "id");
    response.model = optionalString(json, "model");
    if (const nlohmann::json* choices = member(json, "choices")) {
        if (!choices->is_array())
            throw OpenRouterCodingError("\"choices\" is not a list");
        std::vector<OpenRouterChoice> list;
        for (const nlohmann::json& item : *choices)
            list.push_back(choiceFromJson(item));
        response.choices = std::move(list);
    }
    if (const nlohmann::json* usage = member(json, "usage")) {
        object(*usage, "usage");
        response.usage = OpenRouterUsage { optionalDouble(*usage, "cost") };
    }
    if (const nlohmann::json* error = member(json, "error"))
        response.error = OpenRouterErrorBody::fromJson(*error);
    return response;
}

OpenRouterChatResponse OpenRouterChatResponse::decode(const QByteArray& body)
{
    return fromJson(OpenRouterCoding::parse(body));
}
} // namespace mivato
