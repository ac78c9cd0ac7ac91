/*
 * Runs one HTTP exchange as a coroutine and turns its end into either a response or a
 * NetworkTransportError. The send method refuses a forbidden address or an early stop, starts the
 * request, then suspends until the reply finishes. Two timers and the stop token can end it
 * sooner: they all go through one lambda that records the reason in a shared state and aborts the
 * reply. After resuming, that recorded reason is judged first, then the reply's own error, and
 * only then are status, headers and body copied out.
 */
#include "text/translation/NetworkOpenRouterHTTPTransport.h"

#include "text/translation/NetworkTransportError.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <qcoro/qcoronetworkreply.h>

namespace mivato {
namespace {
using Code = NetworkTransportError::Kind;

// Owns the reply on behalf of send. A plain delete could destroy the object while its signal code
// is still on the stack.
struct DeleteLater {
    // The reply is still inside its own finished signal when the exchange ends.
    void operator()(QObject* object) const { object->deleteLater(); }
};

// Shared with the queued stop handler, which may outlive the exchange.
struct ExchangeState {
    enum class Ending { none, timedOut, cancelled } ending = Ending::none;
};

// Reached only when send cannot treat the reply as an answer. Content and server errors have no
// case here: with a status they count as answers, without one they become unknown.
Code codeFor(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return Code::cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
        return Code::networkConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return Code::cannotFindHost;
    case QNetworkReply::TimeoutError:
        return Code::timedOut;
    case QNetworkReply::OperationCanceledError:
        return Code::cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return Code::secureConnectionFailed;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return Code::notConnectedToInternet;
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return Code::redirectToNonExistentLocation;
    case QNetworkReply::ProtocolUnknownError:
        return Code::unsupportedURL;
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolInvalidOperationError:
        return Code::badServerResponse;
    default:
        return Code::unknown;
    }
}

// Errors that Qt raises for an answer that arrived with an HTTP status; the
// status itself is the outcome then.
bool isStatusError(QNetworkReply::NetworkError error)
{
    // For example, a 404 reaches Qt as ContentNotFoundError, number 203, so it falls in the first
    // range and is returned as a response with status code 404.
    const int e = int(error);
    return (e >= 201 && e <= 299) || (e >= 401 && e <= 499);
}
} // namespace

NetworkOpenRouterHTTPTransport::Configuration NetworkOpenRouterHTTPTransport::Configuration::service()
{
    // Idle limit first, then total: an answer that trickles in and is never silent for 10 seconds
    // still ends at 15.
    return { std::chrono::seconds(10), std::chrono::seconds(15) };
}

NetworkOpenRouterHTTPTransport::Configuration NetworkOpenRouterHTTPTransport::Configuration::translation()
{
    // With the request's default time-out of 60 seconds, the smaller idle limit of 20 seconds
    // applies.
    return { std::chrono::seconds(20), std::chrono::seconds(25) };
}

NetworkOpenRouterHTTPTransport::NetworkOpenRouterHTTPTransport(Configuration configuration)
    : configuration_(configuration)
    , manager_(std::make_unique<QNetworkAccessManager>())
{
    manager_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // The unique_ptr in send is the one owner of a reply, which must stay alive until its headers
    // and body have been read.
    manager_->setAutoDeleteReplies(false);
}

NetworkOpenRouterHTTPTransport::~NetworkOpenRouterHTTPTransport() = default;

bool NetworkOpenRouterHTTPTransport::isPermittedAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // Nothing is resolved here: a host name other than localhost does not parse as an address,
    // stays null and is refused, even if it would resolve to this machine.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QCoro::Task<OpenRouterHTTPResponse> NetworkOpenRouterHTTPTransport::send(
    OpenRouterHTTPRequest request, std::stop_token stop)
{
    // Both checks run before anything is sent. As this is a coroutine, the exceptions reach the
    // caller when it awaits the task.
    if (!isPermittedAddress(request.url))
        throw NetworkTransportError(Code::unsupportedURL);
    if (stop.stop_requested())
        throw NetworkTransportError(Code::cancelled);

    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    // The attribute on the request takes precedence over the manager's policy, so a change to one
    // has to be made to the other too.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    // The test is for presence, not content: an empty but present body still goes out as a body.
    std::unique_ptr<QNetworkReply, DeleteLater> reply(request.body
            ? manager_->sendCustomRequest(networkRequest, request.method, *request.body)
            : manager_->sendCustomRequest(networkRequest, request.method));
    QNetworkReply* const raw = reply.get();
    auto state = std::make_shared<ExchangeState>();

    // The first reason wins, and a reply that has already finished keeps its result. The reason
    // must be stored before the abort, because abort can emit finished at once and resume the
    // coroutine, which reads it.
    const auto endWith = [raw, state](ExchangeState::Ending ending) {
        if (raw->isFinished() || state->ending != ExchangeState::Ending::none)
            return;
        state->ending = ending;
        raw->abort();
    };
    QTimer idle;
    idle.setSingleShot(true);
    // The request can shorten the idle limit but not lengthen it.
    idle.setInterval(std::min(request.timeout, configuration_.idleTimeout));
    QObject::connect(&idle, &QTimer::timeout, raw, [endWith] { endWith(ExchangeState::Ending::timedOut); });
    QTimer total;
    total.setSingleShot(true);
    total.setInterval(configuration_.totalTimeout);
    QObject::connect(&total, &QTimer::timeout, raw, [endWith] { endWith(ExchangeState::Ending::timedOut); });
    // Starting a running timer begins its interval anew. The timer is also the context of these
    // connections, so they vanish with it, although the reply lives on until its deferred
    // deletion.
    const auto progressed = [&idle] { idle.start(); };
    QObject::connect(raw, &QNetworkReply::uploadProgress, &idle, progressed);
    QObject::connect(raw, &QNetworkReply::downloadProgress, &idle, progressed);
    QObject::connect(raw, &QNetworkReply::metaDataChanged, &idle, progressed);
    idle.start();
    total.start();

    {
        // The stop may be requested on another thread; the reply is only touched on its own.
        std::stop_callback onStop(stop, [raw, endWith] {
            // Queued to the reply's thread. If the call is delivered after the exchange has ended,
            // the reply is finished and nothing happens; if the reply is gone, Qt drops the call.
            QMetaObject::invokeMethod(
                raw, [endWith] { endWith(ExchangeState::Ending::cancelled); }, Qt::QueuedConnection);
        });
        if (!raw->isFinished()) {
            // Named, not a temporary: GCC 12 destroys temporaries of a co_await expression twice.
            QCoro::Task<bool> finished = qCoro(raw).waitForFinished();
            co_await std::move(finished);
        }
    }
    idle.stop();
    total.stop();

    // Checked before the reply's error, since an abort looks like OperationCanceledError whatever
    // caused it and a time-out would be reported as a cancellation.
    if (state->ending == ExchangeState::Ending::timedOut)
        throw NetworkTransportError(Code::timedOut);
    if (state->ending == ExchangeState::Ending::cancelled)
        throw NetworkTransportError(Code::cancelled);

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = raw->error();
    if (error != QNetworkReply::NoError && !(status.isValid() && isStatusError(error)))
        throw NetworkTransportError(codeFor(error), raw->errorString());
    // No error but no status either, so there is no HTTP answer to hand on.
    if (!status.isValid())
        throw NetworkTransportError(Code::badServerResponse);

    OpenRouterHTTPResponse response;
    response.statusCode = status.toInt();
    for (const auto& pair : raw->rawHeaderPairs())
        response.headers.append({ pair.first, pair.second });
    response.body = raw->readAll();
    co_return response;
}
} // namespace mivato
