/*
 * Converts one trigger to and from a JSON object whose single member names the kind and holds that
 * kind's fields. The two helpers at the top read the numbers and throw DecodingError, naming the
 * key, when a value has the wrong type or does not fit.
 */
#include "settings/ShortcutTrigger.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"

namespace mivato {
namespace {
std::int64_t integer(const nlohmann::json& object, const char* key)
{
    const nlohmann::json& value = JsonFields::required(object, key);
    // Must come before the conversion: the JSON library also counts unsigned values as integers,
    // so a number above INT64_MAX would pass the next test and change its value.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        throw DecodingError(DecodingError::Kind::dataCorrupted,
            QStringLiteral("Number does not fit in Int for key \"%1\".").arg(QString::fromUtf8(key)));
    if (!value.is_number_integer())
        throw DecodingError(DecodingError::Kind::typeMismatch,
            QStringLiteral("Expected to decode Int for key \"%1\".").arg(QString::fromUtf8(key)));
    return value.get<std::int64_t>();
}

std::uint64_t unsignedInteger(const nlohmann::json& object, const char* key)
{
    const nlohmann::json& value = JsonFields::required(object, key);
    // The JSON parser keeps a non-negative whole number as unsigned, so 0 passes while -1 and 1.5
    // are refused.
    if (!value.is_number_unsigned())
        throw DecodingError(DecodingError::Kind::typeMismatch,
            QStringLiteral("Expected to decode UInt64 for key \"%1\".").arg(QString::fromUtf8(key)));
    return value.get<std::uint64_t>();
}
} // namespace

nlohmann::json toJson(const ShortcutTrigger& trigger)
{
    switch (trigger.kind) {
    case ShortcutTrigger::Kind::modifier:
        return { { "modifier", { { "keyCode", trigger.keyCode } } } };
    case ShortcutTrigger::Kind::combination:
        return { { "combination", { { "keyCode", trigger.keyCode }, { "modifiers", trigger.modifiers } } } };
    case ShortcutTrigger::Kind::mouseButton:
        break;
    }
    return { { "mouseButton", { { "number", trigger.number } } } };
}

ShortcutTrigger shortcutTriggerFromJson(const nlohmann::json& json)
{
    JsonFields::object(json);
    // Counts the known members: {} gives 0, and an object with both "modifier" and "mouseButton"
    // gives 2; both are refused. Members with other names are not counted and do no harm.
    const int present
        = int(json.contains("modifier")) + int(json.contains("combination")) + int(json.contains("mouseButton"));
    if (present != 1)
        throw DecodingError(
            DecodingError::Kind::dataCorrupted, QStringLiteral("Invalid number of keys found, expected one."));
    if (json.contains("modifier"))
        return ShortcutTrigger::modifier(integer(JsonFields::objectMember(json, "modifier"), "keyCode"));
    if (json.contains("combination")) {
        const nlohmann::json& payload = JsonFields::objectMember(json, "combination");
        // The modifier bits are kept as stored, including bits outside countedModifiers, so code
        // that matches events has to mask them.
        return ShortcutTrigger::combination(integer(payload, "keyCode"), unsignedInteger(payload, "modifiers"));
    }
    return ShortcutTrigger::mouseButton(integer(JsonFields::objectMember(json, "mouseButton"), "number"));
}
} // namespace mivato
