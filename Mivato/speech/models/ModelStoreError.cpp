#include "speech/models/ModelStoreError.h"

namespace mivato {
ModelStoreError::ModelStoreError(Kind kind, QString text, int status, std::int64_t first, std::int64_t second)
    : kind_(kind)
    , text_(std::move(text))
    , status_(status)
    , first_(first)
    , second_(second)
{
    static const char* const names[] = { "insufficientDiskSpace", "interrupted", "networkBlocked",
        "unexpectedStatusCode", "sizeMismatch", "checksumMismatch", "fileMissing", "manifestMissing", "cancelled" };
    what_ = std::string(names[int(kind_)]);
    if (!text_.isEmpty())
        what_ += ": " + text_.toStdString();
}

ModelStoreError ModelStoreError::insufficientDiskSpace(std::int64_t required, std::int64_t available)
{
    return { Kind::insufficientDiskSpace, {}, 0, required, available };
}
ModelStoreError ModelStoreError::interrupted(QString reason)
{
    return { Kind::interrupted, std::move(reason) };
}
ModelStoreError ModelStoreError::networkBlocked(QString reason)
{
    return { Kind::networkBlocked, std::move(reason) };
}
ModelStoreError ModelStoreError::unexpectedStatusCode(int status, QString path)
{
    return { Kind::unexpectedStatusCode, std::move(path), status };
}
ModelStoreError ModelStoreError::sizeMismatch(QString path, std::int64_t expected, std::int64_t actual)
{
    return { Kind::sizeMismatch, std::move(path), 0, expected, actual };
}
ModelStoreError ModelStoreError::checksumMismatch(QString path)
{
    return { Kind::checksumMismatch, std::move(path) };
}
ModelStoreError ModelStoreError::fileMissing(QString path)
{
    return { Kind::fileMissing, std::move(path) };
}
ModelStoreError ModelStoreError::manifestMissing()
{
    return { Kind::manifestMissing };
}
ModelStoreError ModelStoreError::cancelled()
{
    return { Kind::cancelled };
}

ModelStoreError ModelStoreError::fromNetworkError(QNetworkReply::NetworkError code, const QString& description)
{
    switch (code) {
    case QNetworkReply::OperationCanceledError:
        return cancelled();
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::InsecureRedirectError:
        return networkBlocked(description);
    default:
        return interrupted(description);
    }
}
} // namespace mivato
