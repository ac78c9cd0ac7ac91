/*
 * Builds the errors that explain a refused peer. Each factory picks the kind, fills just the
 * fields that kind uses and calls describe last, because localizedDescription puts those fields
 * into the text. Fields that belong to other kinds keep their zero or empty defaults, so read them
 * only after checking the kind.
 */
#include "platform/net/PeerVerificationError.h"

namespace mivato {

PeerVerificationError PeerVerificationError::credentialsUnavailable(int errorNumber)
{
    PeerVerificationError error(Kind::peerCredentialsUnavailable);
    error.errorNumber = errorNumber;
    error.describe();
    return error;
}

PeerVerificationError PeerVerificationError::uidMismatch(unsigned peer, unsigned expected)
{
    PeerVerificationError error(Kind::uidMismatch);
    error.peerUid = peer;
    error.expectedUid = expected;
    error.describe();
    return error;
}

PeerVerificationError PeerVerificationError::executableUnavailable(long pid, int errorNumber)
{
    PeerVerificationError error(Kind::peerExecutableUnavailable);
    error.pid = pid;
    error.errorNumber = errorNumber;
    error.describe();
    return error;
}

PeerVerificationError PeerVerificationError::executableRejected(QString path)
{
    PeerVerificationError error(Kind::executableRejected);
    error.path = std::move(path);
    error.describe();
    return error;
}

QString PeerVerificationError::localizedDescription() const
{
    // There is no default case, so a compiler can warn when a new kind is not handled here; such a
    // kind would get the empty text below.
    switch (kind()) {
    case Kind::peerCredentialsUnavailable:
        return QStringLiteral("peerCredentialsUnavailable(errno: %1)").arg(errorNumber);
    case Kind::uidMismatch:
        return QStringLiteral("uidMismatch(peer: %1, expected: %2)").arg(peerUid).arg(expectedUid);
    case Kind::peerExecutableUnavailable:
        return QStringLiteral("peerExecutableUnavailable(pid: %1, errno: %2)").arg(pid).arg(errorNumber);
    case Kind::executableRejected:
        return QStringLiteral("executableRejected(path: \"%1\")").arg(path);
    }
    return {};
}

} // namespace mivato
