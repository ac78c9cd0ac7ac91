/*
 * Decides whether a translation may start. The stored key is read first, and the preferences are
 * read only once a key is present, so their values are as fresh as the check itself.
 */
#include "text/translation/TranslationReadiness.h"

#include "text/translation/StoredAPIKey.h"

namespace mivato {
QCoro::Task<TranslationReadiness> TranslationReadiness::evaluate(
    const APIKeyStoring& keyStore, const TranslationPreferenceReading& preferences)
{
    QCoro::Task<StoredAPIKey> reading = readStoredAPIKey(keyStore);
    const StoredAPIKey key = co_await std::move(reading);
    switch (key.state) {
    case StoredAPIKey::State::absent:
        co_return notConfigured();
    case StoredAPIKey::State::unreadable:
        co_return keychainUnavailable();
    case StoredAPIKey::State::present:
        break;
    }
    co_return ready(TranslationSettings::read(preferences));
}
} // namespace mivato
