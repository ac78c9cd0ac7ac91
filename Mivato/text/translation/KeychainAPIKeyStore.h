#pragma once
// The key in the system keyring: one item under the service
// "app.mivato.Mivato" and the account "openRouterAPIKey", holding the key's
// UTF-8 bytes.
#include "platform/desktop/KeychainBacking.h"
#include "text/translation/APIKeyStoring.h"

#include <memory>

namespace mivato {
class KeychainAPIKeyStore : public APIKeyStoring {
public:
    static constexpr const char* service = "app.mivato.Mivato";
    static constexpr const char* account = "openRouterAPIKey";

    explicit KeychainAPIKeyStore(std::shared_ptr<KeychainBacking> backend);

    QCoro::Task<std::optional<QString>> readKey() const override;
    QCoro::Task<void> saveKey(QString key) override;
    QCoro::Task<void> deleteKey() override;

private:
    std::shared_ptr<KeychainBacking> backend_;
};
} // namespace mivato
