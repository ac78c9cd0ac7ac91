/*
 * Wires the two settings screens to the translation services by filling in callbacks. With a
 * service client, the callbacks capture shared pointers copied from services, so they keep working
 * after that object is gone. Without one, as TranslationServices::make leaves it on a test host,
 * make returns early with inert callbacks and a key store of its own. Key changes pass through
 * storedKeyChanged, which resets the rejection state that isStoredKeyRejected reads.
 */
#include "text/translation/TranslationSections.h"

#include "base/Error.h"
#include "base/Log.h"
#include "text/translation/MemoryAPIKeyStore.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"

namespace mivato {
TranslationSections TranslationSections::make(const TranslationServices& services,
    const TranslationServices::Settings& settings, std::function<void()> storedKeyChanged,
    std::function<void()> keyVerified)
{
    TranslationSections sections;
    sections.integrationsActions.serviceBaseURL = settings.baseURL;
    if (!services.api) {
        // Stand-alone screens for test and preview hosts: a client of the same
        // service that holds no key, and actions that change nothing.
        using Transport = NetworkOpenRouterHTTPTransport;
        sections.isPlaceholder = true;
        sections.integrationsActions.api = std::make_shared<NetworkOpenRouterAPI>(settings.baseURL,
            std::make_shared<Transport>(Transport::Configuration::service()),
            std::make_shared<Transport>(Transport::Configuration::translation()), settings.applicationWebAddress);
        sections.integrationsActions.keyStore = std::make_shared<MemoryAPIKeyStore>();
        sections.integrationsActions.keyChanged = [] {};
        sections.integrationsActions.isStoredKeyRejected = [] { return false; };
        sections.integrationsActions.storedKeyChanged = [] {};
        sections.integrationsActions.keyVerified = [] {};
        sections.translationActions.loadCatalog
            = []() -> QCoro::Task<std::vector<OpenRouterModel>> { co_return std::vector<OpenRouterModel> {}; };
        // A fixed answer: a key saved into the memory store above does not alter it.
        sections.translationActions.keyPresence
            = []() -> QCoro::Task<StoredAPIKey::State> { co_return StoredAPIKey::State::absent; };
        sections.translationActions.settingsChanged = [] {};
        return sections;
    }

    const std::shared_ptr<KeyRejectionObservingTranslator> rejection = services.keyRejectionTranslator;
    const std::shared_ptr<APIKeyStoring> keyStore = services.keyStore;
    const std::shared_ptr<OpenRouterModelCatalogStore> catalog = services.modelCatalogStore;

    sections.integrationsActions.api = services.api;
    sections.integrationsActions.keyStore = keyStore;
    sections.integrationsActions.keyChanged = [] {};
    // Asked anew on each call; without a rejection translator the answer is false.
    sections.integrationsActions.isStoredKeyRejected
        = [rejection] { return rejection && rejection->isStoredKeyRejected(); };
    // Clears the rejection before running the hook, so that code it triggers no longer meets the
    // old verdict. The hook is called without a test, and calling an empty std::function throws,
    // so it must be set whenever there is a service client.
    sections.integrationsActions.storedKeyChanged = [rejection, storedKeyChanged = std::move(storedKeyChanged)] {
        if (rejection)
            rejection->clearStoredKeyRejection();
        storedKeyChanged();
    };
    sections.integrationsActions.keyVerified = std::move(keyVerified);
    // The captures live in the function object, not in the coroutine, so that object must outlive
    // the task it returns. The same holds for keyPresence.
    sections.translationActions.loadCatalog = [catalog, keyStore]() -> QCoro::Task<std::vector<OpenRouterModel>> {
        if (!catalog)
            co_return std::vector<OpenRouterModel> {};
        std::optional<QString> key;
        if (keyStore) {
            // A failed read is logged and then treated like no key, so the catalogue is still
            // asked, without a key.
            try {
                QCoro::Task<std::optional<QString>> reading = keyStore->readKey();
                key = co_await std::move(reading);
            } catch (const std::exception& error) {
                qCCritical(log::translation).noquote()
                    << QStringLiteral("model catalog load: OpenRouter key store failed: %1").arg(describeError(error));
            }
        }
        if (key && key->isEmpty())
            key.reset();
        QCoro::Task<std::vector<OpenRouterModel>> listing = catalog->models(key);
        co_return co_await std::move(listing);
    };
    sections.translationActions.keyPresence = [keyStore]() -> QCoro::Task<StoredAPIKey::State> {
        if (!keyStore)
            co_return StoredAPIKey::State::absent;
        QCoro::Task<StoredAPIKey> reading = readStoredAPIKey(*keyStore);
        const StoredAPIKey key = co_await std::move(reading);
        co_return key.state;
    };
    sections.translationActions.settingsChanged = [] {};
    return sections;
}
} // namespace mivato
