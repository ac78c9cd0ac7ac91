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

    Kind kind() const { return kind_; }
    // versionMismatch: the bridge's version and the application's.
    std::int64_t helper() const { return helper_; }
    std::int64_t app() const { return app_; }
    // frameTooLarge: the announced payload length and the largest accepted.
    std::int64_t declared() const { return declared_; }
    std::int64_t limit() const { return limit_; }

    std::string errorDescription() const;
    const char* what() const noexcept override { return description_.c_str(); }

    bool operator==(const MCPWireError& other) const
    {
        return kind_ == other.kind_ && helper_ == other.helper_ && app_ == other.app_ && declared_ == other.declared_
            && limit_ == other.limit_;
    }

    nlohmann::json toJson() const;
    static MCPWireError fromJson(const nlohmann::json& json, const std::string& path = {});

private:
    explicit MCPWireError(Kind kind);

    Kind kind_;
    // Only the payload of the error's own kind is set; the others stay 0.
    std::int64_t helper_ = 0;
    std::int64_t app_ = 0;
    std::int64_t declared_ = 0;
    std::int64_t limit_ = 0;
    std::string description_;
};

} // namespace mivato
