#pragma once
#include <cstdint>

namespace mivato {

namespace MivatoMCPKit {
// The version of the socket wire format between the bridge and the
// application; its decimal text is also the server version "initialize"
// reports.
inline constexpr std::int64_t wireProtocolVersion = 4;
} // namespace MivatoMCPKit

} // namespace mivato
