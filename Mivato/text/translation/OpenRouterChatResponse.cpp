/*
 * Reads a chat completion answer field by field, keeping absent parts apart from empty ones. The
 * decode method parses the bytes and passes the result to fromJson, which reads each choice
 * through a helper and leaves the error object to OpenRouterErrorBody.
 */
#include "text/translation/OpenRouterChatResponse.h"

#include "base/JsonFields.h"
#include "text/translation/OpenRouterCoding.h"

namespace mivato {
namespace {
using namespace JsonFields;

OpenRouterChoice choiceFromJson(const nlohmann::json& json)
{
    object(json);
    OpenRouterChoice choice;
    // A message object without content still sets message, with its content unset; only a missing
    // or null message leaves it unset.
    if (optional(json, "message"))
        choice.message = OpenRouterChoiceMessage { optionalString(objectMember(json, "message"), "content") };
    // Both keys are checked, so a wrongly typed fallback fails even when the main key is set.
    const std::optional<QString> finish = optionalString(json, "finish_reason");
    const std::optional<QString> native = optionalString(json, "native_finish_reason");
    // Presence decides, not content: an empty "finish_reason" string is kept and the native one is
    // ignored.
    choice.finishReason = finish ? finish : native;
    return choice;
}
} // namespace

OpenRouterChatResponse OpenRouterChatResponse::fromJson(const nlohmann::json& json)
{
    OpenRouterChatResponse response;
    response.id = optionalString(json, "id");
    response.model = optionalString(json, "model");
    // An empty array gives an empty list, a missing key no list at all. One unreadable choice
    // fails the whole answer.
    if (optional(json, "choices")) {
        std::vector<OpenRouterChoice> list;
        for (const nlohmann::json& item : arrayMember(json, "choices"))
            list.push_back(choiceFromJson(item));
        response.choices = std::move(list);
    }
    if (optional(json, "usage"))
        response.usage = OpenRouterUsage { optionalNumber(objectMember(json, "usage"), "cost") };
    if (const nlohmann::json* error = optional(json, "error"))
        response.error = OpenRouterErrorBody::fromJson(*error);
    return response;
}

OpenRouterChatResponse OpenRouterChatResponse::decode(const QByteArray& body)
{
    return OpenRouterCoding::decode(body, fromJson);
}
} // namespace mivato
