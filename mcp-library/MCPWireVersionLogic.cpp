/*
 * Returns silently for equal versions and throws otherwise, so helper 5 against app 4 fails just
 * as helper 3 does.
 */
#include "MCPWireVersionLogic.h"

#include "MCPWireError.h"

namespace mivato::MCPWireVersionLogic {

void check(std::int64_t helper, std::int64_t app)
{
    if (helper != app)
        throw MCPWireError::versionMismatch(helper, app);
}

} // namespace mivato::MCPWireVersionLogic
