/*
 * Reads a four-byte header, reserves room for the announced length, then reads the payload. One
 * deadline, taken when next() starts, covers all three waits. After an End the stream may stand
 * inside a frame, as with tooLarge, whose payload is still unread, so reading cannot simply go on.
 */
#include "mcp/MCPFrameReader.h"

#include "MCPWireError.h"
#include "MCPWireFraming.h"

#include <string_view>

namespace mivato {

MCPFrameReader::MCPFrameReader(
    UnixSocketConnection& connection, MCPBufferBudget& budget, std::chrono::milliseconds frameTimeout)
    : connection_(connection)
    , budget_(budget)
    , frameTimeout_(frameTimeout)
{
}

bool MCPFrameReader::fill(char* into, std::size_t size, std::chrono::steady_clock::time_point deadline, End& end)
{
    std::size_t filled = 0;
    // A read may bring fewer bytes than asked for, so it repeats until the buffer is full.
    while (filled < size) {
        const UnixSocketConnection::Received got = connection_.readBefore(into + filled, size - filled, deadline);
        if (got.bytes == 0) {
            end = got.timedOut ? End::timedOut : End::closed;
            return false;
        }
        filled += got.bytes;
    }
    return true;
}

std::variant<MCPFrameReader::Frame, MCPFrameReader::End> MCPFrameReader::next()
{
    const auto deadline = std::chrono::steady_clock::now() + frameTimeout_;
    End end = End::closed;
    char header[4];
    if (!fill(header, sizeof header, deadline, end))
        return end;
    std::uint32_t length = 0;
    try {
        length = *MCPWireFraming::payloadLength(std::string_view(header, sizeof header));
    } catch (const MCPWireError& error) {
        declared_ = error.declared();
        return End::tooLarge;
    }
    // Reserved before the buffer is allocated, so an announced length alone takes no payload
    // memory.
    std::optional<MCPBufferBudget::Reservation> held = budget_.reserve(length, deadline);
    if (!held)
        return End::overBudget;
    Frame frame { std::string(length, '\0'), std::move(*held) };
    if (!fill(frame.payload.data(), length, deadline, end))
        return end;
    return frame;
}

} // namespace mivato
