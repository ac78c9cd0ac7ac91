#pragma once
// How removing the bridge from one AI client ended.
#include <QString>

namespace mivato {
struct MCPRemovalOutcome {
    enum class Kind {
        manualOnly, // only the client can remove it; `message` tells the user how
        failed, // not removed; `message` says why
        removedViaCLI,
        removedViaFallbackEdit,
        notInstalled, // no entry under the server name; nothing was done
    };
    Kind kind = Kind::notInstalled;
    QString message;
    friend bool operator==(const MCPRemovalOutcome&, const MCPRemovalOutcome&) = default;
};
} // namespace mivato
