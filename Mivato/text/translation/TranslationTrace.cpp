/*
 * Converts a translation trace to JSON and back under the same four key names, which must stay
 * equal in both functions for a written trace to read back.
 */
#include "text/translation/TranslationTrace.h"

#include "base/JsonFields.h"

namespace mivato {
nlohmann::json toJson(const TranslationTrace& trace)
{
    nlohmann::json json = { { "targetLanguage", JsonFields::toUtf8(trace.targetLanguage) } };
    if (trace.modelID)
        json["modelID"] = JsonFields::toUtf8(*trace.modelID);
    // Tests whether a cost is present, not its value, so a cost of 0 is still written.
    if (trace.cost)
        json["cost"] = *trace.cost;
    if (trace.failureReason)
        json["failureReason"] = JsonFields::toUtf8(*trace.failureReason);
    return json;
}

TranslationTrace translationTraceFromJson(const nlohmann::json& json)
{
    TranslationTrace trace;
    trace.targetLanguage = JsonFields::string(json, "targetLanguage");
    trace.modelID = JsonFields::optionalString(json, "modelID");
    trace.cost = JsonFields::optionalNumber(json, "cost");
    trace.failureReason = JsonFields::optionalString(json, "failureReason");
    return trace;
}
} // namespace mivato
