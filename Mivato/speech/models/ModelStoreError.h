#pragma once
// Every failure of installing, verifying or removing a model, as the model
// screens show it. The screens hold their own wording; `reason` texts come
// from the underlying failure.
#include "base/Error.h"

#include <QNetworkReply>
#include <QString>
#include <cstdint>

namespace mivato {
enum class ModelStoreErrorKind {
    insufficientDiskSpace,
    interrupted,
    networkBlocked,
    unexpectedStatusCode,
    sizeMismatch,
    checksumMismatch,
    fileMissing,
    manifestMissing,
    cancelled,
};

class ModelStoreError : public KindedError<ModelStoreErrorKind> {
public:
    static ModelStoreError insufficientDiskSpace(std::int64_t required, std::int64_t available);
    static ModelStoreError interrupted(QString reason);
    static ModelStoreError networkBlocked(QString reason);
    static ModelStoreError unexpectedStatusCode(int status, QString path);
    static ModelStoreError sizeMismatch(QString path, std::int64_t expected, std::int64_t actual);
    static ModelStoreError checksumMismatch(QString path);
    static ModelStoreError fileMissing(QString path);
    static ModelStoreError manifestMissing();
    static ModelStoreError cancelled();

    // A failed transfer, by the network layer's error code: cancellation,
    // unreachable or untrusted host, anything else an interruption.
    static ModelStoreError fromNetworkError(QNetworkReply::NetworkError code, const QString& description);

    QString reason; // interrupted, networkBlocked
    QString path; // unexpectedStatusCode, sizeMismatch, checksumMismatch, fileMissing
    int status = 0; // unexpectedStatusCode
    std::int64_t required = 0; // insufficientDiskSpace
    std::int64_t available = 0; // insufficientDiskSpace
    std::int64_t expected = 0; // sizeMismatch
    std::int64_t actual = 0; // sizeMismatch

    QString localizedDescription() const override;

    friend bool operator==(const ModelStoreError& a, const ModelStoreError& b)
    {
        return a.kind() == b.kind() && a.reason == b.reason && a.path == b.path && a.status == b.status
            && a.required == b.required && a.available == b.available && a.expected == b.expected
            && a.actual == b.actual;
    }

private:
    explicit ModelStoreError(Kind kind);
    ModelStoreError& described();
};
} // namespace mivato
