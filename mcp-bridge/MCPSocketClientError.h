#pragma once
#include "common/PlainError.h"

#include <string>

namespace mivato {

// The application closed the call's connection before its response.
class MCPSocketClientError : public PlainError {
public:
    MCPSocketClientError() { describe(); }

    std::string description() const override
    {
        return "The connection to Mivato closed before the call's response arrived.";
    }
};

} // namespace mivato
