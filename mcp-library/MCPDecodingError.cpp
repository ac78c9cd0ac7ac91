#include "MCPDecodingError.h"

namespace mivato {

MCPDecodingError::MCPDecodingError(std::string path, std::string description)
    : std::runtime_error(path.empty() ? description : path + ": " + description)
    , path_(std::move(path))
    , description_(std::move(description))
{
}

} // namespace mivato
