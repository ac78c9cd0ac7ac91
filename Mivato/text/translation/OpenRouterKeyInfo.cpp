/*
 * Turns the service's answer about a key into optional values: decode hands the raw body to the
 * shared decoder with fromJson as its reader, and fromJson takes the values from the "data"
 * object.
 */
#include "text/translation/OpenRouterKeyInfo.h"

#include "base/JsonFields.h"
#include "text/translation/OpenRouterCoding.h"

namespace mivato {
using namespace JsonFields;

OpenRouterKeyInfo OpenRouterKeyInfo::fromJson(const nlohmann::json& json)
{
    const nlohmann::json& data = objectMember(json, "data");
    OpenRouterKeyInfo info;
    info.isFreeTier = optionalBool(data, "is_free_tier");
    info.limit = optionalNumber(data, "limit");
    info.usage = optionalNumber(data, "usage");
    // Tested first, as objectMember demands an object: an answer without daily counters leaves the
    // field empty.
    if (optional(data, "free_model_daily_requests")) {
        const nlohmann::json& daily = objectMember(data, "free_model_daily_requests");
        info.freeModelDailyRequests
            = OpenRouterFreeModelDailyRequests { optionalInt64(daily, "remaining"), optionalInt64(daily, "limit") };
    }
    return info;
}

OpenRouterKeyInfo OpenRouterKeyInfo::decode(const QByteArray& body)
{
    return OpenRouterCoding::decode(body, fromJson);
}
} // namespace mivato
