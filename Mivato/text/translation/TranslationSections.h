#pragma once
// What the two translation-related settings screens are wired to: the
// service key's actions and the translation settings' actions. Holds no state
// of its own; the composition root makes a fresh value on every request, and
// the main window builds the screens over it.
#include "text/translation/APIKeyStoring.h"
#include "text/translation/OpenRouterAPI.h"
#include "text/translation/OpenRouterModel.h"
#include "text/translation/StoredAPIKey.h"
#include "text/translation/TranslationServices.h"

#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

namespace mivato {
struct TranslationSections {
    // What the integrations screen (service key entry and check) works with.
    struct IntegrationsActions {
        std::shared_ptr<OpenRouterAPI> api;
        std::shared_ptr<APIKeyStoring> keyStore;
        std::function<void()> keyChanged;
        std::function<bool()> isStoredKeyRejected;
        // Called after the stored key was saved or deleted.
        std::function<void()> storedKeyChanged;
        // Called once the service accepted a key.
        std::function<void()> keyVerified;
        // The service's API root: its host is named in the privacy note.
        QUrl serviceBaseURL;
    };
    // What the translation settings screen works with.
    struct TranslationActions {
        std::function<QCoro::Task<std::vector<OpenRouterModel>>()> loadCatalog;
        std::function<QCoro::Task<StoredAPIKey::State>()> keyPresence;
        std::function<void()> settingsChanged;
    };
    IntegrationsActions integrationsActions;
    TranslationActions translationActions;
    // Built without a service client (test or preview host).
    bool isPlaceholder = false;

    // The sections over `services`, made with `settings`. Without a service
    // client they are placeholders and the two hooks are not used:
    // `storedKeyChanged` runs after the stored key was saved or deleted,
    // `keyVerified` once the service accepted a key.
    static TranslationSections make(const TranslationServices& services, const TranslationServices::Settings& settings,
        std::function<void()> storedKeyChanged, std::function<void()> keyVerified);
};
} // namespace mivato
