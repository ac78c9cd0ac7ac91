#pragma once
#include "MCPClientInfo.h"
#include "MCPValue.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mivato {

// One tool call from the bridge to the application.
struct MCPWireRequest {
    std::int64_t protocolVersion;
    MCPClientInfo clientInfo;
    std::string tool;
    MCPValue arguments;
    std::string requestID; // the call's wire id

    bool operator==(const MCPWireRequest&) const = default;

    nlohmann::json toJson() const;
    static MCPWireRequest fromJson(const nlohmann::json& json, const std::string& path = {});
};

} // namespace mivato
