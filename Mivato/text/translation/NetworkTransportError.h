#pragma once
// A failed HTTP exchange below the level of an answer: no network, a time-out,
// a cancellation, a TLS failure, or something that is not an HTTP answer.
// The codes keep the numbering the rest of the system logs.
#include "base/Error.h"

#include <QString>

namespace mivato {
enum class NetworkTransportErrorKind : int {
    unknown = -1,
    cancelled = -999,
    badURL = -1000,
    timedOut = -1001,
    // A plain-http address that is not on this machine, or another scheme.
    unsupportedURL = -1002,
    cannotFindHost = -1003,
    cannotConnectToHost = -1004,
    networkConnectionLost = -1005,
    notConnectedToInternet = -1009,
    // A redirect that leaves the origin.
    redirectToNonExistentLocation = -1010,
    badServerResponse = -1011,
    secureConnectionFailed = -1200,
};

class NetworkTransportError : public KindedError<NetworkTransportErrorKind> {
public:
    explicit NetworkTransportError(Kind kind, QString detail = {});

    // The number of the kind, as logged.
    int numericCode() const { return int(kind()); }
    // What the network layer said, when anything.
    QString detail;

    QString localizedDescription() const override;

    friend bool operator==(const NetworkTransportError& a, const NetworkTransportError& b)
    {
        return a.kind() == b.kind();
    }
};
} // namespace mivato
