/*
 * Reads and writes a recognition language as JSON without checking or lower-casing the code it
 * carries.
 */
#include "base/ASRLanguage.h"

namespace mivato {
nlohmann::json toJson(const ASRLanguage& language)
{
    return nlohmann::json { { "code", language.code.toStdString() } };
}

ASRLanguage asrLanguageFromJson(const nlohmann::json& json)
{
    return ASRLanguage { QString::fromStdString(json.at("code").get<std::string>()) };
}
} // namespace mivato
