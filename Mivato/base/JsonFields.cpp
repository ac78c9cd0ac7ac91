/*
 * Reads typed members out of parsed JSON in layers: `object` guards the container, `optional`
 * folds absent and null into one case, `required` turns that case into an error, and the typed
 * readers check the type on top. The optional readers test for presence first, so a wrong type
 * still throws. References and pointers returned here lead into the caller's document and last no
 * longer than it does. Dates pass through whole milliseconds, the resolution of QDateTime.
 */
#include "base/JsonFields.h"

#include "base/CanonicalUuid.h"
#include "base/DecodingError.h"
#include "base/EncodingError.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace mivato::JsonFields {
namespace {
// 11323 days of 86400000 ms: 31 years of 365 days plus 8 leap days.
constexpr qint64 millisecondsFrom1970To2001 = 978307200000;
// Beyond this QDateTime cannot hold the instant; such a number is not a date.
constexpr double largestSeconds = 1.0e14;

DecodingError typeMismatch(const char* key, const char* expected)
{
    return DecodingError(DecodingError::Kind::typeMismatch,
        QStringLiteral("Expected to decode %1 for key \"%2\".")
            .arg(QString::fromLatin1(expected), QString::fromUtf8(key)));
}
} // namespace

const nlohmann::json& object(const nlohmann::json& json)
{
    if (!json.is_object())
        throw DecodingError(DecodingError::Kind::typeMismatch, QStringLiteral("Expected to decode a dictionary."));
    return json;
}

const nlohmann::json& required(const nlohmann::json& json, const char* key)
{
    const nlohmann::json* value = optional(json, key);
    if (!value)
        throw DecodingError(DecodingError::Kind::keyNotFound,
            QStringLiteral("No value associated with key \"%1\".").arg(QString::fromUtf8(key)));
    return *value;
}

const nlohmann::json* optional(const nlohmann::json& json, const char* key)
{
    // `object` throws first, so a lookup in an array or a string is an error and not an absent
    // member.
    const auto it = object(json).find(key);
    // The end test must come first, as the end iterator cannot be dereferenced.
    if (it == json.end() || it->is_null())
        return nullptr;
    return &*it;
}

QString string(const nlohmann::json& json, const char* key)
{
    const nlohmann::json& value = required(json, key);
    if (!value.is_string())
        throw typeMismatch(key, "a string");
    return toQString(value);
}

std::optional<QString> optionalString(const nlohmann::json& json, const char* key)
{
    // With {"a": null} the result is none; with {"a": 5} the call below throws.
    if (!optional(json, key))
        return std::nullopt;
    return string(json, key);
}

double number(const nlohmann::json& json, const char* key)
{
    const nlohmann::json& value = required(json, key);
    if (!value.is_number())
        throw typeMismatch(key, "a number");
    // Integers are accepted too; beyond 2^53 they may be rounded to the nearest double.
    return value.get<double>();
}

std::optional<double> optionalNumber(const nlohmann::json& json, const char* key)
{
    if (!optional(json, key))
        return std::nullopt;
    return number(json, key);
}

