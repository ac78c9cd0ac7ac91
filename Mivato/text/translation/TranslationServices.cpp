/*
 * Assembles the translation services and answers questions that need several of them. make builds
 * them in dependency order: client and key store first, then the catalogue over the client, then
 * the translator over these, and last the wrapper that observes key rejections. Parts are shared
 * by pointer, and some may be null: a test host gets a key store alone. The later queries
 * therefore check the pointers they use before starting work.
 */
#include "text/translation/TranslationServices.h"

#include "base/CancellableSleep.h"
#include "base/Log.h"
#include "base/TestHost.h"
#include "platform/desktop/SystemKeychainBacking.h"
#include "text/translation/KeychainAPIKeyStore.h"
#include "text/translation/MemoryAPIKeyStore.h"
#include "text/translation/ModelCatalogCacheError.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"
#include "text/translation/StoredAPIKey.h"

namespace mivato {
namespace {
QCoro::Task<void> waitSeconds(double seconds, std::stop_token stop)
{
    // Fractions of a millisecond are cut off: 1.5 seconds become 1500 ms, 0.0004 seconds become 0.
    const auto duration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
    QCoro::Task<void> waiting = sleepCancellably(duration, std::move(stop));
    co_await std::move(waiting);
}

QCoro::Task<std::optional<std::vector<QString>>> noParameters(QString)
{
    co_return std::nullopt;
}
} // namespace

TranslationServices TranslationServices::make(const Settings& settings)
{
    TranslationServices services;
    if (isTestHost()) {
        services.keyStore = std::make_shared<MemoryAPIKeyStore>();
        return services;
    }

    using Transport = NetworkOpenRouterHTTPTransport;
    services.api = std::make_shared<NetworkOpenRouterAPI>(settings.baseURL,
        std::make_shared<Transport>(Transport::Configuration::service()),
        std::make_shared<Transport>(Transport::Configuration::translation()), settings.applicationWebAddress);
    services.keyStore = std::make_shared<KeychainAPIKeyStore>(std::make_shared<SystemKeychainBacking>());

    // A catalogue that fails with this error does not stop translation: the pointer stays null,
    // and offeredModels then returns an empty list.
    try {
        services.modelCatalogStore = std::make_shared<OpenRouterModelCatalogStore>(
            services.api, OpenRouterModelCatalogStore::defaultFileURL());
    } catch (const ModelCatalogCacheError& error) {
        qCCritical(log::translation).noquote()
            << QStringLiteral("model catalog store not assembled: Application Support is unavailable: %1")
                   .arg(error.localizedDescription());
    }

    // Without a catalogue the translator gets no parameter list for any model; with one, the
    // lambda's shared pointer keeps the catalogue alive as long as the function exists.
    OpenRouterTranslator::SupportedParameters parameters = noParameters;
    if (std::shared_ptr<OpenRouterModelCatalogStore> catalog = services.modelCatalogStore) {
        parameters = [catalog](QString modelID) { return catalog->supportedParameters(std::move(modelID)); };
    }
    services.translator
        = std::make_shared<OpenRouterTranslator>(services.api, services.keyStore, waitSeconds, std::move(parameters));
    services.keyRejectionTranslator = std::make_shared<KeyRejectionObservingTranslator>(services.translator);
    return services;
}

QCoro::Task<TranslationReadiness> TranslationServices::translationReadiness(
    const TranslationPreferenceReading& preferences) const
{
    if (!keyStore)
        co_return TranslationReadiness::notConfigured();
    // The preferences are read after the key store has answered, so the referenced object must
    // stay alive until this task ends.
    QCoro::Task<TranslationReadiness> evaluating = TranslationReadiness::evaluate(*keyStore, preferences);
    co_return co_await std::move(evaluating);
}

QCoro::Task<std::vector<OpenRouterModel>> TranslationServices::offeredModels() const
{
    if (!modelCatalogStore || !keyStore)
        co_return std::vector<OpenRouterModel> {};
    QCoro::Task<StoredAPIKey> reading = readStoredAPIKey(*keyStore);
    const StoredAPIKey key = co_await std::move(reading);
    std::optional<QString> apiKey;
    // An unreadable key is handled like an absent one here: the listing is requested without a
    // key.
    if (key.state == StoredAPIKey::State::present)
        apiKey = key.key;
    QCoro::Task<std::vector<OpenRouterModel>> listing = modelCatalogStore->models(apiKey);
    co_return co_await std::move(listing);
}
} // namespace mivato
