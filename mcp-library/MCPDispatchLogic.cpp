/*
 * Builds the answers to requests that need no application, plus two helpers for the caller: the
 * error object sent when no id is known, and the client's identity. The request form of respond
 * picks a builder by exact method name and wraps its value together with the request's id.
 * Builders return MCPValue trees, and data that starts as nlohmann JSON is converted through
 * throughJSON first. No state is kept between calls.
 */
#include "MCPDispatchLogic.h"

#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPToolCatalogue.h"
#include "MivatoMCPKit.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace mivato::MCPDispatchLogic {

namespace {

// Through the shared writer and reader, so that the value is exactly the JSON
// form a client reads; a value that cannot be written gives nothing.
std::optional<MCPValue> throughJSON(const nlohmann::json& json)
{
    // Either half may throw: the writer on a NaN or infinite number, the reader on nesting beyond
    // MCPValue::maxNestingDepth. Both end as nullopt, so callers need a fallback.
    try {
        return mcpJSONDecoder().decodeValue(mcpJSONEncoder().encode(json));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

MCPResponse respond(const MCPRequest& request, bool includeYouTube)
{
    // Names are compared byte for byte, so "Ping" is not "ping" and ends in the methodNotFound
    // answer.
    if (request.method == "initialize")
        return MCPResponse::result(request.id, initializeResult(request.params));
    if (request.method == "tools/list")
        return MCPResponse::result(request.id, toolsListResult(includeYouTube));
    if (request.method == "server/discover")
        return MCPResponse::result(request.id, discoverResult());
    if (request.method == "ping")
        return MCPResponse::result(request.id, pingResult());
    return MCPResponse::error(request.id, MCPError::methodNotFound("Method not found: " + request.method));
}

std::optional<MCPResponse> respond(const MCPIncoming& incoming, bool includeYouTube)
{
    if (const auto* request = incoming.request())
        return respond(*request, includeYouTube);
    // Notifications, batches, malformed lines and empty lines all give nullopt, meaning this
    // function has no response for them.
    return std::nullopt;
}

MCPValue initializeResult(const std::optional<MCPValue>& params)
{
    std::string_view requested;
    if (params) {
        // A missing or non-string protocolVersion is not an error: requested stays empty, matches
        // no supported version, and the default is offered.
        if (const auto* version = params->member("protocolVersion"); version && version->stringValue())
            requested = *version->stringValue();
    }
    return MCPValue::object({
        { "protocolVersion", negotiatedProtocolVersion(requested) },
        { "capabilities", MCPValue::object({ { "tools", MCPValue::object({ { "listChanged", false } }) } }) },
        { "serverInfo",
            MCPValue::object(
                { { "name", "mivato-mcp" }, { "version", std::to_string(MivatoMCPKit::wireProtocolVersion) } }) },
    });
}

MCPValue toolsListResult(bool includeYouTube)
{
    auto tools = nlohmann::json::array();
    for (const auto& tool : MCPToolCatalogue::tools(includeYouTube))
        tools.push_back(tool.toJson());
    auto value = throughJSON(tools);
    // If the catalogue cannot be converted, the client still gets a well-formed result with an
    // empty tool list.
    return MCPValue::object({ { "tools", value ? std::move(*value) : MCPValue::array({}) } });
}

MCPValue discoverResult()
{
    // Each string_view in the constant array becomes a string value, in the order listed there.
    MCPValue::Array versions(supportedProtocolVersions.begin(), supportedProtocolVersions.end());
    return MCPValue::object({ { "versions", MCPValue(std::move(versions)) } });
}

MCPValue pingResult()
{
    return MCPValue(MCPValue::Object {});
}

std::string negotiatedProtocolVersion(std::string_view requested)
{
    // Only an exact match is echoed back: "2024-11-05" returns itself, while "2024-11-06" returns
    // "2025-06-18". Versions are not ordered or rounded to the nearest one.
    const bool supported = std::find(supportedProtocolVersions.begin(), supportedProtocolVersions.end(), requested)
        != supportedProtocolVersions.end();
    return std::string(supported ? requested : defaultProtocolVersion);
}

MCPValue errorLineWithoutID(const MCPError& error)
{
    auto value = throughJSON(error.toJson());
    // An error that cannot be converted becomes an empty object, so the "error" member is present
    // either way.
    return MCPValue::object({
        { "jsonrpc", "2.0" },
        { "id", MCPValue() },
        { "error", value ? std::move(*value) : MCPValue(MCPValue::Object {}) },
    });
}

std::optional<MCPClientInfo> clientInfo(const MCPRequest& initializeRequest)
{
    if (!initializeRequest.params)
        return std::nullopt;
    const auto* info = initializeRequest.params->member("clientInfo");
    // clientInfo must be an object and its name a string; failing either gives no identity at all,
    // not a partial one.
    if (!info || !info->objectValue())
        return std::nullopt;
    const auto* name = info->member("name");
    if (!name || !name->stringValue())
        return std::nullopt;
    // Unlike the name, a version that is missing or not a string is simply left unset.
    std::optional<std::string> version;
    if (const auto* member = info->member("version"); member && member->stringValue())
        version = *member->stringValue();
    return MCPClientInfo { *name->stringValue(), std::move(version) };
}

} // namespace mivato::MCPDispatchLogic