std::optional<qint64> optionalInt64(const nlohmann::json& json, const char* key)
{
    const nlohmann::json* value = optional(json, key);
    if (!value)
        return std::nullopt;
    // `is_number_integer` is also true for unsigned values, so the second test leaves the signed
    // ones. The parser stores non-negative integers as unsigned.
    if (value->is_number_integer() && !value->is_number_unsigned())
        return value->get<qint64>();
    if (value->is_number_unsigned()) {
        const auto n = value->get<std::uint64_t>();
        // 9223372036854775807 passes; one more drops through to the throw at the end.
        if (n <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(n);
    } else if (value->is_number_float()) {
        const double d = value->get<double>();
        // The upper bound is exclusive because 2^63 is a double while 2^63 - 1 is not, and
        // converting a value outside the range is undefined. 1e2 gives 100; 10.5 fails the `trunc`
        // test.
        if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return qint64(d);
    }
    throw typeMismatch(key, "a 64-bit integer");
}

std::optional<bool> optionalBool(const nlohmann::json& json, const char* key)
{
    const nlohmann::json* value = optional(json, key);
    if (!value)
        return std::nullopt;
    if (!value->is_boolean())
        throw typeMismatch(key, "a Boolean");
    return value->get<bool>();
}

std::optional<std::vector<QString>> optionalStringList(const nlohmann::json& json, const char* key)
{
    if (!optional(json, key))
        return std::nullopt;
    // An empty array gives an empty list, which differs from none. One item that is no string,
    // null included, fails the whole list.
    const nlohmann::json& value = arrayMember(json, key);
    std::vector<QString> list;
    list.reserve(value.size());
    for (const nlohmann::json& item : value) {
        if (!item.is_string())
            throw typeMismatch(key, "an array of strings");
        list.push_back(toQString(item));
    }
    return list;
}

const nlohmann::json& objectMember(const nlohmann::json& json, const char* key)
{
    const nlohmann::json& value = required(json, key);
    if (!value.is_object())
        throw typeMismatch(key, "a dictionary");
    return value;
}

const nlohmann::json& arrayMember(const nlohmann::json& json, const char* key)
{
    const nlohmann::json& value = required(json, key);
    if (!value.is_array())
        throw typeMismatch(key, "an array");
    return value;
}

QUuid uuid(const nlohmann::json& json, const char* key)
{
    // A missing member or a wrong type already fails here, with the key named; text that is no
    // UUID fails below as corrupted data.
    const QString text = string(json, key);
    const std::optional<QUuid> id = parseCanonicalUuid(text);
    if (!id)
        throw DecodingError(
            DecodingError::Kind::dataCorrupted, QStringLiteral("Attempted to decode UUID from invalid UUID string."));
    return *id;
}

// The library writes NaN and infinity as null, which the readers above would take for an absent
// member. Recurses into arrays and object values, one call per nesting level.
void requireFinite(const nlohmann::json& json)
{
    if (json.is_number_float() && !std::isfinite(json.get<double>()))
        throw EncodingError(EncodingError::Kind::invalidValue, QStringLiteral("Unable to encode a non-finite number."));
    if (json.is_structured()) {
        for (const nlohmann::json& element : json)
            requireFinite(element);
    }
}

QString toQString(const nlohmann::json& string)
{
    // Borrows the stored text without a copy; a value that is no string raises the library's type
    // error. Passing the size below keeps embedded NUL characters.
    const auto& text = string.get_ref<const std::string&>();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

double secondsSince1970(const QDateTime& date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime dateFromSecondsSince1970(double seconds)
{
    // NaN compares false with everything, so it needs its own test. The bound also keeps the
    // product below at 1e17 or less, well inside 64 bits.
    if (!std::isfinite(seconds) || std::fabs(seconds) > largestSeconds)
        throw DecodingError(DecodingError::Kind::dataCorrupted, QStringLiteral("The date is out of range."));
    // Rounding matters: 1.005 * 1000.0 comes out just under 1005, and truncation would lose a
    // millisecond.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

double secondsSince2001(const QDateTime& date)
{
    // Subtracting whole milliseconds before dividing keeps the shift exact; dates before 2001 come
    // out negative.
    return double(date.toMSecsSinceEpoch() - millisecondsFrom1970To2001) / 1000.0;
}

QDateTime dateFromSecondsSince2001(double seconds)
{
    // Still an instant counted from 1970, used for its range check and rounding; the next step
    // moves it. Zero seconds becomes 1970-01-01 here and 2001-01-01 below.
    const QDateTime since2001 = dateFromSecondsSince1970(seconds);
    return QDateTime::fromMSecsSinceEpoch(since2001.toMSecsSinceEpoch() + millisecondsFrom1970To2001, Qt::UTC);
}
} // namespace mivato::JsonFields
