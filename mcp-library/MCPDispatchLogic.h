#pragma once
#include "MCPClientInfo.h"
#include "MCPError.h"
#include "MCPIncoming.h"
#include "MCPRequest.h"
#include "MCPResponse.h"
#include "MCPValue.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mivato {

// The answers the bridge gives by itself, without the application.
namespace MCPDispatchLogic {

inline constexpr std::array<std::string_view, 4> supportedProtocolVersions { "2024-11-05", "2025-03-26", "2025-06-18",
    "2025-11-25" };
// Offered when the client asks for a version outside the list.
inline constexpr std::string_view defaultProtocolVersion = "2025-06-18";

// "initialize", "tools/list", "server/discover" and "ping" get their results;
// any other method −32601 "Method not found: " + the method.
MCPResponse respond(const MCPRequest& request, bool includeYouTube);
std::optional<MCPResponse> respond(const MCPIncoming& incoming, bool includeYouTube);

MCPValue initializeResult(const std::optional<MCPValue>& params);
MCPValue toolsListResult(bool includeYouTube);
MCPValue discoverResult();
// A client checks the server is alive with "ping"; the answer is an empty result.
MCPValue pingResult();

std::string negotiatedProtocolVersion(std::string_view requested);

// {"error": ..., "id": null, "jsonrpc": "2.0"}, not yet encoded.
MCPValue errorLineWithoutID(const MCPError& error);

// The client's identity from an "initialize" request: params.clientInfo with a
// string "name" and, when it is a string, "version". No default name.
std::optional<MCPClientInfo> clientInfo(const MCPRequest& initializeRequest);

} // namespace MCPDispatchLogic

} // namespace mivato
