#pragma once
#include <cstddef>
#include <string>

namespace mivato {

// Why a tool call was refused before it ran. The one case is `disabled`: the
// tool, or the whole MCP service, is switched off; the reason is a complete
// sentence for the AI client saying what is off and how to turn it on.
class MCPDenial {
public:
    enum class Kind { Disabled };

    static MCPDenial disabled(std::string reason) { return MCPDenial(Kind::Disabled, std::move(reason)); }

    Kind kind() const { return kind_; }
    const std::string& reason() const { return reason_; }

    bool operator==(const MCPDenial&) const = default;

private:
    MCPDenial(Kind kind, std::string reason)
        : kind_(kind)
        , reason_(std::move(reason))
    {
    }

    Kind kind_;
    std::string reason_;
};

} // namespace mivato

template <> struct std::hash<mivato::MCPDenial> {
    std::size_t operator()(const mivato::MCPDenial& denial) const noexcept
    {
        return std::hash<std::string> {}(denial.reason());
    }
};
