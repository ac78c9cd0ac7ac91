#pragma once
// The four translation preferences as their getters hand them out (defaults
// and validation applied): what translation needs of the preference store.
#include <QString>
#include <optional>

namespace mivato {
class TranslationPreferenceReading {
public:
    virtual ~TranslationPreferenceReading() = default;
    // A code of the recognition-language index, lower-cased; none: detect it.
    virtual std::optional<QString> translationSourceLanguage() const = 0;
    // A code of the index, lower-cased; "en" when none valid is stored.
    virtual QString translationTargetLanguage() const = 0;
    // "openrouter/free" when none is stored.
    virtual QString translationModel() const = 0;
    // None when blank.
    virtual std::optional<QString> translationPrompt() const = 0;
};
} // namespace mivato
