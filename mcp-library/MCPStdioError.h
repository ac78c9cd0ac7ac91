#pragma once
#include <exception>

namespace mivato {

// Standard-output failure of the writer itself; carries no text of its own.
class MCPStdioError : public std::exception {
public:
    enum class Kind { NoProgress };

    explicit MCPStdioError(Kind kind)
        : kind_(kind)
    {
    }
    static MCPStdioError noProgress() { return MCPStdioError(Kind::NoProgress); }

    Kind kind() const { return kind_; }
    bool operator==(const MCPStdioError& other) const { return kind_ == other.kind_; }
    const char* what() const noexcept override { return "noProgress"; }

private:
    Kind kind_;
};

} // namespace mivato
