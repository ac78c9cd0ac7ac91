#pragma once
// The translation preferences of the application's preference store, as the
// translator and the readiness rule read them.
#include "settings/AppPreferences.h"
#include "text/translation/TranslationPreferenceReading.h"

namespace mivato {
class AppTranslationPreferences final : public TranslationPreferenceReading {
public:
    explicit AppTranslationPreferences(AppPreferences preferences)
        : preferences_(preferences)
    {
    }

    std::optional<QString> translationSourceLanguage() const override
    {
        return preferences_.translationSourceLanguage();
    }
    QString translationTargetLanguage() const override { return preferences_.translationTargetLanguage(); }
    QString translationModel() const override { return preferences_.translationModel(); }
    std::optional<QString> translationPrompt() const override { return preferences_.translationPrompt(); }

private:
    AppPreferences preferences_;
};
} // namespace mivato
