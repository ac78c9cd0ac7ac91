/*
 * Reads the key from the store and sorts the outcome into present, absent or unreadable, so that
 * callers test a state instead of catching store errors. The key's form is checked here, before
 * any caller can send it.
 */
#include "text/translation/StoredAPIKey.h"

#include "base/Log.h"
#include "text/translation/APIKeyFormat.h"
#include "text/translation/APIKeyStoreError.h"
#include "text/translation/APIKeyStoring.h"

namespace mivato {
QCoro::Task<StoredAPIKey> readStoredAPIKey(const APIKeyStoring& keyStore)
{
    std::optional<QString> key;
    std::optional<QString> failure;
    try {
        QCoro::Task<std::optional<QString>> reading = keyStore.readKey();
        key = co_await std::move(reading);
    } catch (const APIKeyStoreError& error) {
        failure = error.localizedDescription();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // A failing store is kept apart from an empty one: the translator reports the keyring as
    // unreadable rather than asking for a key.
    if (failure) {
        qCCritical(log::translation).noquote()
            << QStringLiteral("stored key state not read: OpenRouter key store failed: %1").arg(*failure);
        co_return StoredAPIKey { StoredAPIKey::State::unreadable, {} };
    }
    if (!key || key->isEmpty())
        co_return StoredAPIKey { StoredAPIKey::State::absent, {} };
    // The log gets the length alone. The malformed flag is what tells this absent state from that
    // of a missing or empty key.
    if (!APIKeyFormat::isWellFormed(*key)) {
        qCCritical(log::translation).noquote()
            << QStringLiteral("stored OpenRouter key ignored: %1 characters, not of the form of a key")
                   .arg(key->size());
        co_return StoredAPIKey { StoredAPIKey::State::absent, {}, true };
    }
    co_return StoredAPIKey { StoredAPIKey::State::present, *key };
}
} // namespace mivato
