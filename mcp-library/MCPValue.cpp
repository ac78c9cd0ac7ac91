/*
 * Holds one JSON value as a variant and converts it to and from nlohmann::json. The typed
 * accessors look at the stored alternative and answer with nothing on a mismatch instead of
 * throwing. Equality and hash work together, so values that compare equal must also hash alike.
 * Both conversions recurse through arrays and objects, and reading also enforces a nesting limit
 * and reports bad input as MCPDecodingError.
 */
#include "MCPValue.h"

#include "MCPDecodingError.h"

#include <bit>
#include <limits>
#include <nlohmann/json.hpp>

namespace mivato {

namespace {

const std::string tooDeep = "JSON nested deeper than " + std::to_string(MCPValue::maxNestingDepth) + " levels";

// The result depends on the order of the calls, because the seed is shifted and the value is not.
// Arrays rely on this to hash by position.
std::size_t combine(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace

MCPValue MCPValue::array(std::initializer_list<MCPValue> elements)
{
    return MCPValue(Array(elements));
}

MCPValue MCPValue::object(std::initializer_list<std::pair<std::string, MCPValue>> members)
{
    Object object;
    // A repeated key keeps its last value: {"a", 1} followed by {"a", 2} leaves a as 2.
    for (const auto& [key, value] : members)
        object.insert_or_assign(key, value);
    return MCPValue(std::move(object));
}

std::optional<bool> MCPValue::boolValue() const
{
    if (const auto* value = std::get_if<bool>(&storage_))
        return *value;
    return std::nullopt;
}

// There is no conversion from double, so a stored 3.0 gives nullopt here.
std::optional<std::int64_t> MCPValue::intValue() const
{
    if (const auto* value = std::get_if<std::int64_t>(&storage_))
        return *value;
    return std::nullopt;
}

std::optional<double> MCPValue::doubleValue() const
{
    if (const auto* value = std::get_if<double>(&storage_))
        return *value;
    // Integers are accepted as doubles, which may round beyond 2^53: 9007199254740993 reads as
    // 9007199254740992.
    if (const auto* value = std::get_if<std::int64_t>(&storage_))
        return static_cast<double>(*value);
    return std::nullopt;
}

const std::string* MCPValue::stringValue() const
{
    return std::get_if<std::string>(&storage_);
}

const MCPValue::Array* MCPValue::arrayValue() const
{
    return std::get_if<Array>(&storage_);
}

const MCPValue::Object* MCPValue::objectValue() const
{
    return std::get_if<Object>(&storage_);
}

// Null means either that this is not an object or that the key is absent; a member that holds JSON
// null still gives a valid pointer. The pointer refers into this value, so it must not outlive it.
const MCPValue* MCPValue::member(std::string_view key) const
{
    const auto* object = objectValue();
    if (!object)
        return nullptr;
    const auto found = object->find(std::string(key));
    return found == object->end() ? nullptr : &found->second;
}

bool MCPValue::operator==(const MCPValue& other) const
{
    // std::variant's own comparison gives exactly the rules wanted: the same
    // kind only, doubles as IEEE numbers (NaN unequal, -0.0 == 0.0), arrays by
    // position, objects by key regardless of insertion order.
    return storage_ == other.storage_;
}

std::size_t MCPValue::hash() const
{
    // Each kind starts from a different seed, so the integer 1 and the double 1.0, which are
    // unequal, also start apart.
    std::size_t seed = static_cast<std::size_t>(storage_.index() == 6 ? 0 : storage_.index() + 1);
    switch (kind()) {
    case Kind::Null:
        return seed;
    case Kind::Bool:
        return combine(seed, std::get<bool>(storage_) ? 1 : 0);
    case Kind::Int:
        return combine(seed, std::hash<std::int64_t> {}(std::get<std::int64_t>(storage_)));
    case Kind::Double: {
        double value = std::get<double>(storage_);
        if (value == 0.0)
            value = 0.0; // -0.0 equals 0.0, so it must hash alike
        return combine(seed, std::hash<std::uint64_t> {}(std::bit_cast<std::uint64_t>(value)));
    }
    case Kind::String:
        return combine(seed, std::hash<std::string> {}(std::get<std::string>(storage_)));
    case Kind::Array: {
        const auto& array = std::get<Array>(storage_);
        // The size goes in before the elements, whose own hashes then follow in order.
        seed = combine(seed, array.size());
        for (const auto& element : array)
            seed = combine(seed, element.hash());
        return seed;
    }
    case Kind::Object: {
        // Summed so that member order can never matter.
        std::size_t members = 0;
        // Key and value are combined first, so swapping the values of two keys changes the sum.
        // Unsigned overflow simply wraps.
        for (const auto& [key, value] : std::get<Object>(storage_))
            members += combine(std::hash<std::string> {}(key), value.hash());
        return combine(combine(seed, std::get<Object>(storage_).size()), members);
    }
    }
    return seed;
}

nlohmann::json MCPValue::toJson() const
{
    switch (kind()) {
    case Kind::Null:
        return nullptr;
    case Kind::Bool:
        return std::get<bool>(storage_);
    case Kind::Int:
        return std::get<std::int64_t>(storage_);
    case Kind::Double:
        return std::get<double>(storage_);
    case Kind::String:
        return std::get<std::string>(storage_);
    case Kind::Array: {
        auto json = nlohmann::json::array();
        // Working on the underlying vector allows the space to be reserved once before the
        // elements are added.
        auto& elements = json.get_ref<nlohmann::json::array_t&>();
        elements.reserve(std::get<Array>(storage_).size());
        for (const auto& element : std::get<Array>(storage_))
            elements.push_back(element.toJson());
        return json;
    }
    case Kind::Object: {
        auto json = nlohmann::json::object();
        auto& members = json.get_ref<nlohmann::json::object_t&>();
        // The end hint only affects speed; the map still puts every key in its sorted place.
        for (const auto& [key, value] : std::get<Object>(storage_))
            members.emplace_hint(members.end(), key, value.toJson());
        return json;
    }
    }
    return nullptr;
}

MCPValue MCPValue::fromJson(const nlohmann::json& json)
{
    return fromJson(json, 0);
}

// The depth counts the arrays and objects around this value, starting at 0 for the outermost. A
// container at maxNestingDepth is refused before its elements are read, while a plain value at
// that depth is still accepted. This bounds the recursion on deeply nested input.
MCPValue MCPValue::fromJson(const nlohmann::json& json, int depth)
{
    using Type = nlohmann::json::value_t;
    switch (json.type()) {
    case Type::null:
        return MCPValue();
    case Type::boolean:
        return MCPValue(json.get<bool>());
    case Type::number_integer:
        return MCPValue(json.get<std::int64_t>());
    case Type::number_unsigned: {
        const auto value = json.get<std::uint64_t>();
        // Unsigned numbers that fit become signed integers, so 5 has the same kind however the
        // library stored it. 9223372036854775807 is the last to fit; 9223372036854775808 becomes a
        // double, and larger values may lose precision.
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return MCPValue(static_cast<std::int64_t>(value));
        return MCPValue(static_cast<double>(value));
    }
    case Type::number_float:
        return MCPValue(json.get<double>());
    case Type::string:
        return MCPValue(json.get_ref<const std::string&>());
    case Type::array: {
        if (depth >= maxNestingDepth)
            throw MCPDecodingError({}, tooDeep);
        Array array;
        array.reserve(json.size());
        for (const auto& element : json)
            array.push_back(fromJson(element, depth + 1));
        return MCPValue(std::move(array));
    }
    case Type::object: {
        if (depth >= maxNestingDepth)
            throw MCPDecodingError({}, tooDeep);
        Object object;
        for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>())
            object.emplace_hint(object.end(), key, fromJson(value, depth + 1));
        return MCPValue(std::move(object));
    }
    // These two library types have no JSON text form, so they leave the switch and reach the throw
    // below.
    case Type::binary:
    case Type::discarded:
        break;
    }
    throw MCPDecodingError({}, "Значение не является допустимым JSON");
}

} // namespace mivato
