#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace mivato {

// The one representation of free-form JSON in both programs: tool arguments and
// results, schemas, JSON-RPC parameters, client configuration entries.
class MCPValue {
public:
    enum class Kind { Bool, Int, Double, String, Array, Object, Null };

    // The deepest nesting of arrays and objects that JSON from outside may
    // have (`[]` is 1). Converting, copying, comparing, hashing, writing and
    // destroying a value recurse once per level, on stacks as small as a
    // bridge worker's; every reader of outside JSON refuses deeper text before
    // any of that happens, so a hostile line is an error, never a crash.
    static constexpr int maxNestingDepth = 512;

    using Array = std::vector<MCPValue>;
    // Members are kept in key order, which is also the order the shared writer
    // needs; equality and hashing do not depend on it.
    using Object = std::map<std::string, MCPValue>;

    MCPValue() = default;
    MCPValue(std::nullptr_t) { }
    MCPValue(bool value)
        : storage_(value)
    {
    }
    template <std::integral T>
    requires(!std::same_as<T, bool>) MCPValue(T value)
        : storage_(static_cast<std::int64_t>(value))
    {
    }
    MCPValue(double value)
        : storage_(value)
    {
    }
    MCPValue(std::string value)
        : storage_(std::move(value))
    {
    }
    MCPValue(std::string_view value)
        : storage_(std::string(value))
    {
    }
    MCPValue(const char* value)
        : storage_(std::string(value))
    {
    }
    MCPValue(Array value)
        : storage_(std::move(value))
    {
    }
    MCPValue(Object value)
        : storage_(std::move(value))
    {
    }

    // List literals. A key named twice keeps the later value.
    static MCPValue array(std::initializer_list<MCPValue> elements);
    static MCPValue object(std::initializer_list<std::pair<std::string, MCPValue>> members);

    Kind kind() const { return static_cast<Kind>(storage_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each reader gives a value only for its own kind; the one conversion is an
    // int read as a double.
    std::optional<bool> boolValue() const;
    std::optional<std::int64_t> intValue() const;
    std::optional<double> doubleValue() const;
    const std::string* stringValue() const;
    const Array* arrayValue() const;
    const Object* objectValue() const;

    // The member stored under `key` of an object; nullptr for a missing key and
    // for every value that is not an object. A JSON null member is a null value.
    const MCPValue* member(std::string_view key) const;

    bool operator==(const MCPValue& other) const;
    std::size_t hash() const;

    // The value's JSON form: the plain JSON value of its kind, no wrapping.
    nlohmann::json toJson() const;
    // Reads null, bool, a 64-bit integer, any other number as a double, string,
    // array, object, in that order. Throws MCPDecodingError for anything else
    // and for nesting deeper than maxNestingDepth.
    static MCPValue fromJson(const nlohmann::json& json);

private:
    static MCPValue fromJson(const nlohmann::json& json, int depth);

    struct Null {
        bool operator==(const Null&) const = default;
    };
    std::variant<bool, std::int64_t, double, std::string, Array, Object, Null> storage_ { Null {} };
};

} // namespace mivato

template <> struct std::hash<mivato::MCPValue> {
    std::size_t operator()(const mivato::MCPValue& value) const noexcept { return value.hash(); }
};
