#pragma once
// Every failure of installing, verifying or removing a model, as the model
// screens show it. The screens hold the wording; `reason` texts come from the
// underlying failure.
#include <QNetworkReply>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace mivato {
class ModelStoreError : public std::exception {
public:
    enum class Kind {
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

    Kind kind() const { return kind_; }
    const QString& text() const { return text_; } // reason or path
    int status() const { return status_; }
    std::int64_t first() const { return first_; } // required / expected
    std::int64_t second() const { return second_; } // available / actual
    const char* what() const noexcept override { return what_.c_str(); }

    friend bool operator==(const ModelStoreError& a, const ModelStoreError& b)
    {
        return a.kind_ == b.kind_ && a.text_ == b.text_ && a.status_ == b.status_ && a.first_ == b.first_
            && a.second_ == b.second_;
    }

private:
    ModelStoreError(Kind kind, QString text = {}, int status = 0, std::int64_t first = 0, std::int64_t second = 0);
    Kind kind_;
    QString text_;
    int status_;
    std::int64_t first_;
    std::int64_t second_;
    std::string what_;
};
} // namespace mivato
