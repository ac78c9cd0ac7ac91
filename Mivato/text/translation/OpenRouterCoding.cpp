/*
 * Parses and writes JSON, turning the library's exceptions into OpenRouterCodingError so that
 * callers handle one type.
 */
#include "text/translation/OpenRouterCoding.h"

namespace mivato::OpenRouterCoding {
nlohmann::json parse(const QByteArray& bytes)
{
    try {
        // An empty body is not valid JSON and throws too.
        return nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
    } catch (const nlohmann::json::exception& error) {
        throw OpenRouterCodingError(QString::fromUtf8(error.what()));
    }
}

QByteArray serialize(const nlohmann::json& json)
{
    try {
        // Throws when a string in the value is not valid UTF-8.
        return QByteArray::fromStdString(json.dump());
    } catch (const nlohmann::json::exception& error) {
        throw OpenRouterCodingError(QString::fromUtf8(error.what()));
    }
}
} // namespace mivato::OpenRouterCoding
