#pragma once
// Why a process that connected to the application's socket was turned away.
// The text is the case name with its labelled values, e.g.
// uidMismatch(peer: 502, expected: 501), as the rejection log line shows it.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class PeerVerificationErrorKind {
    peerCredentialsUnavailable, // errorNumber
    uidMismatch, // peer, expected
    peerExecutableUnavailable, // pid, errorNumber
    executableRejected, // path: the peer's executable
};

class PeerVerificationError : public KindedError<PeerVerificationErrorKind> {
public:
    static PeerVerificationError credentialsUnavailable(int errorNumber);
    static PeerVerificationError uidMismatch(unsigned peer, unsigned expected);
    static PeerVerificationError executableUnavailable(long pid, int errorNumber);
    static PeerVerificationError executableRejected(QString path);

    QString localizedDescription() const override;

    int errorNumber = 0;
    unsigned peerUid = 0;
    unsigned expectedUid = 0;
    long pid = 0;
    QString path;

private:
    explicit PeerVerificationError(Kind kind)
        : KindedError(kind)
    {
    }
};
} // namespace mivato
