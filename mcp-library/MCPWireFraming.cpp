/*
 * Packs a payload behind its 4-byte length and cuts it out of a buffer again. For both readers, no
 * value means that more bytes are needed, while an oversized length throws.
 */
#include "MCPWireFraming.h"

#include "MCPWireError.h"

#include <limits>
#include <stdexcept>

namespace mivato::MCPWireFraming {

std::string encode(std::string_view payload)
{
    // Must precede the narrowing cast, which would turn 4294967296 bytes into a length of 0.
    if (payload.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a frame payload cannot exceed 4294967295 bytes");
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string frame;
    frame.reserve(4 + payload.size());
    // Highest byte first: a 258-byte payload starts with 00 00 01 02.
    frame.push_back(static_cast<char>((length >> 24) & 0xFF));
    frame.push_back(static_cast<char>((length >> 16) & 0xFF));
    frame.push_back(static_cast<char>((length >> 8) & 0xFF));
    frame.push_back(static_cast<char>(length & 0xFF));
    frame.append(payload);
    return frame;
}

std::optional<std::uint32_t> payloadLength(std::string_view header)
{
    if (header.size() < 4)
        return std::nullopt;
    // Where char is signed, 0x80 would widen to 0xFFFFFF80 without the step through unsigned char.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(header[i])); };
    const std::uint32_t length = (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
    if (length > maxFrameLength)
        throw MCPWireError::frameTooLarge(length, maxFrameLength);
    return length;
}

std::optional<Frame> decode(std::string_view buffer)
{
    const std::optional<std::uint32_t> announced = payloadLength(buffer);
    if (!announced)
        return std::nullopt;
    const std::uint32_t length = *announced;
    // Cannot wrap, as a length exists only for 4 bytes or more. With 12 buffered and 5 announced,
    // 8 suffice and 3 remain.
    if (buffer.size() - 4 < length)
        return std::nullopt;
    return Frame { std::string(buffer.substr(4, length)), std::string(buffer.substr(4 + length)) };
}

} // namespace mivato::MCPWireFraming
