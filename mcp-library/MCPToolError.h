#pragma once
#include <cstddef>
#include <exception>
#include <string>

namespace mivato {

// A failed tool call; `message` is a complete sentence for the AI client. It is
// thrown like any other error and handed back inside MCPToolOutcome's failed.
class MCPToolError : public std::exception {
public:
    explicit MCPToolError(std::string message)
        : message_(std::move(message))
    {
    }

    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

    bool operator==(const MCPToolError& other) const { return message_ == other.message_; }

private:
    std::string message_;
};

} // namespace mivato

template <> struct std::hash<mivato::MCPToolError> {
    std::size_t operator()(const mivato::MCPToolError& error) const noexcept
    {
        return std::hash<std::string> {}(error.message());
    }
};
