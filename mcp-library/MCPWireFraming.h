#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mivato {

// Length-prefixed frames on the local socket: the payload's length as 4 bytes
// big-endian, then the payload (one JSON envelope).
namespace MCPWireFraming {

inline constexpr std::uint32_t maxFrameLength = 67'108'864;

struct Frame {
    std::string payload;
    std::string remainder; // bytes after the frame, possibly further frames
};

// Never applies maxFrameLength: only readers enforce it. Throws
// std::length_error for a payload the 32-bit length cannot express.
std::string encode(std::string_view payload);

// The payload length a 4-byte header announces; no value for a shorter
// buffer. Throws MCPWireError::frameTooLarge beyond maxFrameLength.
std::optional<std::uint32_t> payloadLength(std::string_view header);

// No value while `buffer` does not hold a whole frame. Throws
// MCPWireError::frameTooLarge as soon as a header announces more than
// maxFrameLength, before any payload byte is needed.
std::optional<Frame> decode(std::string_view buffer);

} // namespace MCPWireFraming

} // namespace mivato
