#pragma once
// Strict reading and writing of the language-model service's JSON bodies.
// There is no leniency between JSON kinds: a field of the wrong kind makes the
// whole body unreadable, a missing or null optional field reads as absent, and
// keys we do not know are ignored.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

namespace mivato {
// A body that does not read, or a value that cannot be written.
class OpenRouterCodingError : public std::runtime_error {
public:
    explicit OpenRouterCodingError(const std::string& what)
        : std::runtime_error(what)
    {
    }
    QString localizedDescription() const { return QString::fromStdString(what()); }
};

namespace OpenRouterCoding {
// Parses bytes as JSON; throws OpenRouterCodingError.
nlohmann::json parse(const QByteArray& bytes);
// Compact JSON text.
QByteArray serialize(const nlohmann::json& json);

// Throws unless `json` is an object.
const nlohmann::json& object(const nlohmann::json& json, const char* what);

// The member `key` of an object, when present and not null.
const nlohmann::json* member(const nlohmann::json& object, const char* key);

QString requiredString(const nlohmann::json& object, const char* key);
std::optional<QString> optionalString(const nlohmann::json& object, const char* key);
std::optional<qint64> optionalInt64(const nlohmann::json& object, const char* key);
std::optional<double> optionalDouble(const nlohmann::json& object, const char* key);
std::optional<bool> optionalBool(const nlohmann::json& object, const char* key);
std::optional<std::vector<QString>> optionalStringList(const nlohmann::json& object, const char* key);

// Value checks for a member that is present.
QString asString(const nlohmann::json& value, const char* key);
qint64 asInt64(const nlohmann::json& value, const char* key);
double asDouble(const nlohmann::json& value, const char* key);

// A text as a JSON string.
nlohmann::json string(const QString& text);
} // namespace OpenRouterCoding
} // namespace mivato
