#pragma once
#include <exception>
#include <string_view>

namespace mivato {

// What the bridge has to drop, said on standard error: standard output belongs
// to the protocol, and the client shows standard error in its server log.
namespace MCPBridgeLog {

// One line "mivato-mcp: <text>". A failed write is ignored; safe from any thread.
void warning(std::string_view text);

// The text of the exception being handled, for a warning; call only inside a
// catch block.
std::string_view describeCurrentException() noexcept;

} // namespace MCPBridgeLog

} // namespace mivato
