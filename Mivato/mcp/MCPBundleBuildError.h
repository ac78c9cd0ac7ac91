#pragma once
// Why the Claude Desktop extension bundle could not be made.
#include "base/Error.h"

namespace mivato {
enum class MCPBundleBuildErrorKind {
    folderUnavailable, // the private build folder could not be made
    writeFailed, // the manifest, or the old bundle's removal
    zipFailed, // the zip program failed or could not start
};

class MCPBundleBuildError : public KindedError<MCPBundleBuildErrorKind> {
public:
    MCPBundleBuildError(Kind kind, QString path, QString reason, int exitStatus = 0);
    QString path;
    QString reason;
    int exitStatus; // zipFailed: the zip program's status (-1: did not start or was stopped)
    QString localizedDescription() const override;
};
} // namespace mivato
