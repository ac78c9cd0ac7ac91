#pragma once
#include "common/PlainError.h"

#include <string>

namespace mivato {

enum class MCPStdioErrorKind { NoProgress };

// Standard-output failure of the writer itself. It has no text beyond the
// case's name, which is all the bridge's log line needs.
class MCPStdioError : public KindedPlainError<MCPStdioErrorKind> {
public:
    explicit MCPStdioError(Kind kind)
        : KindedPlainError(kind)
    {
        describe();
    }
    static MCPStdioError noProgress() { return MCPStdioError(Kind::NoProgress); }

    std::string description() const override { return "noProgress"; }

    bool operator==(const MCPStdioError& other) const { return kind() == other.kind(); }
};

} // namespace mivato
