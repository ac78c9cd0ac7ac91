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

    const std::string& path() const { return path_; }
    const std::string& description() const { return description_; }

private:
    std::string path_;
    std::string description_;
};

} // namespace mivato
