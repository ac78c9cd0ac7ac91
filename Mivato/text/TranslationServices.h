#pragma once
// The translation services the composition root builds once at start-up and
// keeps for the life of the process.
#include "text/NetworkOpenRouterAPI.h"
#include "text/OpenRouterModelCatalogStore.h"

#include <QUrl>
#include <memory>

namespace mivato {
struct TranslationServices {
    // The language-model service client; none under a test host.
    std::shared_ptr<OpenRouterAPI> api;
    // The model-catalogue cache; none under a test host or without a data folder.
    std::shared_ptr<OpenRouterModelCatalogStore> modelCatalogStore;

    struct Settings {
        // The service's API root; plain http is accepted only on this machine.
        QUrl baseURL = NetworkOpenRouterAPI::defaultBaseURL();
        QUrl applicationWebAddress = NetworkOpenRouterAPI::defaultApplicationWebAddress();
    };

    static TranslationServices make(const Settings& settings);
    static TranslationServices make() { return make(Settings {}); }
};
} // namespace mivato
