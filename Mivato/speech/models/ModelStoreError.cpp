/*
 * Builds the errors of the model store and words them for the user. Each factory creates an error
 * of one kind, fills the fields that kind uses and ends with described(). localizedDescription()
 * later picks the sentence by kind and reads those same fields, so a factory and its case have to
 * change together.
 */
#include "speech/models/ModelStoreError.h"

#include "base/Localized.h"

namespace mivato {
// Leaves describe() out on purpose of order: the kind's fields are still at their defaults here,
// and the factories fill them afterwards.
ModelStoreError::ModelStoreError(Kind kind)
    : KindedError(kind)
{
}

// Last step of every factory, once the fields are final. It returns a reference to the factory's
// local or temporary object, which the factory's by-value return copies before that object dies.
ModelStoreError& ModelStoreError::described()
{
    describe();
    return *this;
}

ModelStoreError ModelStoreError::insufficientDiskSpace(std::int64_t required, std::int64_t available)
{
    ModelStoreError error(Kind::insufficientDiskSpace);
    error.required = required;
    error.available = available;
    return error.described();
}

ModelStoreError ModelStoreError::interrupted(QString reason)
{
    ModelStoreError error(Kind::interrupted);
    error.reason = std::move(reason);
    return error.described();
}

ModelStoreError ModelStoreError::networkBlocked(QString reason)
{
    ModelStoreError error(Kind::networkBlocked);
    error.reason = std::move(reason);
    return error.described();
}

ModelStoreError ModelStoreError::unexpectedStatusCode(int status, QString path)
{
    ModelStoreError error(Kind::unexpectedStatusCode);
    error.status = status;
    error.path = std::move(path);
    return error.described();
}

// Both sizes have the same type, so the compiler cannot catch swapped arguments: the expected size
// comes first.
ModelStoreError ModelStoreError::sizeMismatch(QString path, std::int64_t expected, std::int64_t actual)
{
    ModelStoreError error(Kind::sizeMismatch);
    error.path = std::move(path);
    error.expected = expected;
    error.actual = actual;
    return error.described();
}

ModelStoreError ModelStoreError::checksumMismatch(QString path)
{
    ModelStoreError error(Kind::checksumMismatch);
    error.path = std::move(path);
    return error.described();
}

ModelStoreError ModelStoreError::fileMissing(QString path)
{
    ModelStoreError error(Kind::fileMissing);
    error.path = std::move(path);
    return error.described();
}

ModelStoreError ModelStoreError::manifestMissing()
{
    return ModelStoreError(Kind::manifestMissing).described();
}

ModelStoreError ModelStoreError::cancelled()
{
    return ModelStoreError(Kind::cancelled).described();
}

// Sorts by what the user can act on. A cancelled transfer drops the description, since its message
// has no place for one.
ModelStoreError ModelStoreError::fromNetworkError(QNetworkReply::NetworkError code, const QString& description)
{
    switch (code) {
    case QNetworkReply::OperationCanceledError:
        return cancelled();
    // These codes mean no usable connection to the host came about: name lookup, refusal, TLS,
    // proxy, or a redirect from HTTPS to plain HTTP.
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::InsecureRedirectError:
        return networkBlocked(description);
    // Whatever is not listed lands here, for instance a timeout or a connection the remote side
    // closed midway.
    default:
        return interrupted(description);
    }
}

QString ModelStoreError::localizedDescription() const
{
    switch (kind()) {
    case Kind::insufficientDiskSpace:
        return Localized::string("Not enough disk space for the model: %lld bytes needed, %lld available.",
            { static_cast<long long>(required), static_cast<long long>(available) });
    case Kind::interrupted:
        return Localized::string("The model download was interrupted: %@", { reason });
    case Kind::networkBlocked:
        return Localized::string("The model host cannot be reached: %@", { reason });
    case Kind::unexpectedStatusCode:
        return Localized::string("The model host answered %lld for %@.", { static_cast<long long>(status), path });
    case Kind::sizeMismatch:
        // The sentence names the actual size first, the reverse of the factory's order: expected
        // 1000 and actual 400 reads "400 bytes instead of 1000".
        return Localized::string("The model file %@ has %lld bytes instead of %lld.",
            { path, static_cast<long long>(actual), static_cast<long long>(expected) });
    case Kind::checksumMismatch:
        return Localized::string("The model file %@ failed its checksum.", { path });
    case Kind::fileMissing:
        return Localized::string("The model files in %@ are missing or incomplete.", { path });
    case Kind::manifestMissing:
        return Localized::string("The model repository's file list is missing.");
    case Kind::cancelled:
        return Localized::string("The model download was cancelled.");
    }
    // Each kind returns above; this only gives the function a value after the switch.
    return {};
}
} // namespace mivato
