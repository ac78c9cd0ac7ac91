#pragma once
// The user's translation preferences taken at one moment.
#include <QString>
#include <optional>

namespace mivato {
class TranslationPreferenceReading;

struct TranslationSettings {
    std::optional<QString> sourceLanguage; // none: detect it
    QString targetLanguage;
    QString model;
    std::optional<QString> prompt; // none: the built-in instructions
    friend bool operator==(const TranslationSettings&, const TranslationSettings&) = default;

    // Read through the preference getters at this moment.
    static TranslationSettings read(const TranslationPreferenceReading& preferences);
};
} // namespace mivato
