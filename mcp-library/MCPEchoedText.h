#pragma once
#include <cstddef>
#include <string>

namespace mivato {

// A caller's value quoted back in an error answer: at most a short prefix of
// it, so an argument of megabytes is not echoed in full (to the client, the
// call journal and the log alike).
namespace MCPEchoedText {

inline constexpr std::size_t prefixBytes = 80;

// The value itself when short; otherwise its first prefixBytes bytes (never
// a split UTF-8 sequence) and "…".
std::string shortened(const std::string& value);

} // namespace MCPEchoedText

} // namespace mivato
