#pragma once
// The thin surface of the system keyring through which every keyring call of
// the key store goes. Statuses: 0 success, `itemNotFound`, anything else a failure.
#include <QByteArray>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace mivato {
class KeychainBacking {
public:
    static constexpr qint32 success = 0;
    static constexpr qint32 itemNotFound = 1;

    struct ReadResult {
        qint32 status = success;
        std::optional<QByteArray> data;
    };

    virtual ~KeychainBacking() = default;
    virtual QCoro::Task<ReadResult> read(QString service, QString account) const = 0;
    // Replaces an existing item in one step, or adds one.
    virtual QCoro::Task<qint32> write(QString service, QString account, QByteArray data) = 0;
    virtual QCoro::Task<qint32> remove(QString service, QString account) = 0;
};
} // namespace mivato
