#pragma once
#include <cstdint>
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mivato {

// The socket protocol's error: sent inside a response, thrown by the framing and
// the version check, and shown to the user through its description.
class MCPWireError : public std::exception {
public:
    enum class Kind { VersionMismatch, FrameTooLarge };

    static MCPWireError versionMismatch(std::int64_t helper, std::int64_t app);
    static MCPWireError frameTooLarge(std::int64_t declared, std::int64_t limit);

    Kind kind() const { return m_kind; }
    // versionMismatch: the bridge's version and the application's.
    std::int64_t helper() const { return m_first; }
    std::int64_t app() const { return m_second; }
    // frameTooLarge: the announced payload length and the largest accepted.
    std::int64_t declared() const { return m_first; }
    std::int64_t limit() const { return m_second; }

    std::string errorDescription() const;
    const char* what() const noexcept override { return m_description.c_str(); }

    bool operator==(const MCPWireError& other) const
    {
        return m_kind == other.m_kind && m_first == other.m_first && m_second == other.m_second;
    }

    nlohmann::json toJSON() const;
    static MCPWireError fromJSON(const nlohmann::json& json, const std::string& path = {});

private:
    MCPWireError(Kind kind, std::int64_t first, std::int64_t second);

    Kind m_kind;
    std::int64_t m_first;
    std::int64_t m_second;
    std::string m_description;
};

} // namespace mivato
