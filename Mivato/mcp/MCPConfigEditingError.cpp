#include "mcp/MCPConfigEditingError.h"

namespace mivato {
MCPConfigEditingError::MCPConfigEditingError(Kind kind, QString path, QString reason)
    : KindedError(kind)
    , path(std::move(path))
    , reason(std::move(reason))
{
    describe();
}

// These texts reach the MCP screen as they stand, like the system's own error
// descriptions, so they stay in English.
QString MCPConfigEditingError::localizedDescription() const
{
    switch (kind()) {
    case Kind::readFailed:
        return path + QStringLiteral(" could not be read (") + reason + QStringLiteral("); Mivato did not change it.");
    case Kind::notValidJSON:
        return path + QStringLiteral(" is not valid JSON; Mivato did not change it.");
    case Kind::notValidTOML:
        return path + QStringLiteral(" is not valid TOML; Mivato did not change it.");
    case Kind::editNotContained:
        return path + QStringLiteral(" is laid out in a way Mivato cannot edit without touching other settings; ")
            + QStringLiteral("Mivato did not change it.");
    case Kind::writeFailed:
        break;
    }
    return path + QStringLiteral(" could not be written: ") + reason;
}
} // namespace mivato
