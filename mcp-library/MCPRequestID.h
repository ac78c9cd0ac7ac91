#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

namespace mivato {

// A JSON-RPC request id: a text or a 64-bit integer, always echoed back in the
// kind it came in ("1" and 1 are different ids).
class MCPRequestID {
public:
    MCPRequestID(std::string text)
        : value_(std::move(text))
    {
    }
    MCPRequestID(const char* text)
        : value_(std::string(text))
    {
    }
    MCPRequestID(std::int64_t number)
        : value_(number)
    {
    }
    MCPRequestID(int number)
        : value_(static_cast<std::int64_t>(number))
    {
    }

    bool isString() const { return std::holds_alternative<std::string>(value_); }
    const std::string* string() const { return std::get_if<std::string>(&value_); }
    const std::int64_t* number() const { return std::get_if<std::int64_t>(&value_); }

    // The id as text: a string id unchanged, a number in decimal.
    std::string text() const;

    bool operator==(const MCPRequestID&) const = default;
    std::size_t hash() const;

    nlohmann::json toJson() const;
    // Integer first, then string; anything else throws MCPDecodingError.
    static MCPRequestID fromJson(const nlohmann::json& json, const std::string& path = "id");

private:
    std::variant<std::string, std::int64_t> value_;
};

} // namespace mivato

template <> struct std::hash<mivato::MCPRequestID> {
    std::size_t operator()(const mivato::MCPRequestID& id) const noexcept { return id.hash(); }
};
