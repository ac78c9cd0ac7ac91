/*
 * Converts the model list between JSON and structs in both directions. The service's answer enters
 * through OpenRouterModelListEnvelope::decode, which unwraps "data" and passes the array to
 * listFromJson, while listToJson writes a bare array without that wrapper. A field added to one
 * direction needs its counterpart in the other to survive a write and a read.
 */
#include "text/translation/OpenRouterModel.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"
#include "text/translation/OpenRouterCoding.h"

namespace mivato {
using namespace JsonFields;

OpenRouterModelPricing OpenRouterModelPricing::fromJson(const nlohmann::json& json)
{
    object(json);
    return { optionalString(json, "prompt"), optionalString(json, "completion") };
}

nlohmann::json OpenRouterModelPricing::toJson() const
{
    nlohmann::json json = nlohmann::json::object();
    // An absent price leaves its key out rather than writing null, so a pricing with neither price
    // gives {}.
    if (prompt)
        json["prompt"] = toUtf8(*prompt);
    if (completion)
        json["completion"] = toUtf8(*completion);
    return json;
}

OpenRouterModel OpenRouterModel::fromJson(const nlohmann::json& json)
{
    OpenRouterModel model;
    model.id = string(json, "id");
    model.name = string(json, "name");
    if (const nlohmann::json* pricing = optional(json, "pricing"))
        model.pricing = OpenRouterModelPricing::fromJson(*pricing);
    model.supportedParameters = optionalStringList(json, "supported_parameters");
    return model;
}

nlohmann::json OpenRouterModel::toJson() const
{
    nlohmann::json json = { { "id", toUtf8(id) }, { "name", toUtf8(name) } };
    if (pricing)
        json["pricing"] = pricing->toJson();
    // An empty list is written as [] and a missing one leaves the key out, which keeps the two
    // apart in the JSON.
    if (supportedParameters) {
        nlohmann::json list = nlohmann::json::array();
        for (const QString& parameter : *supportedParameters)
            list.push_back(toUtf8(parameter));
        json["supported_parameters"] = std::move(list);
    }
    return json;
}

std::vector<OpenRouterModel> OpenRouterModel::listFromJson(const nlohmann::json& json)
{
    // Iterating a JSON object would walk its values and iterating null would yield nothing, so
    // without this test null would pass as an empty list.
    if (!json.is_array())
        throw DecodingError(
            DecodingError::Kind::typeMismatch, QStringLiteral("Expected to decode an array for the model list."));
    std::vector<OpenRouterModel> models;
    models.reserve(json.size());
    for (const nlohmann::json& item : json)
        models.push_back(fromJson(item));
    return models;
}

nlohmann::json OpenRouterModel::listToJson(const std::vector<OpenRouterModel>& models)
{
    nlohmann::json list = nlohmann::json::array();
    for (const OpenRouterModel& model : models)
        list.push_back(model.toJson());
    return list;
}

OpenRouterModelListEnvelope OpenRouterModelListEnvelope::fromJson(const nlohmann::json& json)
{
    return { OpenRouterModel::listFromJson(required(json, "data")) };
}

OpenRouterModelListEnvelope OpenRouterModelListEnvelope::decode(const QByteArray& body)
{
    return OpenRouterCoding::decode(body, fromJson);
}
} // namespace mivato
