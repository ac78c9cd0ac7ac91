#pragma once
// Why a local socket server could not start. The text is the case name with
// its labelled values, e.g. listenFailed(errno: 22) or
// socketInUse(path: "/home/a/.local/share/app.mivato.Mivato/mcp.sock"), which
// is how the start-failure log line shows it.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class SocketServerErrorKind {
    directoryUnavailable, // path, errorNumber
    socketPathTooLong, // path, length, limit
    socketCreationFailed, // errorNumber
    bindFailed, // path, errorNumber
    permissionFailed, // path, errorNumber
    listenFailed, // errorNumber
    socketInUse, // path: another server answers there
};

class SocketServerError : public KindedError<SocketServerErrorKind> {
public:
    SocketServerError(Kind kind, QString path, int errorNumber, long length = 0, long limit = 0);

    QString localizedDescription() const override;

    QString path;
    int errorNumber = 0;
    long length = 0;
    long limit = 0;
};
} // namespace mivato
