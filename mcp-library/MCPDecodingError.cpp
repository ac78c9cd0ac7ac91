/*
 * Stores where decoding failed and why, and joins the two into one description.
 */
#include "MCPDecodingError.h"

#include <utility>

namespace mivato {

MCPDecodingError::MCPDecodingError(std::string path, std::string detail)
    : path_(std::move(path))
    , detail_(std::move(detail))
{
    describe();
}

std::string MCPDecodingError::description() const
{
    // Path "result" with detail "missing" gives "result: missing".
    return path_.empty() ? detail_ : path_ + ": " + detail_;
}

} // namespace mivato
