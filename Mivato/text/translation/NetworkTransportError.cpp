#include "text/translation/NetworkTransportError.h"

namespace mivato {
NetworkTransportError::NetworkTransportError(Code code, QString detail)
    : code_(code)
    , detail_(std::move(detail))
{
}

const char* NetworkTransportError::what() const noexcept
{
    switch (code_) {
    case Code::cancelled:
        return "the request was cancelled";
    case Code::badURL:
        return "the address is not valid";
    case Code::timedOut:
        return "the request timed out";
    case Code::unsupportedURL:
        return "the address is not allowed";
    case Code::cannotFindHost:
        return "the server was not found";
    case Code::cannotConnectToHost:
        return "the server could not be reached";
    case Code::networkConnectionLost:
        return "the connection was lost";
    case Code::notConnectedToInternet:
        return "there is no network connection";
    case Code::redirectToNonExistentLocation:
        return "the server redirected to another origin";
    case Code::badServerResponse:
        return "the server's answer is not an HTTP answer";
    case Code::secureConnectionFailed:
        return "a secure connection could not be made";
    case Code::unknown:
        break;
    }
    return "the request failed";
}

QString NetworkTransportError::localizedDescription() const
{
    const QString text = QString::fromUtf8(what());
    return detail_.isEmpty() ? text : text + QStringLiteral(": ") + detail_;
}
} // namespace mivato
