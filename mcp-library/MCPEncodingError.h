#pragma once
#include <stdexcept>
#include <string>

namespace mivato {

// A value the shared JSON writer cannot represent (a NaN or infinite number).
// The whole encode fails; nothing is written.
class MCPEncodingError : public std::runtime_error {
public:
    explicit MCPEncodingError(const std::string& description)
        : std::runtime_error(description)
    {
    }
};

} // namespace mivato
