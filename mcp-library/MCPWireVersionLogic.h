#pragma once
#include <cstdint>

namespace mivato {

// The receiver's rule for the sender's wire version: equal or a mismatch; no
// range, no negotiation.
namespace MCPWireVersionLogic {
// Throws MCPWireError::versionMismatch(helper, app) when they differ.
void check(std::int64_t helper, std::int64_t app);
} // namespace MCPWireVersionLogic

} // namespace mivato
