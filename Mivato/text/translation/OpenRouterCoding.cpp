#include "text/translation/OpenRouterCoding.h"

#include <cmath>
#include <limits>

namespace mivato::OpenRouterCoding {
namespace {
[[noreturn]] void fail(const char* key, const char* expected)
{
    throw OpenRouterCodingError(std::string("\"") + key + "\" is not " + expected);
}
} // namespace

nlohmann::json parse(const QByteArray& bytes)
{
    try {
        return nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
    } catch (const nlohmann::json::exception& error) {
        throw OpenRouterCodingError(error.what());
    }
}

QByteArray serialize(const nlohmann::json& json)
{
    try {
        return QByteArray::fromStdString(json.dump());
    } catch (const nlohmann::json::exception& error) {
        throw OpenRouterCodingError(error.what());
    }
}

const nlohmann::json& object(const nlohmann::json& json, const char* what)
{
    if (!json.is_object())
        fail(what, "an object");
    return json;
}

const nlohmann::json* member(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

QString asString(const nlohmann::json& value, const char* key)
{
    if (!value.is_string())
        fail(key, "a string");
    return QString::fromStdString(value.get_ref<const std::string&>());
}

qint64 asInt64(const nlohmann::json& value, const char* key)
{
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<qint64>();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > std::uint64_t(std::numeric_limits<qint64>::max()))
            fail(key, "a 64-bit integer");
        return qint64(n);
    }
    if (value.is_number_float()) {
        // A whole number written with a fraction or exponent ("10.0", "1e2") still counts.
        const double d = value.get<double>();
        if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return qint64(d);
    }
    fail(key, "a 64-bit integer");
}

double asDouble(const nlohmann::json& value, const char* key)
{
    if (!value.is_number())
        fail(key, "a number");
    return value.get<double>();
}

QString requiredString(const nlohmann::json& object, const char* key)
{
    const nlohmann::json* value = member(object, key);
    if (!value)
        fail(key, "present");
    return asString(*value, key);
}

std::optional<QString> optionalString(const nlohmann::json& object, const char* key)
{
    const nlohmann::json* value = member(object, key);
    if (!value)
        return std::nullopt;
    return asString(*value, key);
}

std::optional<qint64> optionalInt64(const nlohmann::json& object, const char* key)
{
    const nlohmann::json* value = member(object, key);
    if (!value)
        return std::nullopt;
    return asInt64(*value, key);
}

std::optional<double> optionalDouble(const nlohmann::json& object, const char* key)
{
    const nlohmann::json* value = member(object, key);
    if (!value)
        return std::nullopt;
    return asDouble(*value, key);
}

std::optional<bool> optionalBool(const nlohmann::json& object, const char* key)
{
    const nlohmann::json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        fail(key, "a Boolean");
    return value->get<bool>();
}

std::optional<std::vector<QString>> optionalStringList(const nlohmann::json& object, const char* key)
{
    const nlohmann::json* value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        fail(key, "a list");
    std::vector<QString> list;
    list.reserve(value->size());
    for (const nlohmann::json& item : *value)
        list.push_back(asString(item, key));
    return list;
}

nlohmann::json string(const QString& text)
{
    return text.toStdString();
}
} // namespace mivato::OpenRouterCoding
