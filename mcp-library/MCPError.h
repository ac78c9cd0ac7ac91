#pragma once
#include "MCPValue.h"
#include "common/PlainError.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace mivato {

// The JSON-RPC error object; it can also be thrown. Its description is the
// object's "message" member, written and read unchanged.
class MCPError : public PlainError {
public:
    static constexpr std::int64_t parseErrorCode = -32700;
    static constexpr std::int64_t invalidRequestCode = -32600;
    static constexpr std::int64_t methodNotFoundCode = -32601;
    static constexpr std::int64_t invalidParamsCode = -32602;
    static constexpr std::int64_t internalErrorCode = -32603;

    MCPError(std::int64_t code, std::string message, std::optional<MCPValue> data = std::nullopt);

    static MCPError parseError(std::string message, std::optional<MCPValue> data = std::nullopt);
    static MCPError invalidRequest(std::string message, std::optional<MCPValue> data = std::nullopt);
    static MCPError methodNotFound(std::string message, std::optional<MCPValue> data = std::nullopt);
    static MCPError invalidParams(std::string message, std::optional<MCPValue> data = std::nullopt);
    static MCPError internalError(std::string message, std::optional<MCPValue> data = std::nullopt);

    std::int64_t code() const { return code_; }
    const std::optional<MCPValue>& data() const { return data_; }

    std::string description() const override { return message_; }

    bool operator==(const MCPError& other) const
    {
        return code_ == other.code_ && message_ == other.message_ && data_ == other.data_;
    }

    nlohmann::json toJson() const;
    // "code" (64-bit integer) and "message" required; "data" absent or null
    // leaves no data.
    static MCPError fromJson(const nlohmann::json& json, const std::string& path = {});

private:
    std::int64_t code_;
    std::string message_;
    std::optional<MCPValue> data_;
};

} // namespace mivato
