#pragma once
// The hand-off from a socket connection thread to the tool service on the
// main thread. The call is posted to the main thread; its progress and its
// reply (the call result as an MCP value, or content [] with isError true
// when that cannot be made) land in the call's slot, which the connection
// thread waits on. A cancellation requests the call's stop, even when it came
// before the call started.
//
//     MCPSocketServer server(folder, MCPRequestDispatch::handlerFor(box), helperPath);
//
// handlerFor's handler runs on connection threads; it needs a QCoreApplication.
#include "mcp/MCPSocketServer.h"
#include "mcp/MCPToolServiceBox.h"

#include "MCPToolOutcome.h"

#include <memory>

namespace mivato::MCPRequestDispatch {
inline constexpr std::string_view unavailableMessage = "Mivato's MCP tool service is unavailable.";
inline constexpr std::string_view noOutcomeMessage = "MCP dispatch did not produce an outcome before returning.";

MCPSocketServer::RequestHandler handlerFor(std::shared_ptr<MCPToolServiceBox> box);
// The wire response for an outcome.
MCPWireResponse response(const std::string& requestID, const MCPToolOutcome& outcome);
} // namespace mivato::MCPRequestDispatch
