#pragma once
#include <exception>

namespace mivato {

// Standard-output failure of the writer itself; carries no text of its own.
class MCPStdioError : public std::exception {
public:
    enum class Kind { NoProgress };

    explicit MCPStdioError(Kind kind)
        : m_kind(kind)
    {
    }
    static MCPStdioError noProgress() { return MCPStdioError(Kind::NoProgress); }

    Kind kind() const { return m_kind; }
    bool operator==(const MCPStdioError& other) const { return m_kind == other.m_kind; }
    const char* what() const noexcept override { return "noProgress"; }

private:
    Kind m_kind;
};

} // namespace mivato
