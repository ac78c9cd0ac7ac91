#pragma once
#include "common/PlainError.h"

#include <string>
#include <utility>

namespace mivato {

// A value the shared JSON writer cannot represent (a NaN or infinite number).
// The whole encode fails; nothing is written.
class MCPEncodingError : public PlainError {
public:
    explicit MCPEncodingError(std::string description)
        : description_(std::move(description))
    {
        describe();
    }

    std::string description() const override { return description_; }

private:
    std::string description_;
};

} // namespace mivato
