#pragma once
// The keyring of the desktop session (the Secret Service) through QtKeychain.
// There is no plain-text fallback: without a keyring every call fails.
#include "platform/desktop/KeychainBacking.h"

namespace mivato {
class SystemKeychainBacking : public KeychainBacking {
public:
    QCoro::Task<ReadResult> read(QString service, QString account) const override;
    QCoro::Task<qint32> write(QString service, QString account, QByteArray data) override;
    QCoro::Task<qint32> remove(QString service, QString account) override;
};
} // namespace mivato
