/*
 * Turns a failed server start into one line of text holding the values that matter for its kind.
 * The constructor stores all values and then calls describe, whose text depends on them; values a
 * kind does not use are left out of the text.
 */
#include "platform/net/SocketServerError.h"

namespace mivato {

SocketServerError::SocketServerError(Kind kind, QString path, int errorNumber, long length, long limit)
    : KindedError(kind)
    , path(std::move(path))
    , errorNumber(errorNumber)
    , length(length)
    , limit(limit)
{
    // Comes after the members are set. In this body the bare name path means the parameter,
    // already moved from, not the member.
    describe();
}

QString SocketServerError::localizedDescription() const
{
    const QString quoted = QStringLiteral("path: \"%1\"").arg(path);
    const QString error = QStringLiteral("errno: %1").arg(errorNumber);
    switch (kind()) {
    case Kind::directoryUnavailable:
        // Passing both strings in one arg call fills the places in a single pass, so a "%2" inside
        // the path is not replaced.
        return QStringLiteral("directoryUnavailable(%1, %2)").arg(quoted, error);
    case Kind::socketPathTooLong:
        return QStringLiteral("socketPathTooLong(%1, length: %2, limit: %3)").arg(quoted).arg(length).arg(limit);
    case Kind::socketCreationFailed:
        return QStringLiteral("socketCreationFailed(%1)").arg(error);
    case Kind::bindFailed:
        return QStringLiteral("bindFailed(%1, %2)").arg(quoted, error);
    case Kind::permissionFailed:
        return QStringLiteral("permissionFailed(%1, %2)").arg(quoted, error);
    case Kind::listenFailed:
        return QStringLiteral("listenFailed(%1)").arg(error);
    case Kind::socketInUse:
        return QStringLiteral("socketInUse(%1)").arg(quoted);
    }
    return {};
}

} // namespace mivato
