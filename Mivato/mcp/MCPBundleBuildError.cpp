/*
 * Stores what failed and words it for the user, one sentence for each kind.
 */
#include "mcp/MCPBundleBuildError.h"

namespace mivato {
MCPBundleBuildError::MCPBundleBuildError(Kind kind, QString path, QString reason, int exitStatus)
    : KindedError(kind)
    , path(std::move(path))
    , reason(std::move(reason))
    , exitStatus(exitStatus)
{
    // Comes after the fields are set, since localizedDescription reads them.
    describe();
}

QString MCPBundleBuildError::localizedDescription() const
{
    switch (kind()) {
    case Kind::folderUnavailable:
        return QStringLiteral("The folder ") + path + QStringLiteral(" could not be made private.");
    case Kind::writeFailed:
        return path + QStringLiteral(" could not be written: ") + reason;
    case Kind::zipFailed:
        break;
    }
    // Status 12 with the reason "no input" gives "zip failed with status 12: no input"; a blank
    // reason leaves out the colon.
    QString text = QStringLiteral("zip failed with status ") + QString::number(exitStatus);
    if (!reason.trimmed().isEmpty())
        text += QStringLiteral(": ") + reason.trimmed();
    return text;
}
} // namespace mivato
