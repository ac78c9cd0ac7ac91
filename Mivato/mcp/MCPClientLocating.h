#pragma once
// Finds an AI client on this computer: for Claude Code and Codex their
// command-line tool, for Claude Desktop its configuration folder.
#include "MCPClientKind.h"

#include <QString>
#include <optional>

namespace mivato {
class MCPClientLocating {
public:
    virtual ~MCPClientLocating() = default;
    // The path found, symbolic links resolved; none when the client is absent.
    virtual std::optional<QString> locate(MCPClientKind kind) const = 0;
};
} // namespace mivato
