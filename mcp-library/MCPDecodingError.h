#pragma once
#include <stdexcept>
#include <string>

namespace mivato {

// A JSON text, or a value read from it, that does not have the shape a type
// needs. `path` names where the reader was ("result", "payload.clientInfo"),
// empty at the top level.
class MCPDecodingError : public std::runtime_error {
public:
    MCPDecodingError(std::string path, std::string description);

    const std::string& path() const { return m_path; }
    const std::string& description() const { return m_description; }

private:
    std::string m_path;
    std::string m_description;
};

} // namespace mivato
