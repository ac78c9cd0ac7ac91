#include "text/translation/OpenRouterKeyInfo.h"

#include "text/translation/OpenRouterCoding.h"

namespace mivato {
using namespace OpenRouterCoding;

OpenRouterKeyInfo OpenRouterKeyInfo::fromJson(const nlohmann::json& json)
{
    object(json, "key information");
    const nlohmann::json* data = member(json, "data");
    if (!data)
        throw OpenRouterCodingError("\"data\" is not present");
    object(*data, "data");
    OpenRouterKeyInfo info;
    info.isFreeTier = optionalBool(*data, "is_free_tier");
    info.limit = optionalDouble(*data, "limit");
    info.usage = optionalDouble(*data, "usage");
    if (const nlohmann::json* daily = member(*data, "free_model_daily_requests")) {
        object(*daily, "free_model_daily_requests");
        info.freeModelDailyRequests
            = OpenRouterFreeModelDailyRequests { optionalInt64(*daily, "remaining"), optionalInt64(*daily, "limit") };
    }
    return info;
}

OpenRouterKeyInfo OpenRouterKeyInfo::decode(const QByteArray& body)
{
    return fromJson(OpenRouterCoding::parse(body));
}
} // namespace mivato
