/*
 * Builds the readable text of a transport failure from a fixed phrase for its kind and, when there
 * is one, the network layer's detail.
 */
#include "text/translation/NetworkTransportError.h"

#include <utility>

namespace mivato {
namespace {
// The switch has no default, so a compiler can warn about a kind without a phrase; unknown and
// values outside the enum get the general phrase at the end.
const char* summary(NetworkTransportError::Kind kind)
{
    using Kind = NetworkTransportError::Kind;
    switch (kind) {
    case Kind::cancelled:
        return "the request was cancelled";
    case Kind::badURL:
        return "the address is not valid";
    case Kind::timedOut:
        return "the request timed out";
    case Kind::unsupportedURL:
        return "the address is not allowed";
    case Kind::cannotFindHost:
        return "the server was not found";
    case Kind::cannotConnectToHost:
        return "the server could not be reached";
    case Kind::networkConnectionLost:
        return "the connection was lost";
    case Kind::notConnectedToInternet:
        return "there is no network connection";
    case Kind::redirectToNonExistentLocation:
        return "the server redirected to another origin";
    case Kind::badServerResponse:
        return "the server's answer is not an HTTP answer";
    case Kind::secureConnectionFailed:
        return "a secure connection could not be made";
    case Kind::unknown:
        break;
    }
    return "the request failed";
}
} // namespace

NetworkTransportError::NetworkTransportError(Kind kind, QString detail)
    : KindedError(kind)
    , detail(std::move(detail))
{
    // Called in the body, once detail is set and this class's localizedDescription is the override
    // in force.
    describe();
}

QString NetworkTransportError::localizedDescription() const
{
    // A timedOut error with the detail "no reply" reads "the request timed out: no reply"; without
    // detail the colon is left out.
    const QString text = QString::fromUtf8(summary(kind()));
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}
} // namespace mivato
