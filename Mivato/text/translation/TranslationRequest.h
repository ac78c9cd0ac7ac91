#pragma once
// One text to translate, with the settings captured when its dictation started.
#include <QString>
#include <optional>

namespace mivato {
struct TranslationRequest {
    QString text;
    std::optional<QString> sourceLanguage; // none: detect it
    QString targetLanguage;
    QString model;
    std::optional<QString> prompt; // none: the built-in instructions
    friend bool operator==(const TranslationRequest&, const TranslationRequest&) = default;
};
} // namespace mivato
