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
        : m_message(std::move(message))
    {
    }

    const std::string& message() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

    bool operator==(const MCPToolError& other) const { return m_message == other.m_message; }

private:
    std::string m_message;
};

} // namespace mivato

template <> struct std::hash<mivato::MCPToolError> {
    std::size_t operator()(const mivato::MCPToolError& error) const noexcept
    {
        return std::hash<std::string> {}(error.message());
    }
};
