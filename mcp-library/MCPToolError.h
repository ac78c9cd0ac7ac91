#pragma once
#include "common/PlainError.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace mivato {

// A failed tool call; its description is a complete sentence for the AI
// client. It is thrown like any other error and handed back inside
// MCPToolOutcome's failed.
class MCPToolError : public PlainError {
public:
    explicit MCPToolError(std::string description)
        : description_(std::move(description))
    {
        describe();
    }

    std::string description() const override { return description_; }

    bool operator==(const MCPToolError& other) const { return description_ == other.description_; }

private:
    std::string description_;
};

} // namespace mivato

template <> struct std::hash<mivato::MCPToolError> {
    std::size_t operator()(const mivato::MCPToolError& error) const noexcept
    {
        // The cached text, the same as the description, hashed without a copy.
        return std::hash<std::string_view> {}(error.what());
    }
};
