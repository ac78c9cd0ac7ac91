#pragma once
#include "MCPCallProxy.h"
#include "MCPConnectError.h"

#include <memory>
#include <variant>

namespace mivato {

// The bridge's request loop: answers what the library can answer, hands tool
// calls and cancellations to the call proxy.
namespace MCPHandshake {

inline constexpr const char* unknownClientName = "unknown client";

// Whether the tool list offers `transcribe_url`; read once.
bool includeYouTube();

// The call proxy over the default socket, or the reason it cannot be built.
std::variant<std::shared_ptr<MCPCallProxy>, MCPConnectError> makeCallProxy();

// Reads standard input line by line until it ends, answering or forwarding
// each line; every reply of a line read has been written when it returns.
void runRequestLoop();

} // namespace MCPHandshake

} // namespace mivato
