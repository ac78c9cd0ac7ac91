#pragma once

namespace mivato {

namespace MCPYouTubeAvailability {
// Whether this build can transcribe video links: the application builds its
// link source, and the bridge offers the link tool, only while it is true.
inline constexpr bool isAvailable = true;
} // namespace MCPYouTubeAvailability

} // namespace mivato
