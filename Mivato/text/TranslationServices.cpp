/*
 * Assembles the client of the language-model service and, on top of it, the catalogue store, which
 * shares the same client object. The client gets two transports, so chat requests run under a
 * different configuration from key and model queries.
 */
#include "text/TranslationServices.h"

#include "platform/Log.h"
#include "platform/TestHost.h"
#include "text/ModelCatalogCacheError.h"
#include "text/NetworkOpenRouterHTTPTransport.h"

namespace mivato {
TranslationServices TranslationServices::make(const Settings& settings)
{
    TranslationServices services;
    if (isTestHost())
        return services;

    using Transport = NetworkOpenRouterHTTPTransport;
    services.api = std::make_shared<NetworkOpenRouterAPI>(settings.baseURL,
        std::make_shared<Transport>(Transport::Configuration::service()),
        std::make_shared<Transport>(Transport::Configuration::translation()), settings.applicationWebAddress);

    // The store is optional: a cache error is logged and the client is still returned, so callers
    // must expect a null modelCatalogStore beside a working api.
    try {
        services.modelCatalogStore = std::make_shared<OpenRouterModelCatalogStore>(
            services.api, OpenRouterModelCatalogStore::defaultFileURL());
    } catch (const ModelCatalogCacheError& error) {
        qCCritical(log::translation).noquote()
            << QStringLiteral("model catalog store not assembled: Application Support is unavailable: %1")
                   .arg(error.localizedDescription());
    }
    return services;
}
} // namespace mivato
