#pragma once
#include "common/PlainError.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mivato {

enum class MCPWireErrorKind { VersionMismatch, FrameTooLarge, Busy };

// The socket protocol's error: sent inside a response, thrown by the framing and
// the version check, and shown to the user through its description.
class MCPWireError : public KindedPlainError<MCPWireErrorKind> {
public:
    static MCPWireError versionMismatch(std::int64_t helper, std::int64_t app);
    static MCPWireError frameTooLarge(std::int64_t declared, std::int64_t limit);
    // The application holds as many connections as it serves and turned this
    // one away; `message` is the application's sentence for the user, in its
    // interface language.
    static MCPWireError busy(std::string message);

    // versionMismatch: the bridge's version and the application's.
    std::int64_t helper() const { return helper_; }
    std::int64_t app() const { return app_; }
    // frameTooLarge: the announced payload length and the largest accepted.
    std::int64_t declared() const { return declared_; }
    std::int64_t limit() const { return limit_; }
    // busy: what to tell the user.
    const std::string& message() const { return message_; }

    std::string description() const override;

    bool operator==(const MCPWireError& other) const
    {
        return kind() == other.kind() && helper_ == other.helper_ && app_ == other.app_ && declared_ == other.declared_
            && limit_ == other.limit_ && message_ == other.message_;
    }

    nlohmann::json toJson() const;
    static MCPWireError fromJson(const nlohmann::json& json, const std::string& path = {});

private:
    // Only the payload of the error's own kind is set; the others stay 0.
    MCPWireError(Kind kind, std::int64_t helper, std::int64_t app, std::int64_t declared, std::int64_t limit,
        std::string message = {});

    std::int64_t helper_;
    std::int64_t app_;
    std::int64_t declared_;
    std::int64_t limit_;
    std::string message_;
};

} // namespace mivato
