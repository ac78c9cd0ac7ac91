#pragma once
// The translation services the composition root builds once at start-up and
// keeps for the life of the process.
#include "text/translation/APIKeyStoring.h"
#include "text/translation/KeyRejectionObservingTranslator.h"
#include "text/translation/NetworkOpenRouterAPI.h"
#include "text/translation/OpenRouterModelCatalogStore.h"
#include "text/translation/OpenRouterTranslator.h"
#include "text/translation/TranslationReadiness.h"

#include <QUrl>
#include <memory>

namespace mivato {
class TranslationPreferenceReading;

struct TranslationServices {
    // The language-model service client; none under a test host.
    std::shared_ptr<OpenRouterAPI> api;
    // The system keyring; an empty in-memory store under a test host.
    std::shared_ptr<APIKeyStoring> keyStore;
    // The model-catalogue cache; none under a test host or without a data folder.
    std::shared_ptr<OpenRouterModelCatalogStore> modelCatalogStore;
    // The translator the dictation pipeline uses, wrapped to observe key
    // rejections; none under a test host.
    std::shared_ptr<OpenRouterTranslator> translator;
    std::shared_ptr<KeyRejectionObservingTranslator> keyRejectionTranslator;

    struct Settings {
        // The service's API root; plain http is accepted only on this machine.
        QUrl baseURL = NetworkOpenRouterAPI::defaultBaseURL();
        QUrl applicationWebAddress = NetworkOpenRouterAPI::defaultApplicationWebAddress();
    };

    static TranslationServices make(const Settings& settings);
    static TranslationServices make() { return make(Settings {}); }

    // Whether a translating dictation may run, with the settings read now.
    QCoro::Task<TranslationReadiness> translationReadiness(const TranslationPreferenceReading& preferences) const;
    // The models the translation settings screen offers: asked with the stored
    // key when there is one; empty without a catalogue.
    QCoro::Task<std::vector<OpenRouterModel>> offeredModels() const;
};
} // namespace mivato
