#include "MCPValue.h"

#include "MCPDecodingError.h"

#include <bit>
#include <limits>
#include <nlohmann/json.hpp>

namespace mivato {

namespace {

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
    for (const auto& [key, value] : members)
        object.insert_or_assign(key, value);
    return MCPValue(std::move(object));
}

std::optional<bool> MCPValue::boolValue() const
{
    if (const auto* value = std::get_if<bool>(&m_storage))
        return *value;
    return std::nullopt;
}

std::optional<std::int64_t> MCPValue::intValue() const
{
    if (const auto* value = std::get_if<std::int64_t>(&m_storage))
        return *value;
    return std::nullopt;
}

std::optional<double> MCPValue::doubleValue() const
{
    if (const auto* value = std::get_if<double>(&m_storage))
        return *value;
    if (const auto* value = std::get_if<std::int64_t>(&m_storage))
        return static_cast<double>(*value);
    return std::nullopt;
}

const std::string* MCPValue::stringValue() const
{
    return std::get_if<std::string>(&m_storage);
}

const MCPValue::Array* MCPValue::arrayValue() const
{
    return std::get_if<Array>(&m_storage);
}

const MCPValue::Object* MCPValue::objectValue() const
{
    return std::get_if<Object>(&m_storage);
}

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
    return m_storage == other.m_storage;
}

std::size_t MCPValue::hash() const
{
    std::size_t seed = static_cast<std::size_t>(m_storage.index() == 6 ? 0 : m_storage.index() + 1);
    switch (kind()) {
    case Kind::Null:
        return seed;
    case Kind::Bool:
        return combine(seed, std::get<bool>(m_storage) ? 1 : 0);
    case Kind::Int:
        return combine(seed, std::hash<std::int64_t> {}(std::get<std::int64_t>(m_storage)));
    case Kind::Double: {
        double value = std::get<double>(m_storage);
        if (value == 0.0)
            value = 0.0; // -0.0 equals 0.0, so it must hash alike
        return combine(seed, std::hash<std::uint64_t> {}(std::bit_cast<std::uint64_t>(value)));
    }
    case Kind::String:
        return combine(seed, std::hash<std::string> {}(std::get<std::string>(m_storage)));
    case Kind::Array: {
        const auto& array = std::get<Array>(m_storage);
        seed = combine(seed, array.size());
        for (const auto& element : array)
            seed = combine(seed, element.hash());
        return seed;
    }
    case Kind::Object: {
        // Summed so that member order can never matter.
        std::size_t members = 0;
        for (const auto& [key, value] : std::get<Object>(m_storage))
            members += combine(std::hash<std::string> {}(key), value.hash());
        return combine(combine(seed, std::get<Object>(m_storage).size()), members);
    }
    }
    return seed;
}

nlohmann::json MCPValue::toJSON() const
{
    switch (kind()) {
    case Kind::Null:
        return nullptr;
    case Kind::Bool:
        return std::get<bool>(m_storage);
    case Kind::Int:
        return std::get<std::int64_t>(m_storage);
    case Kind::Double:
        return std::get<double>(m_storage);
    case Kind::String:
        return std::get<std::string>(m_storage);
    case Kind::Array: {
        auto json = nlohmann::json::array();
        auto& elements = json.get_ref<nlohmann::json::array_t&>();
        elements.reserve(std::get<Array>(m_storage).size());
        for (const auto& element : std::get<Array>(m_storage))
            elements.push_back(element.toJSON());
        return json;
    }
    case Kind::Object: {
        auto json = nlohmann::json::object();
        auto& members = json.get_ref<nlohmann::json::object_t&>();
        for (const auto& [key, value] : std::get<Object>(m_storage))
            members.emplace_hint(members.end(), key, value.toJSON());
        return json;
    }
    }
    return nullptr;
}

MCPValue MCPValue::fromJSON(const nlohmann::json& json)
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
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return MCPValue(static_cast<std::int64_t>(value));
        return MCPValue(static_cast<double>(value));
    }
    case Type::number_float:
        return MCPValue(json.get<double>());
    case Type::string:
        return MCPValue(json.get_ref<const std::string&>());
    case Type::array: {
        Array array;
        array.reserve(json.size());
        for (const auto& element : json)
            array.push_back(fromJSON(element));
        return MCPValue(std::move(array));
    }
    case Type::object: {
        Object object;
        for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>())
            object.emplace_hint(object.end(), key, fromJSON(value));
        return MCPValue(std::move(object));
    }
    case Type::binary:
    case Type::discarded:
        break;
    }
    throw MCPDecodingError({}, "Значение не является допустимым JSON");
}

} // namespace mivato
