#include "text/translation/OpenRouterModel.h"

#include "text/translation/OpenRouterCoding.h"

namespace mivato {
using namespace OpenRouterCoding;

OpenRouterModelPricing OpenRouterModelPricing::fromJson(const nlohmann::json& json)
{
    object(json, "pricing");
    return { optionalString(json, "prompt"), optionalString(json, "completion") };
}

nlohmann::json OpenRouterModelPricing::toJson() const
{
    nlohmann::json json = nlohmann::json::object();
    if (prompt)
        json["prompt"] = string(*prompt);
    if (completion)
        json["completion"] = string(*completion);
    return json;
}

OpenRouterModel OpenRouterModel::fromJson(const nlohmann::json& json)
{
    object(json, "model");
    OpenRouterModel model;
    model.id = requiredString(json, "id");
    model.name = requiredString(json, "name");
    if (const nlohmann::json* pricing = member(json, "pricing"))
        model.pricing = OpenRouterModelPricing::fromJson(*pricing);
    model.supportedParameters = optionalStringList(json, "supported_parameters");
    return model;
}

nlohmann::json OpenRouterModel::toJson() const
{
    nlohmann::json json = { { "id", string(id) }, { "name", string(name) } };
    if (pricing)
        json["pricing"] = pricing->toJson();
    if (supportedParameters) {
        nlohmann::json list = nlohmann::json::array();
        for (const QString& parameter : *supportedParameters)
            list.push_back(string(parameter));
        json["supported_parameters"] = std::move(list);
    }
    return json;
}

std::vector<OpenRouterModel> OpenRouterModel::listFromJson(const nlohmann::json& json)
{
    if (!json.is_array())
        throw OpenRouterCodingError("the model list is not a list");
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
    object(json, "model list");
    const nlohmann::json* data = member(json, "data");
    if (!data)
        throw OpenRouterCodingError("\"data\" is not present");
    return { OpenRouterModel::listFromJson(*data) };
}

OpenRouterModelListEnvelope OpenRouterModelListEnvelope::decode(const QByteArray& body)
{
    return fromJson(OpenRouterCoding::parse(body));
}
} // namespace mivato
