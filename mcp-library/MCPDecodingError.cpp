#include "MCPDecodingError.h"

namespace mivato {

MCPDecodingError::MCPDecodingError(std::string path, std::string description)
    : std::runtime_error(path.empty() ? description : path + ": " + description)
    , m_path(std::move(path))
    , m_description(std::move(description))
{
}

} // namespace mivato
