#pragma once
// The two translation-related settings screens as the main window receives
// them: a builder for each and the actions the screens are wired to. Holds no
// state of its own; the composition root makes a fresh value on every request.
#include "text/translation/APIKeyStoring.h"
#include "text/translation/OpenRouterAPI.h"
#include "text/translation/OpenRouterModel.h"
#include "text/translation/StoredAPIKey.h"
#include "text/translation/TranslationServices.h"

#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

class QWidget;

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
    };
    // What the translation settings screen works with.
    struct TranslationActions {
        std::function<QCoro::Task<std::vector<OpenRouterModel>>()> loadCatalog;
        std::function<QCoro::Task<StoredAPIKey::State>()> keyPresence;
        std::function<void()> settingsChanged;
    };
    using ScreenBuilder = std::function<QWidget*(QWidget* parent)>;

    IntegrationsActions integrationsActions;
    TranslationActions translationActions;
    // Build the screen over the actions above; a builder that has no screen
    // to show yet answers null.
    ScreenBuilder integrations;
    ScreenBuilder translation;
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
