#pragma once
#include "MCPValue.h"

#include <cstdint>
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace mivato {

// The JSON-RPC error object; it can also be thrown.
class MCPError : public std::exception {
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

    std::int64_t code() const { return m_code; }
    const std::string& message() const { return m_message; }
    const std::optional<MCPValue>& data() const { return m_data; }

    const char* what() const noexcept override { return m_message.c_str(); }

    bool operator==(const MCPError& other) const
    {
        return m_code == other.m_code && m_message == other.m_message && m_data == other.m_data;
    }

    nlohmann::json toJSON() const;
    // "code" (64-bit integer) and "message" required; "data" absent or null
    // leaves no data.
    static MCPError fromJSON(const nlohmann::json& json, const std::string& path = {});

private:
    std::int64_t m_code;
    std::string m_message;
    std::optional<MCPValue> m_data;
};

} // namespace mivato
